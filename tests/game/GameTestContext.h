#pragma once

#include "game/GameContext.h"

#include <gtest/gtest.h>

// Everything a game test may touch starts empty and goes with the test: managers, single screen
// instances, timers, hooks and stores. The one place that opens what a test resets.
class GameTestContext {
public:
    GameContext& context() { return scope_.context(); }

private:
    GameContext::Scope scope_;
};

// A fixture whose test runs in its own game context.
class GameTest : public ::testing::Test {
protected:
    GameTestContext gameContext;
};
