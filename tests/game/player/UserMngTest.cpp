/*
 * Signs a player in from a positional array, feeds it [code, value] changes through
 * UserMng::update and checks the record, the notices and the redraws. An accepted change writes
 * its field at once and adds its code to updateFlags; UserMng::render later advances the vigour
 * clock, turns the pending codes into redraws and empties the list. The fixture's calls and gains
 * collect what reached the screens, and tests move the clock by hand through now.
 */
#include "PlayerFixture.h"

#include "game/common/items/Vip.h"
#include "game/manager/JJCMng.h"
#include "game/net/DebugMng.h"

TEST_F(PlayerTest, SignInArrayFillsTheRecord) {
    // The record holds 50 vigour against a limit of 40, so signing in cuts it to 40. A full bar
    // awaits no point, hence -1 instead of NOW + 1000.
    auto user = signIn(userArray(50, 40, NOW + 1000, 12, 150, "50001_2_1"));
    EXPECT_EQ(user->name, "晨风");
    EXPECT_EQ(user->curVigour, 40);
    EXPECT_EQ(user->nextVigourTime, -1); // found full when the record was set
    EXPECT_EQ(user->nextExp, ConfigMng::userExps()[12]);
    EXPECT_EQ(user->vip->level, 2);
    EXPECT_EQ(user->numHeros, 5);
    EXPECT_EQ(user->inPlace, "50001_2_1");
    EXPECT_EQ(user->maxPocketNum(), 24 + 12 + user->vip->extraPocketNum);
    EXPECT_EQ(user->leftJJCChallengeNum(), 7);
    EXPECT_EQ(user->curRobGraveTime, -1);
    EXPECT_EQ(ConfigMng::userLevel()(), 12);
}

TEST_F(PlayerTest, EveryUpdateCodeWritesItsField) {
    auto user = signIn();
    struct Case {
        int code;
        nlohmann::json value;
        std::function<double(const User&)> field;
        double expected;
    };
    // The rows act on one user in turn, so a later row sees what earlier ones wrote. Code 3 takes
    // a pair, the points and the time of the next one. Codes 1, 2, 13 and 26 do more than write a
    // field and have their own tests below.
    const Case cases[] = {
        {6, 77, [](const User& u) { return u.curExp; }, 77},
        {7, 13, [](const User& u) { return u.level(); }, 13},
        {9, 1, [](const User& u) { return u.strength; }, 1},
        {10, 2, [](const User& u) { return u.intelligence; }, 2},
        {11, 3, [](const User& u) { return u.agility; }, 3},
        {12, 4, [](const User& u) { return u.nimbly; }, 4},
        {14, 5, [](const User& u) { return u.buySilverNum; }, 5},
        {15, 6, [](const User& u) { return u.buyPocketNum; }, 6},
        {16, 7, [](const User& u) { return u.buyVigourNum; }, 7},
        {17, 8, [](const User& u) { return u.freeLotteryNum; }, 8},
        {18, 9, [](const User& u) { return u.freeBarathrumNum; }, 9},
        {19, 10, [](const User& u) { return u.lotteryNum; }, 10},
        {20, 11, [](const User& u) { return u.barathrumNum; }, 11},
        {21, 12, [](const User& u) { return u.freeSpcialCopyNum; }, 12},
        {22, 13, [](const User& u) { return u.specialCopyNum; }, 13},
        {23, 3, [](const User& u) { return u.baraLevel; }, 3},
        {24, 1, [](const User& u) { return u.isLastCopyPassed; }, 1},
        {25, 15, [](const User& u) { return u.JJCRank; }, 15},
        {27, 4, [](const User& u) { return u.JJCNum; }, 4},
        {28, 5, [](const User& u) { return u.buyJJCNum; }, 5},
        {29, 1, [](const User& u) { return u.isJJCRewardGotten; }, 1},
        {30, 9, [](const User& u) { return u.lastJJCRank; }, 9},
        {31, 123.5, [](const User& u) { return u.curRobGraveTime; }, 123.5},
        {32, 2, [](const User& u) { return u.goldStopRobGraveCount; }, 2},
        {3, nlohmann::json::array({20, NOW + 5000.0}), [](const User& u) { return u.curVigour; }, 20},
        {4, 120, [](const User& u) { return u.totalVigour; }, 120},
        {8, 2000, [](const User& u) { return u.vip->level; }, 6},
    };
    for (const auto& c : cases) {
        UserMng::update({c.code, c.value});
        EXPECT_EQ(c.field(*user), c.expected) << c.code;
    }
    EXPECT_EQ(user->numHeros, 6);
    EXPECT_EQ(ConfigMng::userLastCopyPassed()(), 1);
    // Codes 0, 5 and 99 write none of the fields checked here but are flagged all the same.
    // Nothing renders in between, so the list holds the 27 rows plus these three.
    UserMng::update({0, 5});
    UserMng::update({5, 5});
    UserMng::update({99, 5});
    EXPECT_EQ(UserMng::updateFlags().size(), std::size(cases) + 3);
    EXPECT_EQ(UserMng::updateFlags().back(), 99);
}

