// The arena on the real client against the test world: a challenge played to its end screen, the
// records, and one replay watched twice, the second time from local storage.
#include "Desktop.h"

#include <algorithm>

namespace {

using namespace desktop;

class ArenaDesktop : public DesktopTest {
protected:
    // Taps until `done` holds: a screen still sliding or zooming in takes no touch yet.
    static bool tapUntil(Desktop& d, Spot at, const std::function<bool()>& done) {
        for (int i = 0; i < 5; ++i) {
            d.tap(at);
            for (int j = 0; j < 20; ++j) {
                if (done()) return true;
                std::this_thread::sleep_for(100ms);
            }
        }
        return false;
    }
    static int sent(Desktop& d, const std::string& prefix) {
        const auto bodies = d.bodies();
        return static_cast<int>(std::count_if(bodies.begin(), bodies.end(),
                                              [&](const std::string& b) { return b.rfind(prefix, 0) == 0; }));
    }
};

// The challenge list's rows: four of 192 x 320 with 40 between, centred on x 595 from y 196.
const Spot SECOND_RANK_ROW = {595 - 444 + 232 + 96, 196 + 160};
// The records' rows: three of 282 x 450 with 40 between from y 140; the replay button at
// (68, 480) 240 x 84 in a row drawn at 0.75.
const Spot FIRST_REPLAY = {595 - 463 + 141, 140 + 391};
// The end screen's backdrop, clear of the drops.
const Spot END_BACKDROP = {1160, 30};

TEST_F(ArenaDesktop, AChallengeIsFoughtAndAReplayWatchedTwiceIsFetchedOnce) {
    Desktop& d = open("arena");
    ASSERT_TRUE(d.waitForText("晨曦  空闲", 120s)) << d.texts() << d.err();
    d.start();
    ASSERT_TRUE(d.waitForText("lv30", 120s)) << d.texts() << d.err();
    std::this_thread::sleep_for(1500ms);

    // The hub's arena button: the challenge list, the player's markup shown as typed.
    ASSERT_TRUE(tapUntil(d, centreOf("Main.ui", "jjcBtn"), [&] { return d.waitForText("player: 苍岚", 1s); }))
        << d.texts() << d.err();
    ASSERT_TRUE(d.waitForLog(R"(request cmd 29: [29,"e2e-player"])")) << readAll(d.log());
    ASSERT_TRUE(d.waitForText("ownRank: 1520/3000")) << d.texts();
    EXPECT_NE(d.texts().find("player: <b>青锋</b>"), std::string::npos) << d.texts();
    EXPECT_NE(d.texts().find("left: 7"), std::string::npos) << d.texts();
    d.screenshot("e2e_jjc_challenge");

    // The opponent's line-up, then the formation and the challenge.
    ASSERT_TRUE(tapUntil(d, SECOND_RANK_ROW, [&] { return d.waitForText("tipRank: 1500", 1s); }))
        << d.texts();
    ASSERT_TRUE(d.waitForLog(R"(request cmd 32: [32,"e2e-player",12])")) << readAll(d.log());
    d.screenshot("e2e_jjc_tip");
    ASSERT_TRUE(tapUntil(d, centreOf("JJC_tip.ui", "yesBtn"), [&] {
        return d.waitForScreen([](const std::string& t) { return t.find("tipRank: ") == std::string::npos; },
                               1s);
    })) << d.texts();
    std::this_thread::sleep_for(1200ms);
    d.screenshot("e2e_jjc_formation");
    ASSERT_TRUE(tapUntil(d, centreOf("FB2.ui", "startBtn"), [&] {
        return d.waitForLog(R"(request cmd 33: [33,"e2e-player",12])", 1s);
    })) << readAll(d.log());
    ASSERT_TRUE(d.waitForLog(R"(request cmd 12: [12,"e2e-player",1])", 30s)) << readAll(d.log());
    // Played to its end screen; the playback's end reported once.
    ASSERT_TRUE(d.waitForText("levelBefore: lv30", 90s)) << d.texts() << d.err();
    ASSERT_TRUE(d.waitForLog(R"(request cmd 13: [13,"e2e-player"])")) << readAll(d.log());
    d.screenshot("e2e_jjc_battle_end");
    ASSERT_TRUE(tapUntil(d, END_BACKDROP, [&] { return d.waitForText("player: 苍岚", 1s); })) << d.texts();
    // Back in the challenge tab, with the challenge counted.
    EXPECT_TRUE(d.waitForText("left: 6")) << d.texts();

    // The records.
    ASSERT_TRUE(tapUntil(d, centreOf("JJC.ui", "tab4"), [&] {
        return d.waitForText("challenger: 苍岚", 1s);
    })) << d.texts();
    ASSERT_TRUE(d.waitForLog(R"(request cmd 31: [31,"e2e-player",0])")) << readAll(d.log());
    EXPECT_NE(d.texts().find("challenger: <b>赤焰</b>"), std::string::npos) << d.texts();
    d.screenshot("e2e_jjc_records");

    // The newest record's replay: fetched, played without a field request, back to the records.
    const int fieldsBefore = sent(d, "[12,");
    ASSERT_TRUE(tapUntil(d, FIRST_REPLAY, [&] {
        return d.waitForLog(R"(request cmd 35: [35,"e2e-player",701])", 1s);
    })) << readAll(d.log());
    ASSERT_TRUE(d.waitForText("levelBefore: lv30", 90s)) << d.texts() << d.err();
    d.screenshot("e2e_jjc_replay_end");
    ASSERT_TRUE(tapUntil(d, END_BACKDROP, [&] { return d.waitForText("challenger: 苍岚", 1s); }))
        << d.texts();
    // Watched again: the same fight from local storage, nothing sent.
    const std::size_t before = d.bodies().size();
    ASSERT_TRUE(tapUntil(d, FIRST_REPLAY, [&] { return d.waitForText("levelBefore: lv30", 1s); }))
        << d.texts();
    ASSERT_TRUE(tapUntil(d, END_BACKDROP, [&] { return d.waitForText("challenger: 苍岚", 1s); }))
        << d.texts();
    d.screenshot("e2e_jjc_records_again");
    // Nothing but the records' own refresh, which a minute after the last one asks for newer records.
    const auto bodies = d.bodies();
    for (std::size_t i = before; i < bodies.size(); ++i)
        EXPECT_TRUE(bodies[i].starts_with("[31,")) << bodies[i];
    EXPECT_EQ(sent(d, "[35,"), 1);
    EXPECT_EQ(sent(d, "[12,"), fieldsBefore);
    EXPECT_EQ(sent(d, "[13,"), 1);
    EXPECT_EQ(sent(d, "[33,"), 1);
}

} // namespace
