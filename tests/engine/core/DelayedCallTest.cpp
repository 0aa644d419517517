/*
 * Checks that delayed calls fire on the right frame, can be cancelled by one another, and stay
 * inside the FrameServices they were set on. A table of two adapters lets the same cases run
 * against the timeouts and the juggler. The last test nests scopes to show that the current
 * services and the monotonic clock are replaced together and restored on exit.
 */
#include "engine/core/FrameServices.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// The two ways to delay a call share one queue; each case runs against both.
struct Way {
    const char* name;
    // Returns the token that keeps the call alive; a caller that drops it cancels the call.
    std::function<Token(FrameServices&, double, std::function<void()>)> delay;
    std::function<void(FrameServices&, double)> advance;
};

const Way ways[] = {
    {"timeouts",
     [](FrameServices& s, double ms, std::function<void()> fn) {
         return s.timeouts().set(ms, std::move(fn));
     },
     [](FrameServices& s, double ms) { s.timeouts().advance(ms); }},
    {"juggler",
     [](FrameServices& s, double ms, std::function<void()> fn) {
         return s.juggler().delayCall(ms, std::move(fn));
     },
     [](FrameServices& s, double ms) { s.juggler().advanceTime(ms); }},
};

TEST(DelayedCallTest, ACallCancelledByAnotherInTheSameAdvanceNeverRuns) {
    for (const Way& way : ways) {
        FrameServices services;
        std::vector<std::string> log;
        Token second;
        Token first = way.delay(services, 10, [&] {
            log.push_back("first");
            // Both calls are due in this advance, so the second is cancelled after it came due but
            // before its turn. The extra advance below shows it was not merely postponed.
            second.reset();
        });
        second = way.delay(services, 10, [&] { log.push_back("second"); });
        way.advance(services, 20);
        way.advance(services, 20);
        EXPECT_EQ(log, std::vector<std::string>{"first"}) << way.name;
    }
}

TEST(DelayedCallTest, FiresOnTheFrameThatReachesItsDelay) {
    // Several frame sums, such as 3 x 0.1 against 0.3, are inexact in floating point, and a call
    // must not slip a frame for that. A zero delay still waits for the first advance.
    const struct {
        double delayMs;
        double frameMs;
        int frame;
    } cases[] = {{50, 1000.0 / 60, 3}, {100, 1000.0 / 60, 6}, {17, 17, 1}, {0.3, 0.1, 3}, {0, 16, 1}};
    for (const Way& way : ways)
        for (const auto& c : cases) {
            FrameServices services;
            int firedAt = 0;
            // The callback cannot know the frame number, so it leaves -1 and the loop replaces it
            // with the current frame.
            Token call = way.delay(services, c.delayMs, [&] { firedAt = -1; });
            // Runs one frame past the expected one, so a late call shows as a wrong number and a
            // missing one as 0.
            for (int frame = 1; frame <= c.frame + 1 && firedAt == 0; ++frame) {
                way.advance(services, c.frameMs);
                if (firedAt == -1) firedAt = frame;
            }
            EXPECT_EQ(firedAt, c.frame) << way.name << " delay " << c.delayMs << " frames of " << c.frameMs;
        }
}

TEST(FrameServicesTest, AScopeSwapsInFreshServicesAndAManualClock) {
    FrameServices& outer = FrameServices::current();
    bool outerFired = false;
    // Set on the outer services with no delay, so any advance that reached them would fire it. The
    // advance inside the scope must not.
    Token kept = Timeouts::shared().set(0, [&] { outerFired = true; });
    {
        FrameServices::Scope scope(500);
        EXPECT_EQ(&FrameServices::current(), &scope.services());
        EXPECT_EQ(&Timeouts::shared(), &scope.services().timeouts());
        EXPECT_EQ(&Juggler::shared(), &scope.services().juggler());
        EXPECT_EQ(Timeouts::shared().pending(), 0u);
        EXPECT_EQ(monotonicClock().nowMs(), 500);
        scope.clock().advance(20);
        EXPECT_EQ(monotonicClock().nowMs(), 520);
        {
            FrameServices::Scope inner;
            EXPECT_EQ(monotonicClock().nowMs(), 0);
        }
        EXPECT_EQ(monotonicClock().nowMs(), 520);
        Timeouts::shared().advance(10);
    }
    EXPECT_EQ(&FrameServices::current(), &outer);
    EXPECT_EQ(dynamic_cast<ManualClock*>(&monotonicClock()), nullptr); // the real clock again
    EXPECT_FALSE(outerFired);
    Timeouts::shared().advance(0);
    EXPECT_TRUE(outerFired);
}

} // namespace
} // namespace engine
