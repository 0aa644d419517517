#include "game/GameTestContext.h"
#include "game/Index.h"
#include "game/PackagedArt.h"
#include "game/SampleItems.h"
#include "game/ShotStage.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/MyList.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Award.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleCardShow.h"
#include "game/modules/battle/BattleCardShowRender.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BattleScene.h"
#include "game/modules/battle/BattleTopUI.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/InterludeAnimationScene.h"
#include "game/modules/battle/Person.h"
#include "game/modules/battle/RoleScene.h"
#include "game/net/NetFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

nlohmann::json unit(int id, int bId, int hp, int anger, int targetId = 0) {
    return {id, bId, 2, 0, anger, hp, targetId};
}

// A field of the wolf forest: six of the player's cards (one fallen, position 4 empty) against four
// wolves and their king, three bouts in, with buffs on both sides and two blows.
nlohmann::json wolfField() {
    const nlohmann::json left = {unit(1, 10001, 820, 60, 501), unit(2, 10005, 640, 100, 502),
                                 unit(3, 10007, 700, 30, 503), nullptr,
                                 unit(4, 10003, 0, 0, 504),    unit(5, 10010, 760, 80, 505)};
    const nlohmann::json right = {unit(11, 60004, 560, 40), unit(12, 60005, 620, 0),
                                  unit(13, 60006, 680, 70), unit(14, 60102, 2150, 20),
                                  unit(15, 60004, 560, 0),  nullptr};
    return nlohmann::json::array({{1, 1, left, right},
                                  {4, 3},
                                  {3, 11, 11, 80001},
                                  {3, 12, 11, 80005},
                                  {3, 1, 11, 80004},
                                  {3, 0, 31, "2_1"},
                                  {2, 1, -1, {11}, {168}},
                                  {2, 14, -1, {2}, {-240}}});
}

// The battle screen drawn at the start of a field (the round banner over the two lines), in the
// middle of an attack and at the next-field prompt, at both screen sizes, saved for a person to
// look at.
TEST(BattleShot, FieldStartAttackAndNextField) {
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        FakeTransport transport;
        GameTestContext context;
        PackagedArt art;
        for (const char* atlas : {"renderRes", "cards", "beff1", "beff2"})
            AssetMng::loadTmpTextureAtlas(atlas);
        ConfigMng::userLevel().install([] { return std::optional<int>(40); });
        ConfigMng::userLastCopyPassed().install([] { return 0; });
        Copy::isTheLastOne().install([](const Copy&, int) { return false; });
        Prop::findOwner().install([](int) { return std::shared_ptr<Hero>(); });
        Award::installBuilder();
        loadSampleItemConfig();
        ShotStage canvas(w, h);
        ASSERT_TRUE(canvas.ok()) << canvas.app().error();
        engine::App& app = canvas.app();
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
        const auto& scene = BattleScene::Myself();
        ASSERT_EQ(transport.posts.size(), 1u);
        transport.answer(0, "[]");
        BattleMng::updateBattleCmds(nlohmann::json::array({wolfField()}));
        const auto run = [&](int frames) { app.frameStep().runFrames(context.clock(), frames, 25); };
        const auto shot = [&](const std::string& name) {
            std::string error;
            EXPECT_TRUE(canvas.save("battle_" + name, &error)) << error;
        };
        // Until the banner's end brings the bars; the screen's banner is then posed at its middle.
        for (int i = 0; i < 400 && !scene->topUI()->buffList(true)->visible(); ++i)
            run(1);
        ASSERT_TRUE(scene->topUI()->buffList(true)->visible());
        auto& banner = *scene->topEffectLayer();
        banner.init(1);
        for (int f = 1; f <= 20; ++f)
            banner.excute(f);
        shot("field_start");
        banner.init(1);

        // The first blow lands: the attacker steps in, the wolf takes the hit and its bar melts.
        run(20);
        const auto& role = *scene->roleLayer();
        auto attacker = role.slotAt(1, true);
        auto target = role.slotAt(1, false);
        ASSERT_TRUE(attacker->target() && target->target());
        attacker->setX(attacker->originP().x + 150);
        target->cardShow()->initBarChanging(560, 392, BattleCardShow::HP);
        target->cardShow()->changeBar(1);
        target->cardShow()->changeBar(2);
        auto hit = MyFrameClip::create("hit_");
        hit->setPosition(target->x() + 58, target->y() + 105);
        scene->effectLayer()->addChild(hit);
        hit->setScale(1.4, 1.4);
        hit->stopAtFrame(4);
        auto number = MyNumTF::getMyNumTF(target->x() + 58, target->y() + 40, scene->effectLayer().get(),
                                          MyNumTF::BATTLE_MIN);
        number->setText("-168");
        number->setScale(0.6, 0.6);
        scene->topUI()->setCurBoutNum(3);
        shot("mid_attack");
        attacker->setX(attacker->originP().x);
        hit->removeFromParent();
        number->removeFromParent();

        // The field is won: the line-up edit and the flashing next-field image.
        for (int i = 0; i < 2000 && !scene->topUI()->nextImg()->visible(); ++i)
            run(1);
        ASSERT_TRUE(scene->topUI()->nextImg()->visible());
        shot("next_field");
    }
}

} // namespace
