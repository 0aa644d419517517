/*
 * Tests time-driven code by handing it time explicitly instead of sleeping. It covers replaceable
 * clocks, one-shot timeouts, and the Juggler's tweens and delayed calls. Timeouts and delayed
 * calls are owned by their tokens, whereas a tween belongs to the juggler and ends with its
 * target, its removal or its completion. Expected values follow from the milliseconds advanced so
 * far.
 */
#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Timeouts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ClockTest, MonotonicAndWallClocksCanBeReplaced) {
    ManualClock manual(100);
    setMonotonicClock(&manual);
    manual.advance(25);
    EXPECT_EQ(monotonicClock().nowMs(), 125);
    manual.set(7);
    EXPECT_EQ(monotonicClock().nowMs(), 7);
    // Passing null brings the real clock back. It has to happen before the local ManualClock is
    // destroyed, as the global setting would otherwise point to a dead object.
    setMonotonicClock(nullptr);
    EXPECT_NE(&monotonicClock(), &manual);

    setWallClock([] { return std::int64_t{1'700'000'000'000}; });
    EXPECT_EQ(wallClockMs(), 1'700'000'000'000);
    setWallClock({});
    // The real clock must read later than the fixed value above, so this relies on the machine's
    // date being set.
    EXPECT_GT(wallClockMs(), 1'700'000'000'000);
}

TEST(TimeoutsTest, FireOnceInDueOrderAndCancel) {
    Timeouts timeouts;
    std::vector<std::string> log;
    auto late = timeouts.set(30, [&] { log.push_back("30"); });
    auto early = timeouts.set(10, [&] { log.push_back("10"); });
    auto tie = timeouts.set(10, [&] { log.push_back("10b"); });
    auto cancelled = timeouts.set(5, [&] { log.push_back("cancelled"); });
    cancelled.reset();

    timeouts.advance(9.5);
    EXPECT_TRUE(log.empty());
    // Brings the total to 34.5 ms, which makes all three due at once. They run by due time, and
    // the two at 10 ms in the order they were set.
    timeouts.advance(25);
    EXPECT_EQ(log, (std::vector<std::string>{"10", "10b", "30"}));
    timeouts.advance(100);
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(timeouts.pending(), 0u);
}

TEST(TimeoutsTest, OwnerGoneMeansNoCall) {
    Timeouts timeouts;
    int calls = 0;
    {
        auto token = timeouts.set(1, [&] { ++calls; });
    }
    timeouts.advance(5);
    EXPECT_EQ(calls, 0);
}

TEST(TimeoutsTest, TimeoutSetFromACallbackWaitsForTheNextAdvance) {
    Timeouts timeouts;
    std::vector<std::string> log;
    Token inner;
    auto outer = timeouts.set(1, [&] {
        log.push_back("outer");
        // Although its delay is 0, it waits for the next advance. Otherwise a callback that keeps
        // setting zero timeouts could hold one advance forever.
        inner = timeouts.set(0, [&] { log.push_back("inner"); });
    });
    timeouts.advance(1);
    EXPECT_EQ(log, (std::vector<std::string>{"outer"}));
    timeouts.advance(0);
    EXPECT_EQ(log, (std::vector<std::string>{"outer", "inner"}));
}

TEST(TimeoutsTest, CallbackMayCancelAnother) {
    Timeouts timeouts;
    int calls = 0;
    Token second;
    // The second token is still empty here; it is captured by reference and filled below. Both are
    // due together, and the earlier registration runs first.
    auto first = timeouts.set(1, [&] { second.reset(); });
    second = timeouts.set(1, [&] { ++calls; });
    timeouts.advance(2);
    EXPECT_EQ(calls, 0);
}

struct Target : TweenTarget {
    // Indexed by the numeric value of TweenProperty, so every property used must lie between 0 and
    // 5.
    double values[6] = {0, 0, 1, 1, 1, 0};
    double tweenValue(TweenProperty p) const override { return values[static_cast<int>(p)]; }
    void setTweenValue(TweenProperty p, double v) override { values[static_cast<int>(p)] = v; }
};

struct TweenCase {
    Transition transition;
    double midExpected; // x at half time, from 0 to 100
};

class TweenEndValues : public testing::TestWithParam<TweenCase> {};

// Runs once per transition. The advances reach 100, 150 and then 220 ms of a 200 ms tween: half
// way, not yet complete, and past the end.
TEST_P(TweenEndValues, ReachExactEndValuesAndCompleteOnce) {
    Juggler juggler;
    auto target = std::make_shared<Target>();
    int completed = 0;
    juggler.tween(
        target, {.durationMs = 200,
                 .to = {{TweenProperty::x, 100}, {TweenProperty::alpha, 0.25}, {TweenProperty::rotation, 3}},
                 .transition = GetParam().transition,
                 .onComplete = [&] { ++completed; }});
    juggler.advanceTime(100);
    EXPECT_NEAR(target->tweenValue(TweenProperty::x), GetParam().midExpected, 1e-9);
    juggler.advanceTime(50);
    EXPECT_EQ(completed, 0);
    juggler.advanceTime(70); // past the end: clamped to the end values
    // Compared exactly, not with a tolerance: the final step must store the requested value
    // itself, free of rounding from the curve.
    EXPECT_EQ(target->tweenValue(TweenProperty::x), 100);
    EXPECT_EQ(target->tweenValue(TweenProperty::alpha), 0.25);
    EXPECT_EQ(target->tweenValue(TweenProperty::rotation), 3);
    // A further advance shows that the completion callback is not repeated.
    juggler.advanceTime(100);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(juggler.containsTweens(target.get()));
}

