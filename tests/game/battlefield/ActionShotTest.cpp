#include "game/BattleStage.h"

#include "game/modules/battle/BattleTopUI.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/RoleScene.h"

#include <functional>
#include <string>

namespace {

constexpr auto unit = &BattleStage::unit;

// Five of the player's cards against wolves and their king; the first card opens with its skill
// (a flying blade) on the first wolf, the king answers with a critical bite.
nlohmann::json skillField() {
    const nlohmann::json left = {unit(1, 10001, 820, 100, 501), unit(2, 10005, 640, 60, 502),
                                 unit(3, 10007, 700, 30, 503),  nullptr,
                                 unit(4, 10003, 560, 0, 504),   unit(5, 10010, 760, 80, 505)};
    const nlohmann::json right = BattleStage::wolves();
    return nlohmann::json::array({{1, 1, left, right},
                                  {4, 1},
                                  {3, 12, 11, 80001},
                                  {2, 1, 70001, {11}, {236}},
                                  {2, 14, -1, {2}, {-240}}});
}

// A critical number stands centred over its card at twice the size of a blow's: over a card of the
// middle or back row it runs past the canvas's left edge. Nothing else may leave the canvas.
const std::vector<ShotStage::KnownFault> KNOWN_LAYOUT_FAULTS = ShotStage::atBothSizes({
    {"battle_critical_bite", shotcheck::Check::OnCanvas, "flyNumber"},
});

// The battle screen in the middle of a skill, at its blow and at a critical bite, played by the
// real actions, at both screen sizes, saved for a person to look at.
TEST(ActionShot, SkillInFlightAndItsBlow) {
    for (auto [w, h] : {std::pair{1190, 700}, std::pair{2160, 1080}}) {
        BattleStage stage(w, h);
        ASSERT_TRUE(stage.ok()) << stage.canvas.error();
        stage.canvas.setKnownFaults(KNOWN_LAYOUT_FAULTS);
        BattleStage::signIn(BattleStage::fieldPlayer());
        ASSERT_TRUE(stage.enter());
        const auto& scene = BattleScene::Myself();
        ASSERT_TRUE(BattleMng::updateBattleCmds(nlohmann::json::array({skillField()})));
        const auto run = [&](int frames) { stage.run(frames); };
        const auto shot = [&](const std::string& name) { stage.shot(name); };
        const auto frameOf = [](const std::string& kind) { return BattleStage::frameOf(kind); };
        const auto until = [&](const std::function<bool()>& done) {
            for (int i = 0; i < 2000 && !done(); ++i)
                run(1);
            return done();
        };
        ASSERT_TRUE(until([&] { return frameOf("FlyEffectAction") >= 9; }));
        shot("skill_flight");
        ASSERT_TRUE(until([&] { return frameOf("FlyNumAction") >= 3; }));
        // The number pops, the wolf reels back about its bottom corner and its bar melts.
        EXPECT_GE(frameOf("CardAction(4)"), 3);
        EXPECT_GE(frameOf("BarAction(0)"), 3);
        shot("skill_blow");
        // The king's critical bite: the screen shakes, the field flashes red and white and the
        // number comes twice as large.
        ASSERT_TRUE(until([&] { return frameOf("ChangeRoleBgAction") >= 1; }));
        EXPECT_GT(scene->roleLayer()->bgLevel(), 0);
        shot("critical_bite");
    }
}

} // namespace
