#pragma once

#include "game/GameTestContext.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/ShotStage.h"
#include "game/common/items/Award.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BattleScene.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/net/NetFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>

// The battle road on a shot stage's screens: the card and effect art, the sample items with the
// hooks the records ask for, the canvas scale, the game server on `transport` (no busy indicator,
// no retry dialog), the battle connected and the player's item lists built empty. Call it inside
// the test's game context, after the packaged art.
inline void prepareBattleStage(ShotStage& canvas, FakeTransport& transport) {
    for (const char* atlas : {"renderRes", "cards", "beff1", "beff2", "effect"})
        AssetMng::loadTmpTextureAtlas(atlas);
    installPlayerlessHooks(40);
    Award::installBuilder();
    loadSampleItemConfig();
    SceneMng::SCALEX() = canvas.fit().scaleX;
    SceneMng::SCALEY() = canvas.fit().scaleY;
    NetMng::init(transport, "login.test", 80);
    NetMng::resetUrl("game.test", 8001);
    // Heard for the context's run.
    struct QuietNet {
        engine::Token busy;
        engine::Token retry;
    };
    QuietNet& quiet = GameContext::state<QuietNet>();
    quiet.busy = NetMng::signals().busy.connect([](bool) {});
    quiet.retry = NetMng::signals().askRetry.connect([](std::function<void()>) {});
    Index::connectBattle();
    BattleMng::init();
    const nlohmann::json none = nlohmann::json::array({nlohmann::json::array()});
    HeroMng::setAllHeros(none);
    PropMng::setMyProps(none);
    BoxMng::setMyBoxes(none);
}

// The battle road prepared on a headless window of that size, in its own game context with the
// packaged art and its own game server. The test signs a player in, then enters the battle and
// hands it lists.
class BattleStage {
public:
    BattleStage(int width, int height) : canvas(width, height) {
        if (canvas.ok()) prepareBattleStage(canvas, transport);
    }

    bool ok() const { return canvas.ok(); }
    // A level-40 player with 5000 silver who may field six cards.
    static std::shared_ptr<User> fieldPlayer() {
        auto user = std::make_shared<User>();
        user->setLevel(40);
        user->silver = 5000;
        user->numHeros = 6;
        return user;
    }
    // `player` signed in, on the left of the field.
    static void signIn(std::shared_ptr<User> player) {
        UserMng::bindUser(std::move(player));
        BattleMng::myCamp() = 0;
    }
    // The wolf forest's first field entered through the place, and each request still waiting
    // (the field's, and one the last battle left) answered with nothing; false when none was.
    bool enter() {
        UserMng::update({13, "50004_1"});
        bool answered = false;
        // An answer may send a request that waited behind it.
        for (std::size_t i = 0; i < transport.posts.size(); ++i)
            if (!transport.posts[i].answered && !transport.posts[i].aborted) {
                transport.answer(i, "[]");
                answered = true;
            }
        return answered;
    }
    // A card of a line-up at level 2 with these hit points, anger and target.
    static nlohmann::json unit(int id, int bId, int hp, int anger, int targetId = 0) {
        return {id, bId, 2, 0, anger, hp, targetId};
    }
    // The wolf forest's foes: four wolves and their king (11 to 15), the last place empty.
    static nlohmann::json wolves() {
        return {unit(11, 60004, 560, 40),  unit(12, 60005, 620, 0), unit(13, 60006, 680, 70),
                unit(14, 60102, 2150, 20), unit(15, 60004, 560, 0), nullptr};
    }
    // Frames of 25 ms through the app's frame step.
    void run(int frames) { canvas.app().frameStep().runFrames(context.clock(), frames, 25); }
    // The frame that the first action of that trace name still playing shows, 0 for none.
    static int frameOf(const std::string& kind) {
        const auto& ctrl = *BattleScene::Myself()->boutCtrl();
        for (const auto& action : ctrl.queue())
            if (action->traceName == kind && !action->isComplete && ctrl.frame() >= action->startFrame)
                return ctrl.frame() - action->startFrame + 1;
        return 0;
    }
    // Saves build/screenshots/battle_NAME_WxH.png.
    void shot(const std::string& name) { canvas.shoot("battle_" + name, context.clock(), 0); }

    // The channels the context holds abort on the transport when they go.
    FakeTransport transport;
    GameTestContext context;
    PackagedArt art;
    ShotStage canvas;
};
