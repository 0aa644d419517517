#include "game/battle/BattleFixture.h"

#include "engine/core/Verify.h"
#include "game/modules/battle/BattleActions.h"
#include "game/modules/battle/BoutCmd.h"
#include "game/net/NetSendCmd.h"

namespace {

using nlohmann::json;

// An action of a given length that records the frames it shows and its removal.
class Probe : public BaseAction {
public:
    // The length only becomes lastFrame in init, so a Probe that is not initialised has no frames
    // to show yet.
    explicit Probe(int length) : length_(length) {}
    void init() override { lastFrame = length_; }
    // The frame is recorded before the hook runs, so a hook that schedules actions or changes the
    // clock still leaves this frame in shown.
    void stopAtFrame(int f) override {
        shown.push_back(f);
        if (onFrame) onFrame(f);
    }
    // A removal that finds the action already complete is not counted, so removed goes up once
    // however often removal is asked for.
    void remove() override {
        if (isComplete) return;
        ++removed;
        BaseAction::remove();
    }
    std::vector<int> shown;
    int removed = 0;
    // Optional hook, called with the action's own frame number (from 1) in the middle of the
    // controller's pass; tests use it to act on the controller from inside a step.
    std::function<void(int)> onFrame;

private:
    int length_;
};

// The smallest opening used here: unit 1 on the left with 500 HP and unit 11 on the right with 120
// HP. Later commands name their units by these ids.
const json ADD = json::parse(R"([1, 1, [[1, 10001, 3, 0, 50, 500, 9001]], [[11, 60001, 0, 0, 0, 120, 0]]])");

// A controller plays on the views it was handed, and one made without views on its own
// stand-ins, never on the views another controller was handed.
TEST_F(BattleTest, AControllerPlaysOnTheViewsItWasHanded) {
    fight(50001);
    auto bar = std::make_shared<HeadlessTop>();
    auto end = std::make_shared<HeadlessEnd>();
    // Only the top bar and the end screen are handed over.
    auto drawn = BoutCtrl::create({.top = bar, .end = end});
    ASSERT_TRUE(drawn->cmds(json::array({ADD, {4, 7}, {5}})));
    // The bound of 3000 pump frames makes a battle that never finishes fail the checks below
    // instead of hanging the run.
    for (int n = 0; n < 3000 && drawn->isPlaying(); ++n)
        frames(1);
    EXPECT_EQ(bar->bout, 7);
    EXPECT_EQ(end->ends.size(), 1u);
    EXPECT_EQ(drawn->headless().top->bout, 0);
    EXPECT_TRUE(drawn->headless().end->ends.empty());

    auto plain = BoutCtrl::create();
    ASSERT_TRUE(plain->cmds(json::array({ADD, {4, 9}, {5}})));
    for (int n = 0; n < 3000 && plain->isPlaying(); ++n)
        frames(1);
    EXPECT_EQ(plain->headless().top->bout, 9);
    EXPECT_EQ(plain->headless().end->ends.size(), 1u);
    // The second battle showed bout 9, so a 7 here proves that it did not reach the first
    // controller's bar.
    EXPECT_EQ(bar->bout, 7);
    EXPECT_EQ(end->ends.size(), 1u);
}

TEST_F(BattleTest, GoonAndEndFramesOverLengthsAndScales) {
    struct Case {
        int length;
        double scale;
        int start;
        int goon;
        int end;
    };
    // Start 10 given; the goon point is start + max(1, floor(length x scale)).
    const Case cases[] = {
        {11, 0.5, 10, 15, 21}, {6, 0.5, 10, 13, 16},  {25, 0.3, 10, 17, 35}, {3, 0.3, 10, 11, 13},
        {14, 0.9, 10, 22, 24}, {32, 0.8, 10, 35, 42}, {16, 0.8, 10, 22, 26}, {15, 0.1, 10, 11, 25},
        {5, 0, 10, 11, 15},    {50, 1, 10, 60, 60},   {90, 1, 10, 100, 100}, {0, 1, 10, 11, 10},
    };
    // The scale moves only the goon point; the end is start + length. For 14 x 0.9 the product
    // 12.6 is floored to 12, giving 22 and 24. A scale of 0 still waits one frame (11), and a
    // length of 0 puts the end (10) before the goon point (11).
    for (const auto& c : cases) {
        auto probe = std::make_shared<Probe>(c.length);
        BoutCtrl::addCmd(probe, c.start, c.scale);
        EXPECT_EQ(probe->startFrame, c.start) << c.length << " x " << c.scale;
        EXPECT_EQ(probe->parseEndFrame, c.goon) << c.length << " x " << c.scale;
        EXPECT_EQ(probe->playEndFrame, c.end) << c.length << " x " << c.scale;
    }
    // Start 0 is the frame after the current one.
    auto next = std::make_shared<Probe>(4);
    // With scale 0 the goon point is the minimum of one frame after the start, whatever the length
    // of 4.
    BoutCtrl::addCmd(next, 0, 0);
    EXPECT_EQ(next->startFrame, ctrl->frame() + 1);
    EXPECT_EQ(next->parseEndFrame, next->startFrame + 1);
}

TEST(BaseActionTest, ExcuteShowsFramesThenEnds) {
    Probe probe(3);
    probe.init();
    EXPECT_EQ(probe.lastFrame, 3);
    // The schedule is set by hand, since this action never goes through addCmd, which would fill
    // in these three fields.
    probe.startFrame = 5;
    probe.playEndFrame = 8;
    probe.parseEndFrame = 7;
    // The loop begins two frames early and runs one past the end. Battle frames 5, 6 and 7 show
    // the action's frames 1, 2 and 3 (f - start + 1); frames 3 and 4 must show nothing, and 9 must
    // not bring a second removal.
    for (int f = 3; f <= 9; ++f) {
        probe.excute(f);
        if (f == 6) {
            EXPECT_FALSE(probe.isGoon);
        }
        if (f == 7) {
            EXPECT_TRUE(probe.isGoon);
        }
    }
    EXPECT_EQ(probe.shown, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(probe.removed, 1);
    EXPECT_TRUE(probe.isComplete);
}

// Battle frames counted over pump frames, with a long action keeping the clock busy.
class ClockTest : public BattleTest {
protected:
    // Returns how far the battle frame moved rather than its value, so it can be called several
    // times on one running clock.
    int battleFrames(int pumpFrames, double ms) {
        const int before = ctrl->frame();
        pump.run(pumpFrames, ms);
        return ctrl->frame() - before;
    }
    // Needs a clock that is not yet running its own list. The 100000-frame action keeps the queue
    // from emptying, which would otherwise end the play and stop the clock in the middle of a
    // measurement.
    void busy() {
        ctrl->start();
        BoutCtrl::addCmd(std::make_shared<Probe>(100000), 1);
    }
};

TEST_F(ClockTest, FrameTimesByRateAndHold) {
    struct Case {
        int rate;
        const char* hold;
        double ms;
        int pumpFrames;
        int battleFrames;
        double delay;
    };
    // Time left over at a firing is not carried on: at delay 25, pump frames of 20 ms fire on
    // every second one, so ten give 5 steps, not 8. Rate 3 takes two steps per firing: 12 frames
    // of 5 ms make 6 firings at delay 6 and 12 steps. Under a hold a firing is one step at any
    // rate, so 240 ms of slow at delay 120 give 2.
    const Case cases[] = {
        {1, "", 20, 10, 5, 25},      {1, "", 25, 10, 10, 25},    {2, "", 20, 10, 10, 12},
        {3, "", 20, 10, 20, 6},      {3, "", 5, 12, 12, 6},      {1, "slow", 20, 12, 2, 120},
        {3, "slow", 20, 12, 2, 120}, {1, "max", 20, 10, 10, 12}, {3, "max", 20, 10, 10, 12},
    };
    for (const auto& c : cases) {
        // Drops the long action and the hold of the previous case, so that each case counts on a
        // fresh clock.
        ctrl->clear();
        ctrl->rate(c.rate);
        busy();
        // The hold comes after busy because it is meant to act on a clock that is already running.
        if (std::string(c.hold) == "slow") ctrl->slow();
        if (std::string(c.hold) == "max") ctrl->max();
        EXPECT_EQ(ctrl->clockDelay(), c.delay) << c.rate << c.hold;
        EXPECT_EQ(battleFrames(c.pumpFrames, c.ms), c.battleFrames) << c.rate << " " << c.hold << " " << c.ms;
    }
}

// The hold keeps its own delay of 12 and single steps even though the rate changes under it. After
// resume the new rate shows in both: delay 6, and two steps for each of the five pump frames.
TEST_F(ClockTest, RateDuringAHoldWaitsForResume) {
    busy();
    ctrl->max();
    ctrl->rate(3);
    EXPECT_EQ(ctrl->clockDelay(), 12);
    EXPECT_EQ(battleFrames(5, 20), 5);
    ctrl->resume();
    EXPECT_EQ(ctrl->clockDelay(), 6);
    EXPECT_EQ(battleFrames(5, 20), 10);
}

TEST_F(ClockTest, RateBeforeTheClockOrAfterStopIsKept) {
    ctrl->rate(2);
    // The delay reads 0 while no clock runs; the chosen rate is remembered and shows up as 12 once
    // the clock starts.
    EXPECT_EQ(ctrl->clockDelay(), 0);
    busy();
    EXPECT_EQ(ctrl->clockDelay(), 12);
    ctrl->stop();
    ctrl->rate(3);
    busy();
    EXPECT_EQ(ctrl->clockDelay(), 6);
    std::vector<std::string> refused;
    {
        // Failed checks are collected as messages while this object lives, so the refused rate can
        // be counted; the block ends the collecting before the expectations run.
        auto caught = engine::catchVerifyFailures([&](const std::string& m) { refused.push_back(m); });
        ctrl->rate(4);
    }
    EXPECT_EQ(refused.size(), 1u);
    // A refused rate changes nothing, so the 3 set before it is still in force.
    EXPECT_EQ(ctrl->rate(), 3);
}

TEST_F(ClockTest, AHoldInTheFirstStepOfARateThreeFiringSkipsTheSecond) {
    ctrl->rate(3);
    auto probe = std::make_shared<Probe>(100);
    // Calls slow from inside the first of the two steps that one firing takes at rate 3.
    probe->onFrame = [&](int f) {
        if (f == 1) ctrl->slow();
    };
    busy();
    BoutCtrl::addCmd(probe, 1);
    frames(1);
    // Without the hold this single firing would have reached frame 2.
    EXPECT_EQ(ctrl->frame(), 1);
    EXPECT_EQ(probe->shown, (std::vector<int>{1}));
}

TEST_F(ClockTest, ActionScheduledNowShowsItsFirstFrameInTheSameStep) {
    auto later = std::make_shared<Probe>(5);
    auto probe = std::make_shared<Probe>(2);
    probe->onFrame = [&](int f) {
        // The start given is the frame now being stepped, not a later one.
        if (f == 1) BoutCtrl::addCmd(later, ctrl->frame());
    };
    busy();
    BoutCtrl::addCmd(probe, 1);
    // At rate 1 and 20 ms pump frames, two pump frames make one battle frame.
    frames(2);
    EXPECT_EQ(ctrl->frame(), 1);
    EXPECT_EQ(probe->shown, (std::vector<int>{1}));
    // Scheduled during the pass for the frame being stepped: it waits for the next pass.
    EXPECT_TRUE(later->shown.empty());
    frames(2);
    // The shown number counts from startFrame, not from the first pass that reaches the action. It
    // was scheduled for frame 1 and first run in frame 2, so it shows 2 and its frame 1 is passed
    // over.
    EXPECT_EQ(later->shown, (std::vector<int>{2}));
}

TEST_F(ClockTest, ActionsAddedDuringAPassDoNotDisturbIt) {
    std::vector<std::shared_ptr<Probe>> added;
    auto spawner = std::make_shared<Probe>(3);
    spawner->onFrame = [&](int) {
        // Enough to make the queue reallocate under the pass.
        for (int i = 0; i < 64; ++i) {
            added.push_back(std::make_shared<Probe>(2));
            // No start is given, so each one begins on the frame after the current one.
            BoutCtrl::addCmd(added.back());
        }
    };
    busy();
    BoutCtrl::addCmd(spawner, 1);
    frames(2);
    EXPECT_EQ(spawner->shown, (std::vector<int>{1}));
    // A copy is needed: the spawner shows its second frame in the next pass and appends another 64
    // to added, which have shown nothing yet.
    const std::vector<std::shared_ptr<Probe>> first = added;
    ASSERT_EQ(first.size(), 64u);
    for (const auto& a : first)
        EXPECT_TRUE(a->shown.empty());
    frames(2);
    for (const auto& a : first)
        EXPECT_EQ(a->shown, (std::vector<int>{1}));
}

// Plays ten sub-commands and then ten attacks, and records the battle frame at which each one
// first leaves its trace. The damage of 1 per attack, 10 in all, keeps unit 11 alive throughout.
TEST_F(BattleTest, BatchesOfSubCommandsAndOfAttacks) {
    fight(50001);
    json list = json::array({ADD});
    for (int i = 0; i < 10; ++i)
        list.push_back({3, 1, 22, i * 5 + 1});
    for (int i = 0; i < 10; ++i)
        list.push_back({2, 1, -1, {11}, {1}});
    reply(list);
    // Holds both groups in the order they were read: entries 0 to 9 are the sub-commands and 10 to
    // 19 the attacks.
    std::vector<int> readAt;
    int angerBars = 0;
    int attacks = 0;
    // Set before the pump runs, since the commands are read while playing and their lines would
    // otherwise be missed.
    BoutCtrl::trace() = [&](const std::string& line) {
        if (line.find("BarAction(1)") != std::string::npos) {
            ++angerBars;
            readAt.push_back(ctrl->frame());
        }
        if (line.find("EffectAction u1") != std::string::npos) {
            ++attacks;
            readAt.push_back(ctrl->frame());
        }
    };
    playOut();
    EXPECT_EQ(angerBars, 10);
    EXPECT_EQ(attacks, 10);
    ASSERT_EQ(readAt.size(), 20u);
    // The ten sub-commands in one frame; every attack in a frame of its own.
    for (int i = 1; i < 10; ++i)
        EXPECT_EQ(readAt[static_cast<std::size_t>(i)], readAt[0]);
    // Starts at 11 so that attacks are compared only with attacks; the step from the last
    // sub-command to the first attack is not checked.
    for (std::size_t i = 11; i < 20; ++i)
        EXPECT_GT(readAt[i], readAt[i - 1]);
}

// The index counts commands from ADD at 0. A blow is found only when the list has a [4, n] and an
// ending, and the last candidate is taken: an attack, or a sub-command 32 with a negative amount.
// So an attack at 2 followed by [3,1,32,-5] gives 3, while +5 does not count and leaves -1.
TEST(BoutCmdTest, FinishingBlowSearch) {
    struct Case {
        const char* list;
        int index;
    };
    // ADD and WIN stand for a whole ADD_PERSON and victory.
    const Case cases[] = {
        {"[ADD,[2,1,-1,[2],[5]],WIN]", -1},
        {"[ADD,[4,1],[2,1,-1,[2],[5]],WIN]", 2},
        {"[ADD,[4,1],[2,1,-1,[2],[5]],[3,1,20,5],[5]]", 2},
        {"[ADD,[4,1],[3,1,32,-5],[7,1]]", 2},
        {"[ADD,[4,1],[3,1,32,5],[7,1]]", -1},
        {"[ADD,[4,1],[2,1,-1,[2],[5]],[3,1,32,-5],[5]]", 3},
        {"[ADD,[4,1],[2,1,-1,[2],[5]],[4,2]]", -1},
        {"[ADD,[5]]", -1},
    };
    for (const auto& c : cases) {
        std::string text = c.list;
        // Every case must contain ADD: replacing at a position that was not found would throw. WIN
        // is optional and therefore tested first.
        text.replace(text.find("ADD"), 3, "[1, 1, [], []]");
        if (const auto at = text.find("WIN"); at != std::string::npos)
            text.replace(at, 3, "[6, [1, 2, 3, 4, 5, 6], []]");
        const auto list = BoutCmd::decode(json::parse(text));
        ASSERT_TRUE(list) << c.list;
        EXPECT_EQ(list->finishingBlow, c.index) << c.list;
    }
}

TEST(BoutCmdTest, ValidListsPass) {
    // Gaps are legal: a null or empty entry among the units, null for a whole side, and attacks
    // without targets. Victory values pass in both lengths, six and seventeen, and the text "2_3"
    // is accepted as two whole numbers.
    for (const char* list : {
             R"([[1, 1, [null, [], [1, 10001, 1, 0, 0, 10, 0]], null]])",
             R"([[1, 1, [], []], [3, 0, 31, "2_3"], [6, [1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17], []]])",
             R"([[1, 2, [], []], [2, 1, 0, [], []], [7, 1]])",
         })
        EXPECT_TRUE(BoutCmd::decode(json::parse(list))) << list;
}

// One number rule for the whole list: where a whole number goes, a fraction, a number beyond the
// 32-bit range or a text that is no number refuses the list whole; nothing is rounded or clamped.
TEST_F(BattleTest, ANumberThatIsNoWholeNumberRefusesTheList) {
    const json add =
        json::parse(R"([1, 1, [[1, 10001, 3, 0, 50, 500, 9001]], [[11, 60001, 0, 0, 0, 120, 0]]])");
    // The third victory value, a time, may exceed 32 bits: 1700000000000 is accepted there by
    // another test, but with a fraction, or as large as 1e17, it is refused. Elsewhere 3000000000
    // is already too large, being above 2147483647.
    const char* refused[] = {
        "[2, 1, -1, [11], [20.5]]",
        "[2, 1, -1, [11], [3000000000]]",
        "[2, 1, -1, [11.5], [20]]",
        "[2, 1.5, -1, [11], [20]]",
        "[3, 11, 22, 1e12]",
        "[3, 11, 22.5, 10]",
        "[3, 0, 31, \"x_1\"]",
        "[3, 0, 31, \"1_\"]",
        "[3, 0, 31, \"1.5_2\"]",
        "[4, 1.5]",
        "[7, 0.5]",
        "[6, [1, 2.5, -1, 4, 5, 6], []]",
        "[6, [3000000000, 2, -1, 4, 5, 6], []]",
        "[6, [1, 2, 1e17, 4, 5, 6], []]",
        "[6, [1, 2, 1700000000000.5, 4, 5, 6], []]",
    };
    for (const char* cmd : refused) {
        trace.clear();
        reply(json::array({add, json::parse(cmd)}));
        frames(5);
        EXPECT_FALSE(ctrl->isPlaying()) << cmd;
        // The opening itself is valid, so an empty unit list shows that nothing before the bad
        // command was played either.
        EXPECT_TRUE(BattleMng::persons().empty()) << cmd;
        EXPECT_TRUE(logged(BattleMng::ILLEGAL_CMDS)) << cmd;
    }
    // The same rule reaches into nested lists: a unit's record here, and a drop's count below.
    EXPECT_FALSE(BoutCmd::decode(json::parse(R"([[1, 1, [[1, 10001, 3, 0, 50, 5000000000, 9001]], []]])")));
    EXPECT_FALSE(BoutCmd::decode(json::array({add, json::parse("[6, [1, 2, 3, 4, 5, 6], [[10001, 0.5]]]")})));
    // A whole number written as a real is that number.
    const auto whole = BoutCmd::decode(json::array({add, json::parse("[2, 1.0, -1, [11.0], [20.0]]")}));
    ASSERT_TRUE(whole);
    // Entry 0 is the opening. std::get throws if the command was decoded as anything but an
    // attack.
    const auto& attack = std::get<BoutCmd::Attack>(whole->cmds[1]);
    EXPECT_EQ(attack.attacker, 1);
    EXPECT_EQ(attack.targets, std::vector<int>{11});
    EXPECT_EQ(attack.damages, std::vector<int>{20});
}

// Covers how each kind of ending turns into a result (0 loss, 1 win, 2 win with level-up), a list
// of drops and a message to the server. A camp of -1 plays a replay, which sends nothing and here
// shows [7, 0] as a win and [7, 1] as a loss. The arena's drops are not in the command list,
// unlike those of a [6, ...] ending.
TEST_F(BattleTest, EndStepsOfLiveBattlesAndReplays) {
    struct Case {
        const char* what;
        int scene;
        int camp;
        json end;
        int result;
        json drops;
        int sent;
    };
    const std::vector<Case> cases = {
        {"loss", 50001, 0, json::parse("[5]"), 0, json::array(), 1},
        {"win", 50001, 0, json::parse("[6, [1, 40, -1, 5, 4, 0], [[100002, 10]]]"), 1,
         json::parse("[[100002, 10]]"), 1},
        {"win with level-up", 50001, 0, json::parse("[6, [1,40,70,-1,5,13,1,1,1,1,4,12,1,1,1,1,0], []]"), 2,
         json::array(), 1},
        {"live arena win", 5999, 0, json::parse("[7, 1]"), 1, json::parse("[[100005, 3]]"), 1},
        {"live arena loss", 5999, 0, json::parse("[7, 0]"), 0, json::parse("[[100005, 1]]"), 1},
        {"besieged city win", 5998, 0, json::parse("[7, 1]"), 1, json::array(), 1},
        {"replay shown as a win", 5999, -1, json::parse("[7, 0]"), 1, json::array(), 0},
        {"replay shown as a loss", 5999, -1, json::parse("[7, 1]"), 0, json::array(), 0},
    };
    for (const auto& c : cases) {
        // The transport and the end screen keep their records across cases, so both are compared
        // with their counts from before this battle.
        const int sentBefore = transport.count(NetSendCmd::BATTLE_ANIMATION_END);
        const std::size_t endsBefore = headless().end->ends.size();
        ctrl->clear();
        fight(c.scene, c.camp);
        reply(json::array({ADD, c.end}));
        playOut();
        transport.answerAll();
        EXPECT_EQ(transport.count(NetSendCmd::BATTLE_ANIMATION_END) - sentBefore, c.sent) << c.what;
        ASSERT_EQ(headless().end->ends.size(), endsBefore + 1) << c.what;
        const auto& end = headless().end->ends.back();
        EXPECT_EQ(end.result, c.result) << c.what;
        EXPECT_EQ(end.drops, c.drops) << c.what;
        // A list with an ending goes to the end screen and must not also report the field as
        // complete.
        EXPECT_EQ(fieldsComplete, 0) << c.what;
    }
    // Command 13 carries no arguments.
    for (const auto& body : transport.bodies)
        if (body[0] == NetSendCmd::BATTLE_ANIMATION_END) {
            EXPECT_EQ(body.size(), 2u);
        }
}

TEST_F(BattleTest, VigourCatchUpReadsEachFormAtItsPositions) {
    struct Case {
        const char* what;
        json values;
        json expected;
    };
    // NOW - next + 300000 over 300000: 700 s ago gives 3 points, 100 s ago 1, 100 s ahead none.
    const std::vector<Case> cases = {
        {"six, three points", json::array({1, 42, NOW - 700000, 5, 4, 0}),
         json::array({1, 45, NOW + 200000, 5, 4, 0})},
        {"six, up to the player's 60", json::array({1, 59, NOW - 700000, 5, 4, 0}),
         json::array({1, 60, -1, 5, 4, 0})},
        {"six, not due yet", json::array({1, 42, NOW + 100000, 5, 4, 0}),
         json::array({1, 42, NOW + 100000, 5, 4, 0})},
        {"seventeen, maximum 70 at 2",
         json::array({1, 42, 70, NOW - 100000, 5, 13, 1, 1, 1, 1, 4, 12, 1, 1, 1, 1, 0}),
         json::array({1, 43, 70, NOW + 200000, 5, 13, 1, 1, 1, 1, 4, 12, 1, 1, 1, 1, 0})},
        {"seventeen, capped at its own maximum",
         json::array({1, 69, 70, NOW - 700000, 5, 13, 1, 1, 1, 1, 4, 12, 1, 1, 1, 1, 0}),
         json::array({1, 70, 70, -1, 5, 13, 1, 1, 1, 1, 4, 12, 1, 1, 1, 1, 0})},
    };
    // For 700 s ago, (700000 + 300000) / 300000 gives 3 points: 42 becomes 45 and the next time
    // moves on by 900000 to NOW + 200000. Reaching the maximum cuts the gain and sets the time to
    // -1, as with 59 + 3 against 60. For 100 s ahead the quotient is below 1 and nothing changes.
    for (const auto& c : cases) {
        ctrl->clear();
        fight(50001);
        reply(json::array({ADD, json::array({6, c.values, json::array()})}));
        playOut();
        ASSERT_FALSE(headless().end->ends.empty());
        EXPECT_EQ(BoutCmd::wire(headless().end->ends.back().values), c.expected) << c.what;
    }
}

// Each form's numbers land in their fields; the server's layout comes back unchanged.
TEST(BoutCmdTest, VictoryValuesDecodeByForm) {
    const json plain = json::parse("[52600, 42.0, 1700000000000, 1500, 1240, 52000]");
    const auto p = BoutCmd::decodeVictoryValues(plain);
    ASSERT_TRUE(p);
    EXPECT_FALSE(p->levelUp);
    // The time is checked on its own below, because it does not fit the int that these fields
    // share.
    EXPECT_EQ((std::array{p->silverAfter, p->vigour, p->expAfter, p->expBefore, p->silverBefore}),
              (std::array{52600, 42, 1500, 1240, 52000}));
    EXPECT_EQ(p->nextVigourTime, 1700000000000);
    // JSON numbers compare by value, so the 42.0 of the input equals a 42 written back as an
    // integer.
    EXPECT_EQ(BoutCmd::wire(*p), plain);
    const json up = json::parse("[1, 2, 3, 1700000000000, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17]");
    const auto l = BoutCmd::decodeVictoryValues(up);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->levelUp);
    // Each position carries a different number, so two swapped fields would show. The 4 is absent
    // because the fourth position holds the time.
    EXPECT_EQ((std::array{l->silverAfter, l->vigour, l->maxVigour, l->expAfter, l->levelAfter,
                          l->strengthAfter, l->intelligenceAfter, l->agilityAfter, l->nimblyAfter,
                          l->expBefore, l->levelBefore, l->strengthBefore, l->intelligenceBefore,
                          l->agilityBefore, l->nimblyBefore, l->silverBefore}),
              (std::array{1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
    EXPECT_EQ(l->nextVigourTime, 1700000000000);
    EXPECT_EQ(BoutCmd::wire(*l), up);
}

// The plain win and the arena end leave out the maximum vigour, the level and the attributes: the
// end screen gets the player's own; a level-up keeps its reported ones.
TEST_F(BattleTest, EndValuesAreCompleteInEveryForm) {
    const auto user = UserMng::bindUser();
    ASSERT_TRUE(user);
    // Differs from the 1 reported in the two [6, ...] cases, which tells the player's own silver
    // from a reported one.
    user->silver = 51000;
    user->curExp = 800;
    struct Case {
        const char* what;
        int scene;
        json end;
        std::array<int, 6>
            expected; // maximum vigour, level before and after, strength before and after, silver
    };
    const int lv = user->level(), strength = user->strength, vigour = user->totalVigour;
    const std::vector<Case> cases = {
        {"plain win",
         50001,
         json::parse("[6, [1, 40, -1, 5, 4, 0], []]"),
         {vigour, lv, lv, strength, strength, 1}},
        {"level-up",
         50001,
         json::parse("[6, [1,40,70,-1,5,13,1,1,1,1,4,12,3,1,1,1,0], []]"),
         {70, 12, 13, 3, 1, 1}},
        {"arena", 5999, json::parse("[7, 1]"), {vigour, lv, lv, strength, strength, 51000}},
    };
    // In the level-up case the reported strength is 3 before and 1 after, so mixing up the two
    // fields would fail. The arena ending reports no values at all, and its silver is therefore
    // the player's 51000.
    for (const auto& c : cases) {
        ctrl->clear();
        fight(c.scene);
        reply(json::array({ADD, c.end}));
        playOut();
        ASSERT_FALSE(headless().end->ends.empty()) << c.what;
        const auto& v = headless().end->ends.back().values;
        EXPECT_EQ((std::array{v.maxVigour, v.levelBefore, v.levelAfter, v.strengthBefore, v.strengthAfter,
                              v.silverAfter}),
                  c.expected)
            << c.what;
    }
}

TEST_F(BattleTest, StaleListWhilePlayingIsDroppedUnlessAwaited) {
    fight(50001);
    reply(json::array({ADD, json::parse("[2, 1, -1, [11], [5]]")}));
    // A few frames get the first list under way; only a list that arrives during play can be
    // stale.
    frames(3);
    ASSERT_TRUE(ctrl->isPlaying());
    trace.clear();
    reply(json::array({ADD, json::parse("[5]")}));
    EXPECT_TRUE(logged("dropped"));
    playOut();
    // The dropped list carried an ending and the playing one did not, so no end screen and one
    // completed field prove which of them was played.
    EXPECT_TRUE(headless().end->ends.empty());
    EXPECT_EQ(fieldsComplete, 1);

    reply(json::array({ADD, json::parse("[2, 1, -1, [11], [5]]")}));
    frames(3);
    // With the scene waiting for a list, the same kind of reply replaces the one being played, and
    // taking it clears the flag.
    headless().scene->waiting = true;
    reply(json::array({ADD, json::parse("[5]")}));
    EXPECT_FALSE(headless().scene->waiting);
    playOut();
    EXPECT_EQ(headless().end->ends.size(), 1u);
}

// The attack still plays its effect and is only logged as unknown; what falls away is the name
// banner.
TEST_F(BattleTest, UnknownSkillPlaysAPlainAttack) {
    fight(50001);
    reply(json::array({ADD, json::parse("[2, 1, 79999, [11], [5]]")}));
    playOut();
    EXPECT_TRUE(logged("unknown skill 79999"));
    EXPECT_TRUE(logged("EffectAction u1 start"));
    EXPECT_FALSE(logged("FlyNameAction"));
}

TEST_F(BattleTest, ADeadUnitDiesOnceAndItsDropsFlyOnce) {
    fight(50001);
    // The two sub-commands 30 give unit 11 its drops before it dies. The first 500 kills it (120
    // HP); the second attack and the -10 then meet a unit that is already dead.
    reply(json::array({ADD, json::parse("[3, 11, 30, 30102]"), json::parse("[3, 11, 30, 10003]"),
                       json::parse("[2, 1, -1, [11], [500]]"), json::parse("[2, 1, -1, [11], [500]]"),
                       json::parse("[3, 11, 32, -10]")}));
    int deaths = 0;
    int drops = 0;
    BoutCtrl::trace() = [&](const std::string& line) {
        // The comparison adds 0 or 1, so this counts matching trace lines.
        deaths += line.find("DeadAction") != std::string::npos;
        drops += line.find("DropThingsAction") != std::string::npos;
    };
    playOut();
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(drops, 2);
    EXPECT_EQ(headless().top->cards, 1);
    EXPECT_EQ(headless().top->equipment, 1);
    auto unit = BattleMng::getPersonById(11);
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->dropIds.empty());
    // HP stops at 0 however much damage follows.
    EXPECT_EQ(unit->curHP(), 0);
}

TEST_F(BattleTest, ClearLeavesNothingForTheNextBattle) {
    fight(50001);
    reply(json::array(
        {ADD, json::parse("[4, 1]"), json::parse("[2, 1, -1, [11], [-500]]"), json::parse("[5]")}));
    // Into the finishing blow's slow motion.
    for (int i = 0; i < 1000 && ctrl->clockDelay() != BoutCtrl::FRAME_TIMES[0]; ++i)
        frames(1);
    ASSERT_TRUE(ctrl->isDenied());
    auto probe = std::make_shared<Probe>(1000);
    BoutCtrl::addCmd(probe);
    // Taken before clear to prove that there was something to drop; with an empty queue the checks
    // below would mean little.
    const std::size_t queued = ctrl->queue().size();
    trace.clear();
    ctrl->clear();
    // Nothing was removed: no removal scheduled, resumed or counted anything.
    EXPECT_GT(queued, 1u);
    EXPECT_TRUE(trace.empty());
    EXPECT_FALSE(ctrl->isDenied());
    EXPECT_FALSE(ctrl->clockRunning());
    EXPECT_TRUE(ctrl->queue().empty());
    EXPECT_FALSE(ctrl->isPlaying());
    // Clear drops the actions without calling remove on them, so nothing that a removal sets off,
    // such as scheduling drops, can reach the next battle.
    EXPECT_EQ(probe->removed, 0);
    // The next list runs at the chosen rate from its first frame.
    ctrl->rate(2);
    reply(json::array({ADD}));
    // The 12 belongs to rate 2, so the slow hold did not outlive the clear.
    EXPECT_EQ(ctrl->clockDelay(), 12);
    EXPECT_FALSE(ctrl->isEnded());
}

} // namespace

namespace {

TEST_F(BattleTest, NextListFromTheCompletionListenerPlaysAtRateThree) {
    fight(50001);
    ctrl->rate(3);
    const json field = json::array({ADD, json::parse("[2, 1, -1, [11], [5]]")});
    // The new list is sent from inside the event itself. The count of 1 limits this to the first
    // completion; without it each completion would start another battle.
    auto again = ctrl->addEventListener(BattleEvent::BATTLE_FIELD_COMPLETE, [&](engine::Event&) {
        if (fieldsComplete == 1) reply(field);
    });
    reply(field);
    // One call covers both battles, because the second list is already playing when the first
    // one's event returns.
    playOut();
    // The clock stops before the event, so the list handed over in it keeps its clock.
    EXPECT_EQ(fieldsComplete, 2);
    EXPECT_FALSE(ctrl->clockRunning());
}

TEST_F(BattleTest, AListOfOnlyTheUnitsCompletesAfterTheOpening) {
    fight(50001);
    reply(json::array({ADD}));
    const int took = playOut();
    EXPECT_EQ(fieldsComplete, 1);
    // 20 ms pump frames: two to the first firing at 25 ms, one for each of frames 2 to 91 under
    // the banner's 12 ms, two to the frame at 25 ms that finds nothing left.
    EXPECT_EQ(took, 2 + 90 + 2);
}

// The side of the target decides the reading: an amount is damage on the right and healing on the
// left, and a minus sign marks it as critical, not as its opposite. Thus -20 takes 120 to 100, and
// -900 heals 100 up to the maximum of 300. A 0 is a miss only against the other side.
TEST_F(BattleTest, DamageReadings) {
    struct Case {
        const char* what;
        json attack;
        int target;
        int hp;
        bool dodge;
        bool bar;
    };
    // Unit 1 (500 of 500) and 2 (100 of 300) on the left, 11 (120) on the right.
    const std::vector<Case> cases = {
        {"miss", json::parse("[2, 1, -1, [11], [0]]"), 11, 120, true, false},
        {"hit", json::parse("[2, 1, -1, [11], [20]]"), 11, 100, false, true},
        {"critical hit", json::parse("[2, 1, -1, [11], [-20]]"), 11, 100, false, true},
        {"overkill", json::parse("[2, 1, -1, [11], [900]]"), 11, 0, false, true},
        {"heal", json::parse("[2, 1, -1, [2], [50]]"), 2, 150, false, true},
        {"critical heal past the maximum", json::parse("[2, 1, -1, [2], [-900]]"), 2, 300, false, true},
        {"heal at the maximum", json::parse("[2, 2, -1, [1], [10]]"), 1, 500, false, false},
        {"gain of 0", json::parse("[2, 1, -1, [2], [0]]"), 2, 100, false, false},
    };
    for (const auto& c : cases) {
        ctrl->clear();
        fight(50001);
        // Unit 2 enters with 300 HP and is set to 100 by the sub-command before the attack, which
        // leaves room for the heals to show.
        reply(json::array({json::parse(R"([1, 1, [[1, 10001, 3, 0, 50, 500, 0], [2, 10002, 1, 0, 0, 300, 0]],
                                           [[11, 60001, 0, 0, 0, 120, 0]]])"),
                           json::parse("[3, 2, 20, 100]"), c.attack}));
        std::vector<std::string> lines;
        BoutCtrl::trace() = [&](const std::string& line) { lines.push_back(line); };
        playOut();
        auto has = [&](const std::string& part) {
            return std::any_of(lines.begin(), lines.end(),
                               [&](const auto& l) { return l.find(part) != l.npos; });
        };
        auto unit = BattleMng::getPersonById(c.target);
        ASSERT_TRUE(unit) << c.what;
        EXPECT_EQ(unit->curHP(), c.hp) << c.what;
        EXPECT_EQ(has("CardAction(5)"), c.dodge) << c.what;
        // The bar moves only when HP really changes, so a heal at the maximum or a gain of 0 plays
        // none, although its number still flies.
        EXPECT_EQ(has("BarAction(0)"), c.bar) << c.what;
        // A number or the miss word for every target.
        EXPECT_TRUE(has("FlyNumAction u" + std::to_string(c.target))) << c.what;
    }
}

} // namespace
