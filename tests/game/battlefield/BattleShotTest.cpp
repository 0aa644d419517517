#include "game/BattleStage.h"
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

constexpr auto unit = &BattleStage::unit;

// A field of the wolf forest: six of the player's cards (one fallen, position 4 empty) against four
// wolves and their king, three bouts in, with buffs on both sides and two blows.
nlohmann::json wolfField() {
    const nlohmann::json left = {unit(1, 10001, 820, 60, 501), unit(2, 10005, 640, 100, 502),
                                 unit(3, 10007, 700, 30, 503), nullptr,
                                 unit(4, 10003, 0, 0, 504),    unit(5, 10010, 760, 80, 505)};
    const nlohmann::json right = BattleStage::wolves();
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
        BattleStage stage(w, h);
        ASSERT_TRUE(stage.ok()) << stage.canvas.error();
        BattleStage::signIn(BattleStage::fieldPlayer());
        ASSERT_TRUE(stage.enter());
        const auto& scene = BattleScene::Myself();
        ASSERT_TRUE(BattleMng::updateBattleCmds(nlohmann::json::array({wolfField()})));
        const auto run = [&](int frames) { stage.run(frames); };
        const auto shot = [&](const std::string& name) { stage.shot(name); };
        // Until the banner's end brings the bars; the screen's banner is then posed at its middle.
        for (int i = 0; i < 400 && !scene->topUI()->buffList(true)->visible(); ++i)
            run(1);
        ASSERT_TRUE(scene->topUI()->buffList(true)->visible());
        auto& banner = *scene->topEffectLayer();
        banner.init(1);
        for (int f = 1; f <= 20; ++f)
            banner.excute(f);
        shot("field_start");
        // Played out as the battle plays it, the banner hides its pictures again.
        for (int f = 21; f <= InterludeAnimationScene::TOTAL_FRAMES; ++f)
            banner.excute(f);

        // The first blow lands, played by the battle's own actions: the attacker lunges, the wolf
        // reels back and its bar melts under the number.
        const auto& role = *scene->roleLayer();
        ASSERT_TRUE(role.slotAt(1, true)->target() && role.slotAt(1, false)->target());
        const auto numberAt = [] { return BattleStage::frameOf("FlyNumAction"); };
        for (int i = 0; i < 400 && numberAt() < 3; ++i)
            run(1);
        ASSERT_GE(numberAt(), 3);
        scene->topUI()->setCurBoutNum(3);
        shot("mid_attack");

        // The field is won: the line-up edit and the flashing next-field image.
        for (int i = 0; i < 2000 && !scene->topUI()->nextImg()->visible(); ++i)
            run(1);
        ASSERT_TRUE(scene->topUI()->nextImg()->visible());
        shot("next_field");
    }
}

} // namespace
