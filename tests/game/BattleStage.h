#pragma once

#include "game/Index.h"
#include "game/SampleItems.h"
#include "game/ShotStage.h"
#include "game/common/items/Award.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/configs/AssetMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/battle/BattleMng.h"
#include "game/net/NetFixture.h"

#include <nlohmann/json.hpp>

// The battle road on a shot stage's screens: the card art, the sample items with the hooks the
// records ask for, the canvas scale, the game server on `transport` (no busy indicator, no retry
// dialog), the battle connected and the player's item lists built empty. Call it inside the test's
// game context, after the packaged art.
inline void prepareBattleStage(ShotStage& canvas, FakeTransport& transport) {
    for (const char* atlas : {"renderRes", "cards"})
        AssetMng::loadTmpTextureAtlas(atlas);
    ConfigMng::userLevel().install([] { return std::optional<int>(40); });
    ConfigMng::userLastCopyPassed().install([] { return 0; });
    Copy::isTheLastOne().install([](const Copy&, int) { return false; });
    Prop::findOwner().install([](int) { return std::shared_ptr<Hero>(); });
    Award::installBuilder();
    loadSampleItemConfig();
    SceneMng::SCALEX() = canvas.fit().scaleX;
    SceneMng::SCALEY() = canvas.fit().scaleY;
    NetMng::init(transport, "login.test", 80);
    NetMng::resetUrl("game.test", 8001);
    NetMng::busy().install([](bool) {});
    NetMng::askRetry().install([](std::function<void()>) {});
    Index::connectBattle();
    BattleMng::init();
    const nlohmann::json none = nlohmann::json::array({nlohmann::json::array()});
    HeroMng::setAllHeros(none);
    PropMng::setMyProps(none);
    BoxMng::setMyBoxes(none);
}
