/*
 * Steps IntervalTimer through frames of chosen length and pins down when its listeners fire. A
 * test registers a listener under a name, with or without a target, gives a delay in milliseconds,
 * and advances time with frame(). A unit fires at most once in a frame, and its listener may add,
 * remove or re-register units while the pass is running. The returned token owns the unit, so the
 * tests hold tokens in locals even where they never read them.
 */
#include "game/com/timer/IntervalTimer.h"
#include "game/FrameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class IntervalTimerTest : public ::testing::Test {
protected:
    // One frame of `ms` through the app's frame step.
    void frame(double ms = 1000.0 / 60) { frames.run(1, ms); }
    HeadlessFrames frames{1000};
};

TEST_F(IntervalTimerTest, Delay17AtSixtyFramesFiresEverySecondFrame) {
    std::vector<int> fired;
    int frameNo = 0;
    auto unit = IntervalTimer::Register(
        "u", [&](TimerUnit&) { fired.push_back(frameNo); }, 17);
    // A frame lasts 16.67 ms: one falls short of 17, two make 33.3 and fire. The 16.3 ms left over
    // are not carried on, or frame 3 would fire as well.
    for (frameNo = 1; frameNo <= 8; ++frameNo)
        frame();
    EXPECT_EQ(fired, (std::vector<int>{2, 4, 6, 8}));
}

TEST_F(IntervalTimerTest, LateFrameFiresOnceAndStretchesThePeriod) {
    int count = 0;
    auto unit = IntervalTimer::Register(
        "u", [&](TimerUnit&) { ++count; }, 1000);
    // Sixty periods' worth of time gives one firing, and the next period runs from this frame, so
    // 999 ms are too few and one more completes it.
    frame(60000); // a minute without frames
    EXPECT_EQ(count, 1);
    frame(999);
    EXPECT_EQ(count, 1);
    frame(1);
    EXPECT_EQ(count, 2);
}

TEST_F(IntervalTimerTest, RegisteringAgainReusesTheUnitAndRearmsIt) {
    int a = 0;
    int target = 0;
    auto first = IntervalTimer::Register(
        &target, "u", [&](TimerUnit&) { ++a; }, 10);
    frame(10);
    EXPECT_EQ(first->currentCount, 1);
    frame(5);
    TimerUnit* reused = first.get();
    // The fraction is cut, giving a delay of 30, and the 5 ms already waited are dropped: had they
    // counted, frame(29) would have fired.
    auto second = IntervalTimer::Register(
        &target, "u", [&](TimerUnit&) { ++a; }, 30.9);
    EXPECT_EQ(second.get(), reused);
    // The unit moved to the newer token: the older one owns nothing and removes nothing.
    EXPECT_FALSE(first);
    first.reset();
    EXPECT_TRUE(IntervalTimer::isRegistered(&target, "u"));
    EXPECT_EQ(second->currentCount, 0);
    EXPECT_EQ(second->delay, 30);
    frame(29);
    EXPECT_EQ(a, 1);
    frame(1);
    EXPECT_EQ(a, 2);
    // Another target with the same name is a unit of its own.
    int other = 0;
    auto third = IntervalTimer::Register(
        &other, "u", [](TimerUnit&) {}, 10);
    EXPECT_NE(third.get(), second.get());
}

TEST_F(IntervalTimerTest, PausedTimeNeverCounts) {
    int count = 0;
    auto unit = IntervalTimer::Register(
        "u", [&](TimerUnit&) { ++count; }, 1000, false);
    // Five paused seconds are five times the delay; had they counted, the first running frame
    // would fire.
    for (int i = 0; i < 5; ++i)
        frame(1000);
    unit->running = true;
    frame(999);
    EXPECT_EQ(count, 0);
    frame(1);
    EXPECT_EQ(count, 1);
}

TEST_F(IntervalTimerTest, SelfRemovalAfterNineFirings) {
    std::vector<int> counts;
    auto unit = IntervalTimer::Register(
        "u",
        [&](TimerUnit& u) {
            // The count is raised before the call, so the first call sees 1 and the ninth, seeing
            // 9, removes the unit. The other eleven frames stay silent.
            counts.push_back(u.currentCount);
            if (u.currentCount > 8) IntervalTimer::unRegister("u");
        },
        0);
    for (int i = 0; i < 20; ++i)
        frame();
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(IntervalTimerTest, UnitAfterARemovedOneWaitsAFrame) {
    std::vector<std::string> calls;
    auto a = IntervalTimer::Register(
        "a",
        [&](TimerUnit&) {
            calls.push_back("a");
            IntervalTimer::unRegister("a");
        },
        0);
    auto b = IntervalTimer::Register(
        "b", [&](TimerUnit&) { calls.push_back("b"); }, 0);
    auto c = IntervalTimer::Register(
        "c", [&](TimerUnit&) { calls.push_back("c"); }, 0);
    // Behaves like a list walked by index: once a is gone, b moves into its place and the walk
    // goes on to c.
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "c"}));
    calls.clear();
    frame();
    EXPECT_EQ(calls, (std::vector<std::string>{"b", "c"}));
}