// A change whose value is missing or of the wrong kind is skipped and logged; stored, it would make
// a field NaN (the vigour clock would stop, its countdown stuck at 00:00).
TEST_F(PlayerTest, AChangeWithoutAUsableValueIsSkipped) {
    std::vector<std::string> logged;
    DebugMng::sink() = [&](const std::string& msg, const std::string&, int level) {
        if (level == DebugMng::ERROR) logged.push_back(msg);
    };
    auto user = signIn(userArray(50, 100, NOW + 130000.0));
    user->silver = 500;
    user->gold = 380;
    user->curRobGraveTime = -1;
    // A refused row must log exactly one error and leave no flag. {13} is refused because its
    // value is absent, while {13, nullptr} further down is a valid move to the hub, so a missing
    // value and a null one must stay distinct for that code.
    const nlohmann::json bad[] = {
        {1, "900"},
        {2},
        {2, nullptr},
        {3, nlohmann::json::array({40, nullptr})},
        {3, nlohmann::json::array({40})},
        {3, 40},
        {4, true},
        {6, nlohmann::json::array({7})},
        {7, "13"},
        {7, 12.5}, // a fraction is no level, nor cut to one
        {9, 3e9},  // beyond 32 bits
        {3, nlohmann::json::array({40.5, NOW})},
        {2.5, 900},
        {13, 5},
        {13},
        {31, nullptr},
        {"2", 900},
        {nullptr, 900},
    };
    for (const auto& change : bad) {
        logged.clear();
        UserMng::update(change);
        EXPECT_EQ(logged.size(), 1u) << change.dump();
    }
    EXPECT_EQ(user->silver, 500);
    EXPECT_EQ(user->gold, 380);
    EXPECT_EQ(user->curVigour, 50);
    EXPECT_EQ(user->totalVigour, 100);
    EXPECT_EQ(user->nextVigourTime, NOW + 130000.0);
    EXPECT_EQ(user->curExp, userArray()[6].get<double>());
    EXPECT_EQ(user->level(), 12);
    EXPECT_EQ(user->inPlace, "");
    EXPECT_EQ(user->curRobGraveTime, -1);
    EXPECT_TRUE(UserMng::updateFlags().empty());
    EXPECT_TRUE(calls.empty());
    // The clock runs on: five minutes later the point has come and the next one counts down.
    now += 300000;
    UserMng::render();
    // The point due at NOW + 130000 is 170 seconds past, so one is added and the next falls at NOW
    // + 430000, which is 130 seconds ahead of the moved clock.
    EXPECT_EQ(user->curVigour, 51);
    EXPECT_EQ(user->nextMin + ":" + user->nextSec, "02:10");
    // A null place is the hub, as the empty one.
    UserMng::update({13, nullptr});
    EXPECT_EQ(calls.back(), "showHub");
    // A whole number written as a real is that number.
    UserMng::update({7, 13.0});
    EXPECT_EQ(user->level(), 13);
}

TEST_F(PlayerTest, CurrencyGainsShowTheirNotices) {
    auto user = signIn();
    // With the hub hidden a gain is stored without a notice. The next one is measured from the
    // stored 60000, so 60500.7 tells 500, the fraction dropped.
    hubShown = false;
    UserMng::update({1, 60000});
    EXPECT_EQ(user->silver, 60000);
    EXPECT_TRUE(gains.empty());
    hubShown = true;
    UserMng::update({1, 60500.7});
    UserMng::update({1, 100}); // a loss shows nothing
    // The screens that read the silver hear of the told gain only.
    EXPECT_EQ(calls, std::vector<std::string>{"silver gained"});
    UserMng::update({2, 400});
    // The switch silences the notice, not the change: honour still becomes 400, so the later rise
    // to 450 tells 50. It is shared state and has to be put back before that second change.
    JJCMng::cancleHonour() = true;
    UserMng::update({26, 400});
    JJCMng::cancleHonour() = false;
    UserMng::update({26, 450});
    EXPECT_EQ(gains, (std::vector<Gain>{{"银子", 1, 500}, {"金子", 5, 20}, {"荣誉", 4, 50}}));
    EXPECT_EQ(user->silver, 100);
    EXPECT_EQ(user->honour, 450);
}

TEST_F(PlayerTest, PlaceSendsThePlayerToTheHubOrTheBattle) {
    signIn();
    UserMng::update({13, "50001_2_1"});
    UserMng::update({13, ""});
    EXPECT_EQ(calls, (std::vector<std::string>{"showBattle 50001_2_1", "showHub"}));
}

