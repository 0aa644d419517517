// A dungeon battle played through on the real client against the test world: the formation, two
// fields at speed 3 with the line-up swapped between them, the end screen and the way back.
#include "Desktop.h"

#include <algorithm>

namespace {

using namespace desktop;

class BattleDesktop : public DesktopTest {};

const char* const READY = "晨曦  空闲";

// The centre of a slot of the player's side (position 1 to 6) on the battle field.
Spot ownSlot(int position) {
    // Corners of the positions (RoleScene::PLACES) and the slot's drawn size, 231 x 420 at 0.5.
    const Spot corners[] = {{340, 235}, {200, 125}, {200, 325}, {60, 35}, {60, 235}, {60, 435}};
    const Spot corner = corners[position - 1];
    return {corner.x + 58, corner.y + 105};
}

TEST_F(BattleDesktop, TwoFieldDungeonBattleAtSpeedThreeIsWonAndLeft) {
    Desktop& d = open("battleend");
    ASSERT_TRUE(d.waitForText(READY)) << d.texts() << d.err();
    d.start();
    ASSERT_TRUE(d.waitForText("lv35")) << d.texts() << d.err();
    std::this_thread::sleep_for(1500ms);
    d.tap("Main.ui", "copyBtn");
    // The chooser's first show decodes its art: its page number says it is there, then it zooms in.
    ASSERT_TRUE(d.waitForText("1/1")) << d.texts() << d.err();
    std::this_thread::sleep_for(1200ms);
    // The first normal dungeon, then its first scene, as the dungeon road's test taps them.
    d.tap({595 - 228 + 108, 165 + 212});
    std::this_thread::sleep_for(1200ms);
    d.tap({595 - 347 + 108, 165 + 180});
    std::this_thread::sleep_for(1200ms);
    d.screenshot("e2e_battle_formation");
    d.tap("FB2.ui", "startBtn");
    ASSERT_TRUE(d.waitForLog(R"(request cmd 10: [10,"e2e-player",50001])")) << readAll(d.log());
    ASSERT_TRUE(d.waitForLog(R"(request cmd 12: [12,"e2e-player",1])")) << readAll(d.log());
    // Speed 1 → 2 → 3 while the field opens.
    std::this_thread::sleep_for(600ms);
    d.tap("BattleTop.ui", "mulBtn");
    d.tap("BattleTop.ui", "mulBtn");
    d.screenshot("e2e_battle_field1");
    // Between the fields the cards of positions 1 and 2 change places. A drag while the field is
    // still fought changes nothing, so it is tried until the card faces show the swap: the first
    // level drawn is then position 2's, Taverel's lv1 (the second card, lv7, before).
    const auto swapped = [](const std::string& texts) {
        return texts.find("level: ") != std::string::npos &&
               texts.find("level: lv1") == texts.find("level: ");
    };
    bool moved = false;
    for (auto until = std::chrono::steady_clock::now() + 120s;
         !moved && std::chrono::steady_clock::now() < until;) {
        d.drag(ownSlot(1), ownSlot(2));
        moved = d.waitForScreen(swapped, 1s);
    }
    ASSERT_TRUE(moved) << d.texts() << d.err();
    d.screenshot("e2e_battle_between_fields");
    for (int i = 0; i < 5 && !d.waitForLog(R"(request cmd 12: [12,"e2e-player",2])", 4s); ++i)
        d.tap("BattleTop.ui", "nextImg");
    ASSERT_TRUE(d.waitForLog(R"(request cmd 12: [12,"e2e-player",2])", 30s)) << readAll(d.log());
    d.screenshot("e2e_battle_field2");
    // The end screen: the gains counted up, the playback's end reported.
    ASSERT_TRUE(d.waitForText("silver: 600", 60s)) << d.texts() << d.err();
    ASSERT_TRUE(d.waitForLog(R"(request cmd 13: [13,"e2e-player"])")) << readAll(d.log());
    const std::string end = d.texts();
    EXPECT_NE(end.find("exp: 1500/"), std::string::npos) << end;
    EXPECT_NE(end.find("levelBefore: lv35"), std::string::npos) << end;
    d.screenshot("e2e_battle_end");
    // A tap on the backdrop, clear of the drops: back to the dungeon's scenes over the hub.
    d.tap({1160, 30});
    ASSERT_TRUE(d.waitForNoText("silver: ")) << d.texts();
    std::this_thread::sleep_for(1200ms);
    d.screenshot("e2e_battle_returned");
    EXPECT_NE(d.texts().find("晨风"), std::string::npos) << d.texts();

    const auto bodies = d.bodies();
    const auto at = [&bodies](const std::string& body) {
        return std::find(bodies.begin(), bodies.end(), body);
    };
    const auto first = at(R"([12,"e2e-player",1])");
    const auto second = at(R"([12,"e2e-player",2])");
    const auto ended = at(R"([13,"e2e-player"])");
    ASSERT_NE(first, bodies.end()) << readAll(d.log());
    ASSERT_NE(second, bodies.end()) << readAll(d.log());
    ASSERT_NE(ended, bodies.end()) << readAll(d.log());
    EXPECT_LT(first, second);
    EXPECT_LT(second, ended);
    // The swapped line-up went out between the fields, just before the second field's request.
    EXPECT_EQ(*(second - 1), R"([8,"e2e-player",[2,1],[1,2],[3,3]])") << readAll(d.log());
    EXPECT_EQ(std::count_if(bodies.begin(), bodies.end(),
                            [](const std::string& b) { return b.rfind("[13,", 0) == 0; }),
              1);
}

} // namespace
