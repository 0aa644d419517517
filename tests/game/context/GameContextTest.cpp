/*
 * Checks that game states belong to nested scopes: a new scope starts from default values and the
 * outer ones return when it ends. Destructors that log to a shared list show the order of
 * teardown, and a last test covers a hook called before anything is installed.
 */
#include "game/GameContext.h"
#include "engine/core/Hook.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Null except while the teardown test runs, so the destructors test it before they log.
std::vector<std::string>* events = nullptr;

struct Counter {
    int value = 0;
};

struct Second {
    ~Second() {
        if (events) events->push_back("second");
    }
};

// Reaches for another state while it is destroyed, as a manager's teardown may.
struct First {
    ~First() {
        if (events) events->push_back("first");
        // The test has not created a Counter by then, so this call makes one in the middle of the
        // teardown.
        GameContext::state<Counter>().value = 99;
    }
};

} // namespace

TEST(GameContextTest, ScopeStartsFreshAndRestoresThePreviousState) {
    GameContext::Scope outer;
    GameContext::state<Counter>().value = 3;
    {
        GameContext::Scope inner;
        EXPECT_EQ(GameContext::state<Counter>().value, 0);
        GameContext::state<Counter>().value = 7;
    }
    EXPECT_EQ(GameContext::state<Counter>().value, 3);
}

TEST(GameContextTest, StatesGoNewestFirstAndOnesRevivedInTeardownGoToo) {
    std::vector<std::string> log;
    events = &log;
    {
        GameContext::Scope scope;
        // First is created before Second, so newest first logs "second" and then "first".
        GameContext::state<First>();
        GameContext::state<Second>();
    }
    // Reset before log goes out of scope, or the pointer would dangle.
    events = nullptr;
    EXPECT_EQ(log, (std::vector<std::string>{"second", "first"}));
    GameContext::Scope after;
    // A revived Counter that outlived its scope would show 99 here.
    EXPECT_EQ(GameContext::state<Counter>().value, 0);
}

TEST(GameContextTest, UninstalledHookFailsLoudlyAndAnswersDefault) {
    std::vector<std::string> failures;
    auto caught = engine::catchVerifyFailures([&](const std::string& m) { failures.push_back(m); });
    engine::Hook<int(int)> level("userLevel");
    EXPECT_EQ(level(4), 0);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("userLevel"), std::string::npos);
    level.install([](int x) { return x * 2; });
    EXPECT_EQ(level(4), 8);
    // Still one failure: the call after install added none.
    EXPECT_EQ(failures.size(), 1u);
}