// At half time easeIn gives 0.5 cubed, or 12.5 of 100, and easeOut its mirror, 87.5. The other two
// pass through the middle.
INSTANTIATE_TEST_SUITE_P(Transitions, TweenEndValues,
                         testing::Values(TweenCase{Transition::linear, 50},
                                         TweenCase{Transition::easeOut, 87.5},
                                         TweenCase{Transition::easeIn, 12.5},
                                         TweenCase{Transition::easeInOut, 50}));

TEST(JugglerTest, DelayReadsStartValuesWhenItEnds) {
    Juggler juggler;
    auto target = std::make_shared<Target>();
    juggler.tween(target, {.durationMs = 100, .to = {{TweenProperty::y, 10}}, .delayMs = 50});
    juggler.advanceTime(40);
    target->setTweenValue(TweenProperty::y, 4);
    juggler.advanceTime(10); // delay over, starts from 4
    juggler.advanceTime(50);
    // Half of the 100 ms has passed since the delay ended: 4 + (10 - 4) / 2 = 7. A start value
    // read when the tween was created would miss the 4.
    EXPECT_NEAR(target->tweenValue(TweenProperty::y), 7, 1e-9);
}

TEST(JugglerTest, TweenOfADestroyedTargetNeverCallsBack) {
    Juggler juggler;
    auto target = std::make_shared<Target>();
    bool completed = false;
    juggler.tween(target,
                  {.durationMs = 10, .to = {{TweenProperty::x, 5}}, .onComplete = [&] { completed = true; }});
    // Drops the last owner. The juggler must not keep the target alive, or the tween would run on
    // and complete.
    target.reset();
    juggler.advanceTime(100);
    EXPECT_FALSE(completed);
}

TEST(JugglerTest, RemoveTweensStopsInPlace) {
    Juggler juggler;
    auto target = std::make_shared<Target>();
    bool completed = false;
    juggler.tween(target, {.durationMs = 100, .to = {{TweenProperty::x, 100}}, .onComplete = [&] {
                               completed = true;
                           }});
    juggler.advanceTime(30);
    // The value stays where 30 of 100 ms left it: removal neither jumps to the end nor calls
    // onComplete.
    juggler.removeTweens(target.get());
    juggler.advanceTime(100);
    EXPECT_NEAR(target->tweenValue(TweenProperty::x), 30, 1e-9);
    EXPECT_FALSE(completed);
}

TEST(JugglerTest, DelayedCallsRunOnceAndDieWithTheirToken) {
    Juggler juggler;
    int kept = 0, dropped = 0;
    auto token = juggler.delayCall(300, [&] { ++kept; });
    {
        auto gone = juggler.delayCall(100, [&] { ++dropped; });
    }
    juggler.advanceTime(299);
    EXPECT_EQ(kept, 0);
    // Reaches exactly 300 ms, which is enough to fire; the long advance after it shows the call
    // does not repeat.
    juggler.advanceTime(1);
    juggler.advanceTime(1000);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
}

TEST(JugglerTest, CompletionMayStartANewTween) {
    Juggler juggler;
    auto target = std::make_shared<Target>();
    juggler.tween(target, {.durationMs = 10, .to = {{TweenProperty::x, 10}}, .onComplete = [&] {
                               // Adds a tween while the juggler is still inside advanceTime, so
                               // its list changes during the walk. The new tween gets no share of
                               // the current step, which is why x still reads 10 afterwards.
                               juggler.tween(target, {.durationMs = 10, .to = {{TweenProperty::x, 0}}});
                           }});
    juggler.advanceTime(10);
    EXPECT_EQ(target->tweenValue(TweenProperty::x), 10);
    juggler.advanceTime(10);
    EXPECT_EQ(target->tweenValue(TweenProperty::x), 0);
}

TEST(TransitionTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    // Includes easeOutBack, which overshoots on its way but must still settle at 1. The tolerance
    // allows for rounding in the curve formulas.
    for (Transition t : {Transition::linear, Transition::easeIn, Transition::easeOut, Transition::easeInOut,
                         Transition::easeOutBack}) {
        EXPECT_NEAR(applyTransition(t, 0), 0, 1e-12);
        EXPECT_NEAR(applyTransition(t, 1), 1, 1e-12);
    }
}

} // namespace
} // namespace engine
