/*
 * Gives the player tests a signed-in world without a server or real screens. SetUp installs a
 * clock that reads the member now, loads the sample items, starts the managers and connects their
 * signals to handlers that write into calls and gains. A test then signs a user in, acts on the
 * managers, and compares the two lists or the collections. Moving now moves the time for the code
 * under test.
 */
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "game/GameTestContext.h"
#include "game/SampleItems.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/CopyMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/Notices.h"
#include "game/manager/PropMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/net/NetMng.h"
#include "game/net/ServerTimeMng.h"

// The defaulted comparison lets a test check a whole vector of gains with one EXPECT_EQ.
struct Gain {
    std::string name;
    int quality;
    int count;
    bool operator==(const Gain&) const = default;
};

// The sample item configuration, the managers bound as at start-up, a fixed wall clock and
// screens that record what they are asked.
class PlayerTest : public ::testing::Test {
protected:
    static constexpr std::int64_t NOW = 1700000000000;

    void SetUp() override {
        // The clock goes in first, so anything that reads the time during the set-up gets NOW.
        engine::setWallClock([this] { return now; });
        ServerTimeMng::init();
        if (sampleItems) loadSampleItemConfig();
        UserMng::init();
        HeroMng::init();
        PropMng::init();
        BoxMng::init();
        CopyMng::init();
        AwardsMng::init();
        ScreenLinks& links = ScreenLinks::get();
        // Reads the member at the time of the call, so a test can hide the hub later by clearing
        // hubShown.
        links.hubShown = [this] { return hubShown; };
        links.hubExists = [] { return true; };
        links.showHub = [this] { calls.push_back("showHub"); };
        links.showBattle = [this](const std::string& place) { calls.push_back("showBattle " + place); };
        UserMng::Signals& user = UserMng::signals();
        tokens.push_back(user.numbersChanged.connect([this] { calls.push_back("numbers"); }));
        tokens.push_back(user.vigourChanged.connect([this](int cur, int total) {
            calls.push_back("vigour " + std::to_string(cur) + "/" + std::to_string(total));
        }));
        tokens.push_back(user.vigourTimeChanged.connect([this](const std::string& m, const std::string& s) {
            calls.push_back("vigour time " + m + ":" + s);
        }));
        tokens.push_back(user.rewardsChanged.connect([this] { calls.push_back("rewards"); }));
        tokens.push_back(
            user.silverPurchasesChanged.connect([this] { calls.push_back("silver purchases"); }));
        tokens.push_back(user.silverGained.connect([this] { calls.push_back("silver gained"); }));
        tokens.push_back(
            Notices::signals().gained.connect([this](const std::string& name, int quality, int count) {
                gains.push_back({name, quality, count});
            }));
        tokens.push_back(Notices::signals().told.connect(
            [this](const std::string& text) { calls.push_back("notice " + text); }));
    }
    // The clock is global and its function holds a pointer to this fixture. It has to be dropped
    // before the fixture is destroyed.
    void TearDown() override { engine::setWallClock(nullptr); }

    // A user array with the given vigour fields; everything else plain.
    static nlohmann::json userArray(int cur = 50, int total = 100, double next = NOW + 150000, int level = 12,
                                    int vipNum = 150, std::string place = "") {
        // The pairs are an index in the user array and the value to put there, laid over the
        // sample player. By default the next vigour point is 150000 ms away, which is two and a
        // half minutes.
        return samplePlayer(NOW, {{3, cur}, {4, total}, {5, next}, {7, level}, {8, vipNum}, {13, place}});
    }
    // Returns what the manager has bound, so a test changes the same user that the rules read.
    std::shared_ptr<User> signIn(const nlohmann::json& array = userArray()) {
        UserMng::bindUser(std::make_shared<User>(array));
        return UserMng::bindUser();
    }

    GameTestContext gameContext;
    // Off: the item configuration is left for the test to build.
    bool sampleItems = true;
    std::int64_t now = NOW;
    bool hubShown = true;
    std::vector<std::string> calls;
    std::vector<Gain> gains;
    // Members are destroyed in reverse order, so being last lets the tokens go while calls and
    // gains, which the handlers write to, still exist.
    std::vector<engine::Token> tokens;
};
