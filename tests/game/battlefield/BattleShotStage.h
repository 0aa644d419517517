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
#include "game/manager/ConfigMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BattleScene.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/net/NetFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// The battle screen on a headless screen of that size, entered at the wolf forest's first field
// by a level-40 player with 5000 silver who may field six cards, its field request answered; the
// sample items, the packaged art with the card and effect atlases. The test hands it a list.
class BattleShotStage {
public:
    BattleShotStage(int w, int h) : canvas(w, h) {
        for (const char* atlas : {"renderRes", "cards", "beff1", "beff2", "effect"})
            AssetMng::loadTmpTextureAtlas(atlas);
        ConfigMng::userLevel().install([] { return std::optional<int>(40); });
        ConfigMng::userLastCopyPassed().install([] { return 0; });
        Copy::isTheLastOne().install([](const Copy&, int) { return false; });
        Prop::findOwner().install([](int) { return std::shared_ptr<Hero>(); });
        Award::installBuilder();
        loadSampleItemConfig();
        if (!canvas.ok()) return;
        SceneMng::SCALEX() = canvas.fit().scaleX;
        SceneMng::SCALEY() = canvas.fit().scaleY;
        NetMng::init(transport, "login.test", 80);
        NetMng::resetUrl("game.test", 8001);
        NetMng::busy().install([](bool) {});
        NetMng::askRetry().install([](std::function<void()>) {});
        Index::connectBattle();
        BattleMng::init();
        auto user = std::make_shared<User>();
        user->setLevel(40);
        user->silver = 5000;
        user->numHeros = 6;
        UserMng::bindUser(user);
        BattleMng::myCamp() = 0;
        UserMng::update({13, "50004_1"});
        asked = transport.posts.size() == 1;
        if (asked) transport.answer(0, "[]");
    }

    bool ok() const { return canvas.ok() && asked; }
    const std::shared_ptr<BattleScene>& scene() const { return BattleScene::Myself(); }
    // Frames of 25 ms through the app's frame step.
    void run(int frames) { canvas.app().frameStep().runFrames(context.clock(), frames, 25); }
    // The frame that the first action of that trace name still playing shows, 0 for none.
    int frameOf(const std::string& kind) const {
        const auto& ctrl = *scene()->boutCtrl();
        for (const auto& action : ctrl.queue())
            if (action->traceName == kind && !action->isComplete && ctrl.frame() >= action->startFrame)
                return ctrl.frame() - action->startFrame + 1;
        return 0;
    }
    void shot(const std::string& name) {
        std::string error;
        EXPECT_TRUE(canvas.save("battle_" + name, &error)) << error;
    }

    // The channels the context holds abort on the transport when they go.
    FakeTransport transport;
    GameTestContext context;
    PackagedArt art;
    ShotStage canvas;
    bool asked = false;
};