// There is no signIn here, so the managers have no player to write to: an early change must leave
// no flag, notice, redraw or item behind.
TEST_F(PlayerTest, NothingChangesBeforeSignIn) {
    UserMng::update({1, 500});
    UserMng::render();
    UserMng::updateVigour();
    UserMng::changePlace();
    HeroMng::update({1, {{10001, 1, 1, 0, 1}}});
    PropMng::update({1, {{30101, 1, 0, -1}}});
    BoxMng::update({1, {{140001, 1}}});
    AwardsMng::update({1, {{90000, 1, 1}}});
    CopyMng::update({1, {{50001, 1, 0}}});
    EXPECT_TRUE(UserMng::updateFlags().empty());
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(gains.empty());
    EXPECT_FALSE(HeroMng::getHeroById(1));
    EXPECT_FALSE(ConfigMng::userLevel()());
}

TEST_F(PlayerTest, VigourRegeneratesOnTheServerClock) {
    struct Case {
        int cur, total;
        double next;
        int vigour;
        double nextAfter;
        const char* countdown;
    };
    // A point comes every 300000 ms, counted from the stored time and not from the present. In the
    // first row the points due 12, 7 and 2 minutes ago make 98 + 3 = 101, held at 100, and the
    // time becomes -1. In the last row one point was due a minute ago, so the next is four minutes
    // away.
    const Case cases[] = {
        {98, 100, NOW - 12 * 60000.0, 100, -1, "00:00"},
        {50, 100, NOW + 130000.0, 50, NOW + 130000.0, "02:10"},
        {50, 100, NOW + 300000.0, 50, NOW + 300000.0, "05:00"}, // five minutes left, not 00:00
        {50, 100, NOW, 51, NOW + 300000.0, "05:00"},            // a point is due just now
        {50, 100, NOW - 60000.0, 51, NOW + 240000.0, "04:00"},
    };
    for (const auto& c : cases) {
        calls.clear();
        auto user = signIn(userArray(c.cur, c.total, c.next));
        EXPECT_EQ(user->curVigour, c.vigour) << c.countdown;
        EXPECT_EQ(user->nextVigourTime, c.nextAfter) << c.countdown;
        EXPECT_EQ(user->nextMin + ":" + user->nextSec, c.countdown);
        EXPECT_TRUE(calls.empty()); // setting the record redraws nothing
    }
    // Five minutes on, the tick brings the next point and redraws the countdown.
    now += 300000;
    UserMng::render();
    // The user of the last row had 51 and a point due at NOW + 240000. The tick at NOW + 300000
    // grants it, and the next, at NOW + 540000, is 240 seconds away.
    EXPECT_EQ(UserMng::bindUser()->curVigour, 52);
    EXPECT_EQ(calls, (std::vector<std::string>{"vigour 52/100", "vigour time 04:00"}));
}

// A full bar has no running time (-1), so a higher limit must start one, a whole interval from the
// present. updateVigour then brings the countdown text into line with it.
TEST_F(PlayerTest, RaisingTheLimitWhileFullRestartsTheCountdown) {
    auto user = signIn(userArray(100, 100, -1));
    UserMng::update({4, 110});
    EXPECT_EQ(user->nextVigourTime, NOW + 300000.0);
    UserMng::updateVigour(false);
    EXPECT_EQ(user->nextMin + user->nextSec, "0500");
}

TEST_F(PlayerTest, TickRedrawsTheHubOncePerBatch) {
    signIn(userArray(100, 100, -1));
    struct Case {
        std::vector<int> codes;
        std::vector<std::string> redraws;
    };
    // Codes are folded by what they redraw: 1, 2 and 6 together cause one redraw of the numbers.
    // Codes 9 and 27 redraw nothing here, yet their flags are emptied too.
    const Case cases[] = {
        {{1, 2, 6}, {"numbers"}},
        {{7}, {"numbers"}},
        {{8}, {"numbers", "rewards"}},
        {{14}, {"numbers", "silver purchases"}},
        {{3}, {"vigour 100/100"}},
        // A raised limit restarts the regeneration, which the same tick finds full again.
        {{4}, {"vigour 100/100", "vigour 100/100", "vigour time 00:00"}},
        {{9, 27}, {}},
    };
    for (const auto& c : cases) {
        for (int code : c.codes)
            UserMng::update({code, code == 3 ? nlohmann::json::array({100, -1}) : nlohmann::json(100)});
        // Dropping the calls made while the changes were applied leaves only those of render to
        // compare.
        calls.clear();
        UserMng::render();
        EXPECT_EQ(calls, c.redraws) << c.codes[0];
        EXPECT_TRUE(UserMng::updateFlags().empty());
    }
}

TEST_F(PlayerTest, TheChosenServerScopesStorage) {
    EXPECT_FALSE(ShareMng::curServerIndex()());
    UserMng::curServer(ServerVO{7, "星辰", "127.0.0.1", 80, 1});
    EXPECT_EQ(ShareMng::curServerIndex()(), 7);
}
