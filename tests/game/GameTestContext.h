#pragma once

#include "engine/core/FrameServices.h"
#include "game/GameContext.h"

#include <gtest/gtest.h>

// Everything a game test may touch starts empty and goes with the test: managers, single screen
// instances, timers, hooks and stores, and the engine's timeouts, delayed calls and tweens on a
// manual clock. The one place that opens what a test resets.
class GameTestContext {
public:
    explicit GameTestContext(double startMs = 0) : services_(startMs) {}
    // On the clock that runs now, for tests that drive a real app loop.
    explicit GameTestContext(engine::FrameServices::RealTime real) : services_(real) {}
    GameContext& context() { return scope_.context(); }
    // The manual clock (not used by a real-time context).
    engine::ManualClock& clock() { return services_.clock(); }

private:
    engine::FrameServices::Scope services_;
    GameContext::Scope scope_;
};

// A fixture whose test runs in its own game context.
class GameTest : public ::testing::Test {
protected:
    GameTestContext gameContext;
};