TEST_F(IntervalTimerTest, UnitsAddedDuringAPassAndRemovedUnits) {
    std::vector<std::string> calls;
    // Declared outside the listener because a token local to it would take its unit away when the
    // call returns.
    TimerToken d, e;
    auto a = IntervalTimer::Register(
        "a",
        [&](TimerUnit&) {
            calls.push_back("a");
            IntervalTimer::unRegister("c");
            d = IntervalTimer::Register(
                "d", [&](TimerUnit&) { calls.push_back("d"); }, 0);
            e = IntervalTimer::Register(
                "e", [&](TimerUnit&) { calls.push_back("e"); }, 5);
        },
        0);
    auto b = IntervalTimer::Register(
        "b", [&](TimerUnit&) { calls.push_back("b"); }, 0);
    auto c = IntervalTimer::Register(
        "c", [&](TimerUnit&) { calls.push_back("c"); }, 0);
    frame();
    // d (delay 0) runs in the same pass; e has had no time yet; c is never called again.
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "d"}));
}

TEST_F(IntervalTimerTest, ReRegisteringInsideItsOwnCallKeepsCountZero) {
    TimerToken unit;
    int calls = 0;
    std::function<void(TimerUnit&)> listener = [&](TimerUnit&) {
        ++calls;
        unit = IntervalTimer::Register("u", listener, 100);
    };
    unit = IntervalTimer::Register("u", listener, 100);
    frame(100);
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(unit);
    // Nothing raises the count after the listener returns, so the reset holds. lastTime is this
    // frame's time, so a full 100 ms must pass again.
    EXPECT_EQ(unit->currentCount, 0);
    EXPECT_EQ(unit->lastTime, frames.clock().nowMs());
    frame(99);
    EXPECT_EQ(calls, 1);
    frame(1);
    EXPECT_EQ(calls, 2);
}

TEST_F(IntervalTimerTest, ForcedExecRightAfterRegister) {
    std::vector<int> counts;
    auto unit = IntervalTimer::Register(
        "u", [&](TimerUnit& u) { counts.push_back(u.currentCount); }, 50);
    // Fires without waiting and counts as a firing. No time has passed since Register, so the next
    // is due after 49 + 1 ms.
    unit->exec(true);
    EXPECT_EQ(counts, (std::vector<int>{1}));
    frame(49);
    EXPECT_EQ(counts.size(), 1u);
    frame(1);
    EXPECT_EQ(counts, (std::vector<int>{1, 2}));
}

TEST_F(IntervalTimerTest, UnRegisterAllOfATargetLeavesOthers) {
    int owner = 0;
    int a = 0, b = 0;
    auto x = IntervalTimer::Register(
        &owner, "x", [&](TimerUnit&) { ++a; }, 0);
    auto y = IntervalTimer::Register(
        &owner, "y", [&](TimerUnit&) { ++a; }, 0);
    auto z = IntervalTimer::Register(
        "z", [&](TimerUnit&) { ++b; }, 0);
    IntervalTimer::unRegisterAll(&owner);
    frame();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST_F(IntervalTimerTest, AUnitLastsAsLongAsItsToken) {
    int count = 0;
    {
        auto unit = IntervalTimer::Register(
            "u", [&](TimerUnit&) { ++count; }, 0);
        frame();
        // Moving hands the unit over without ending it, so the second frame still fires. The end
        // of the block destroys moved and the unit with it.
        auto moved = std::move(unit);
        EXPECT_FALSE(unit);
        frame();
    }
    frame();
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(IntervalTimer::isRegistered(nullptr, "u"));
}

TEST_F(IntervalTimerTest, ATokenOutlivingItsContextIsHarmless) {
    TimerToken stale;
    {
        GameTestContext inner;
        stale = IntervalTimer::Register(
            "u", [](TimerUnit&) {}, 0);
        EXPECT_TRUE(stale);
    }
    auto mine = IntervalTimer::Register(
        "u", [](TimerUnit&) {}, 0);
    EXPECT_FALSE(stale);
    // The inner context took its unit along when it ended. Resetting the old token must not remove
    // the unit of the same name that mine holds.
    stale.reset();
    EXPECT_TRUE(IntervalTimer::isRegistered(nullptr, "u"));
}

} // namespace
