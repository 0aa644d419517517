/*
 * Drives JJCMng through the shared ArenaTest fixture: a test plants stored data or calls a manager
 * method, sends the queued request with flush, feeds a reply with answerLast, and then reads the
 * lists shown, the stored copy and the user's state. Requests are told apart by the number that
 * leads each body, such as 29 for the challenge list or 35 for a replay. Time is the fixture's
 * clock, so tests can stand exactly on a cache limit. The replay tests add a BoutCtrl without a
 * screen and compare the traces of two plays of one fight.
 */
#include "ArenaFixture.h"

#include "game/common/items/Prop.h"
#include "game/common/items/Scene.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BattleViews.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/net/DebugMng.h"

namespace {

using nlohmann::json;

// A challenge list payload: the entries, then the total. Three good entries stand out of order
// among a null, a string and an entry whose id 1e12 does not fit an int. Read correctly it gives
// the ranks 1490, 1500, 1510 and a total of 4000.
json rankPayload() {
    return json::array({json::array({entry(12, "苍岚", 1500), nullptr, entry(11, "赤焰", 1490), "bad",
                                     json::array({1e12, "大数", 1, 1, 1}), entry(13, "青锋", 1510)}),
                        4000});
}

TEST_F(ArenaTest, ChallengeListFromTheServerIsSortedStoredWholeAndSkipsBadEntries) {
    JJCMng::getJJCRank();
    flush();
    ASSERT_EQ(count(29), 1);
    ASSERT_FALSE(bodies().empty());
    EXPECT_EQ(bodies().back(), json::array({29, "player-1"}));
    answerLast(answer(numbered(28, rankPayload())));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(ranks(shown.back()), (std::vector<int>{1490, 1500, 1510}));
    EXPECT_TRUE(totals.back());
    EXPECT_EQ(JJCMng::totalNum(), 4000);
    const json stored = *ShareMng::getGeneral("jjcRank");
    // The stored form is the user's rank, the server time, then the payload as it came, with its
    // bad entries and its order. Filtering and sorting happen on reading, so a stored copy goes
    // through the same checks as a reply.
    EXPECT_EQ(stored, json::array({1520, ServerTimeMng::getTime(), rankPayload()}));
}

TEST_F(ArenaTest, ChallengeListFreshnessTable) {
    struct Case {
        const char* what;
        json stored;
        bool fetched;
    };
    const json payload = rankPayload();
    // A copy is fresh when its rank equals the user's 1520 and its age is at least 0 and under
    // 60000 ms: 59999 passes, 60000 does not, and a time 1000 ms ahead gives a negative age and is
    // refused. Malformed copies must lead to a request, not to an error.
    const Case cases[] = {
        {"same rank 30 s ago", json::array({1520, NOW - 30000, payload}), false},
        {"same rank 59.999 s ago", json::array({1520, NOW - 59999, payload}), false},
        {"same rank just now", json::array({1520, NOW, payload}), false},
        {"same rank 60 s ago", json::array({1520, NOW - 60000, payload}), true},
        {"rank changed", json::array({1519, NOW - 30000, payload}), true},
        {"stored in the future", json::array({1520, NOW + 1000, payload}), true},
        {"rank not a number", json::array({"1520", NOW - 1000, payload}), true},
        {"time out of range", json::array({1520, "soon", payload}), true},
        {"payload no list", json::array({1520, NOW - 1000, "x"}), true},
        {"too short", json::array({1520, NOW - 1000}), true},
        {"no list", json("jjc"), true},
    };
    for (const Case& c : cases) {
        // Requests add up over the cases, so each case checks the difference.
        const int before = count(29);
        shown.clear();
        // Signing in again empties the list held in memory. Otherwise a later case could be served
        // from there and its stored copy would go unread.
        signInAgain();
        ShareMng::setGeneral("jjcRank", c.stored);
        JJCMng::getJJCRank();
        flush();
        EXPECT_EQ(count(29) - before, c.fetched ? 1 : 0) << c.what;
        if (c.fetched) answerLast(json::array());
        if (!c.fetched) {
            // Rebuilt from the stored copy, which is written back whole with the time of now.
            ASSERT_EQ(shown.size(), 1u) << c.what;
            EXPECT_EQ(ranks(shown.back()), (std::vector<int>{1490, 1500, 1510})) << c.what;
            EXPECT_EQ(*ShareMng::getGeneral("jjcRank"), json::array({1520, NOW, payload})) << c.what;
        }
    }
}

TEST_F(ArenaTest, ChallengeListHeldInMemoryIsShownWithoutARequest) {
    // Fills memory directly, so the list is 30 s old at the call below and no reply is involved.
    JJCMng::setJJCRank(rankPayload());
    advance(30000);
    forget();
    JJCMng::getJJCRank();
    flush();
    EXPECT_EQ(count(29), 0);
    EXPECT_EQ(ranks(shown.back()), (std::vector<int>{1490, 1500, 1510}));
    // Field 25 is the user's own rank. Moving it from 1520 to 1400 makes the held list stale at
    // once, although its minute has not run out.
    UserMng::update({25, 1400});
    JJCMng::getJJCRank();
    flush();
    EXPECT_EQ(count(29), 1);
}

TEST_F(ArenaTest, HeroRankingAcrossDaysYearsAndTheSettlement) {
    // NOW is 2023-11-14 22:13:20 on the server clock (no local offset).
    const json payload = json::array({json::array(
        {json::array({5, "一", 150, 50}), nullptr, json::array({6, "三", 0, 48}), json::array({"bad"})})});
    struct Case {
        const char* what;
        double at;
        json stored;
        bool fetched;
    };
    const double day = 86400000;
    // 6400 s after NOW, which is 1 h 46 min 40 s past 22:13:20.
    const double midnight = 1700006400000; // 2023-11-15 00:00
    // A stored ranking is month, day, payload and year, with the month counted from 0, so 10 is
    // November. The whole date must match. In the first ten minutes of a day even a copy of that
    // day is fetched again: 599000 ms after midnight is 00:09:59 and asks, 600000 ms is 00:10 and
    // does not.
    const Case cases[] = {
        {"the same day", NOW, json::array({10, 14, payload, 2023}), false},
        {"the next day", NOW + day, json::array({10, 14, payload, 2023}), true},
        {"that day a year ago", NOW, json::array({10, 14, payload, 2022}), true},
        {"no year kept", NOW, json::array({10, 14, payload}), true},
        {"at 00:05, stored at 00:03", midnight + 300000, json::array({10, 15, payload, 2023}), true},
        {"at 00:09:59", midnight + 599000, json::array({10, 15, payload, 2023}), true},
        {"at 00:10", midnight + 600000, json::array({10, 15, payload, 2023}), false},
        {"month as text", NOW, json::array({"10", 14, payload, 2023}), true},
    };
    for (const Case& c : cases) {
        now = static_cast<std::int64_t>(c.at);
        const int before = count(30);
        shown.clear();
        signInAgain();
        ShareMng::setGeneral("heroRank", c.stored);
        JJCMng::getJJCHeroRank();
        flush();
        EXPECT_EQ(count(30) - before, c.fetched ? 1 : 0) << c.what;
        if (c.fetched) {
            answerLast(json::array());
            continue;
        }
        ASSERT_EQ(shown.size(), 1u) << c.what;
        // Places count the null element; bad elements are skipped.
        EXPECT_EQ(ranks(shown.back()), (std::vector<int>{1, 3})) << c.what;
        // The flag tells these entries from those of the challenge list; the tip offers no
        // challenge when it is set.
        for (const auto& e : as<JJCVO>(shown.back()))
            EXPECT_TRUE(e->isHeroRank);
        // The null has to stay in the stored payload. Without it the entry after it would move
        // from place 3 to place 2 at the next reading.
        EXPECT_EQ(ShareMng::getGeneral("heroRank")->at(2), payload) << c.what;
    }
}

TEST_F(ArenaTest, HeroRankingReplyIsStoredWithTheYear) {
    JJCMng::getJJCHeroRank();
    flush();
    answerLast(answer(json::array({29, json::array({json::array({5, "一", 150, 50})})})));
    EXPECT_EQ(ranks(shown.back()), std::vector<int>{1});
    const json stored = *ShareMng::getGeneral("heroRank");
    EXPECT_EQ(stored[0], 10);
    EXPECT_EQ(stored[1], 14);
    EXPECT_EQ(stored[3], 2023);
    // The ranking stored a moment ago carries today's date, so the second call sends nothing.
    forget();
    JJCMng::getJJCHeroRank();
    flush();
    EXPECT_EQ(count(30), 0);
}

// Both ends are included, and a start above the end gives an empty list. Times grow with the id,
// so newest first also means highest id first: records(1, 3) is shown as 3, 2, 1.
json records(int from, int to, double timeOf = 1000) {
    json list = json::array();
    for (int id = from; id <= to; ++id)
        list.push_back(json::array({id, "挑战者" + std::to_string(id), id % 2, timeOf * id}));
    return list;
}

TEST_F(ArenaTest, FirstRecordsVisitShowsStoredRecordsOnlyAfterAFreshReply) {
    ShareMng::setGeneral("jjcRecord", json::array({records(1, 3)}));
    JJCMng::getRecords();
    flush();
    EXPECT_TRUE(shown.empty());
    ASSERT_EQ(count(31), 1);
    ASSERT_FALSE(bodies().empty());
    // The stored records have been read by now, though none is shown: the 3 in the request comes
    // from them.
    EXPECT_EQ(bodies().back(), json::array({31, "player-1", 3}));
    answerLast(answer(json::array({20, records(4, 4)})));
    // The reply brings record 4 alone, which is merged with the three stored ones.
    EXPECT_EQ(ids(shown.back()), (std::vector<int>{4, 3, 2, 1}));
    // Fresh for a minute at the same rank.
    advance(59000);
    forget();
    JJCMng::getRecords();
    flush();
    EXPECT_EQ(count(31), 0);
    // 59 s and 1 s make 60 s, the first age that counts as stale.
    advance(1000);
    JJCMng::getRecords();
    flush();
    EXPECT_EQ(count(31), 1);
}

TEST_F(ArenaTest, TrimmingRecordsKeepsTheReplayOfAKeptDuplicate) {
    // Replays 1 to 25 exist before any record does, so one that is missing at the end was deleted
    // by the trimming.
    for (int id = 1; id <= 25; ++id)
        ShareMng::setVideo(std::to_string(id), json::array({json::array({id})}));
    JJCMng::updateRecords(json::array({records(1, 20)}));
    // Four newer and a newer copy of record 3: the five oldest go, but record 3's fight stays.
    json reply = records(21, 24);
    // Its time of 1e6 is later than the 24000 of record 24, so this copy sorts first. 20 held and
    // 5 new records make 25; the limit of 20 drops 1, 2, 4, 5 and the old copy of 3.
    reply.push_back(json::array({3, "又是他", 0, 1e6}));
    JJCMng::updateRecords(json::array({reply}));
    const auto held = ids(shown.back());
    ASSERT_EQ(held.size(), 20u);
    EXPECT_EQ(held.front(), 3);
    EXPECT_EQ(held[1], 24);
    EXPECT_EQ(held.back(), 6);
    for (int gone : {1, 2, 4, 5})
        EXPECT_FALSE(ShareMng::getVideo(std::to_string(gone))) << gone;
    // Record 3 is the case to watch: deleting replays by the ids of dropped records alone would
    // lose a fight that is still listed.
    for (int kept : {3, 6, 24})
        EXPECT_TRUE(ShareMng::getVideo(std::to_string(kept))) << kept;
    EXPECT_EQ(ShareMng::getGeneral("jjcRecord")->at(0).size(), 20u);
}

TEST_F(ArenaTest, CorruptStoredRecordsAreSkipped) {
    // Record 1 is sound. Of the rest one is no list at all, and the others have one wrong field
    // each: a number as name, a change of 1e11 that does not fit an int, a text as time.
    ShareMng::setGeneral(
        "jjcRecord",
        json::array({json::array({json::array({1, "甲", 0, 1000}), "x", json::array({2, 5, 0, 1}),
                                  json::array({3, "乙", 1e11, 1}), json::array({4, "丙", 2, "late"})})}));
    JJCMng::getRecords();
    flush();
    ASSERT_FALSE(bodies().empty());
    // The last number rests on accepted records alone: 1, although the stored ids go up to 4.
    EXPECT_EQ(bodies().back(), json::array({31, "player-1", 1}));
    answerLast(json::array());
    ShareMng::setGeneral("jjcRecord", "not a list");
    // The sign-in drops the records held in memory, so the next visit has to read the string just
    // stored. It counts as no records and gives 0.
    signInAgain();
    forget();
    JJCMng::getRecords();
    flush();
    ASSERT_FALSE(bodies().empty());
    EXPECT_EQ(bodies().back(), json::array({31, "player-1", 0}));
}

// A line-up payload: the heroes, then five additions. A hero is id, experience, star and
// optionally props, each with id and experience. 424242 and 999999 are ids without an item, so two
// heroes with one prop between them must come out.
json lineUp() {
    return json::array(
        {json::array({json::array({10001, 1500, 2,
                                   json::array({json::array({30001, 40}), json::array({999999, 1})})}),
                      json::array({424242, 0, 1}), nullptr, json::array({10005, 300, 1})}),
         json::array({5, 6, 7, 8, 9})});
}

TEST_F(ArenaTest, LineUpsAreReusedForAMinuteAtTheSameRankAndRefetched) {
    auto opponent = std::make_shared<JJCVO>(entry(12, "苍岚", 1500));
    JJCMng::checkTip(opponent);
    flush();
    ASSERT_EQ(count(32), 1);
    ASSERT_FALSE(bodies().empty());
    EXPECT_EQ(bodies().back(), json::array({32, "player-1", 12}));
    answerLast(answer(numbered(30, lineUp())));
    auto tip = takeTip();
    ASSERT_TRUE(tip);
    EXPECT_EQ(tip->entry(), opponent);
    // The unknown hero and prop are left out; every hero gets the same additions.
    const auto tipHeroes = tip->heroes();
    ASSERT_EQ(tipHeroes.size(), 2u);
    EXPECT_EQ(tipHeroes[0]->bId, 10001);
    EXPECT_EQ(tipHeroes[0]->star(), 2);
    EXPECT_EQ(tipHeroes[0]->totalExp(), 1500);
    ASSERT_EQ(tipHeroes[0]->props().size(), 1u);
    EXPECT_EQ(tipHeroes[0]->props()[0]->totalExp(), 40);
    EXPECT_EQ(tipHeroes[1]->strAdd, 5);
    EXPECT_EQ(tipHeroes[1]->HPAdd, 9);
    advance(59000);
    forget();
    JJCMng::checkTip(opponent);
    flush();
    EXPECT_EQ(count(32), 0);
    EXPECT_TRUE(takeTip());
    // The rank goes from 1500 to 1498, which voids the line-up kept for 1500 even though it is
    // only 59 s old.
    opponent->rank = 1498;
    JJCMng::checkTip(opponent);
    flush();
    EXPECT_EQ(count(32), 1);
}

TEST_F(ArenaTest, OwnEntryShowsTheOwnFormationWithoutARequest) {
    // Id 1 is the signed-in user, whose heroes are already known, so the tip opens without a
    // reply.
    JJCMng::checkTip(std::make_shared<JJCVO>(entry(1, "晨风", 1520)));
    flush();
    EXPECT_EQ(count(32), 0);
    EXPECT_TRUE(takeTip());
}

TEST_F(ArenaTest, StrayLineUpAndReplayRepliesAreIgnored) {
    // Neither checkTip nor checkVideo came first, so nothing waits for these replies. The line-up
    // must raise no tip, and the replay must not move the user into a battle.
    JJCMng::addUserHeros(lineUp());
    JJCMng::jjcBattleVideo(
        json::array({json::array({json::array({1, 1, json::array(), json::array()}), json::array({7, 1})})}));
    EXPECT_FALSE(takeTip());
    EXPECT_EQ(UserMng::bindUser()->inPlace, "");
}

TEST_F(ArenaTest, AnotherSignInForgetsEverythingOfTheLastServer) {
    JJCMng::setJJCRank(rankPayload());
    JJCMng::updateRecords(json::array({records(1, 3)}));
    JJCMng::checkTip(std::make_shared<JJCVO>(entry(12, "苍岚", 1500)));
    flush();
    server(2);
    // The sign-in clears memory, while the storage keys keep the servers apart. Both are needed:
    // either one alone would let records of server 1 reach server 2.
    signInAgain();
    EXPECT_TRUE(JJCMng::rankList().empty());
    EXPECT_TRUE(JJCMng::records().empty());
    EXPECT_EQ(JJCMng::totalNum(), 0);
    EXPECT_EQ(JJCMng::lastRecordTime(), -1);
    // The line-up asked for on the old server arrives late: nothing awaits it.
    answerLast(answer(numbered(30, lineUp())));
    EXPECT_FALSE(takeTip());
    // Nothing of server 1 is stored under server 2's keys.
    forget();
    JJCMng::getRecords();
    flush();
    ASSERT_FALSE(bodies().empty());
    EXPECT_EQ(bodies().back(), json::array({31, "player-1", 0}));
    EXPECT_FALSE(ShareMng::getGeneral("jjcRank"));
}

TEST_F(ArenaTest, ChallengeCountsEntersTheBattleOrJoins) {
    std::string place;
    // Catches the battle entry in place of a real screen, so an empty place later proves that no
    // battle was entered.
    ScreenLinks::get().showBattle = [&](const std::string& p) { place = p; };
    JJCMng::challenge(12);
    flush();
    EXPECT_TRUE(JJCMng::cancleHonour());
    ASSERT_FALSE(bodies().empty());
    EXPECT_EQ(bodies().back(), json::array({33, "player-1", 12}));
    // One reply in three parts: the time, field 26 with the new honour, and the result 1. The
    // honour is a total that replaces the old value, not an amount to add.
    answerLast(json::array({json::array({23, NOW}), json::array({14, 26, 400}), json::array({22, 1})}));
    EXPECT_FALSE(JJCMng::cancleHonour());
    EXPECT_EQ(UserMng::bindUser()->honour, 400);
    EXPECT_EQ(UserMng::bindUser()->JJCNum, 4);
    EXPECT_EQ(BattleMng::myCamp(), 0);
    EXPECT_EQ(place, "5999_1");
    // Joining enters no battle and asks for the list again.
    place.clear();
    // Empties the place that the fight set, so the join starts outside a battle.
    UserMng::update({13, ""});
    forget();
    JJCMng::challenge(0);
    flush();
    answerLast(answer(json::array({22, 1})));
    // The accepted join queues a new list request, which this second flush sends.
    flush();
    EXPECT_EQ(place, "");
    EXPECT_EQ(notices.back(), "挑战成功");
    EXPECT_EQ(count(29), 1);
    answerLast(json::array());
    JJCMng::challenge(5);
    flush();
    // Result 0 is a refusal and has to reach the player as a notice.
    answerLast(answer(json::array({22, 0})));
    EXPECT_EQ(notices.back(), "前后端数据不一致，请重新操作！");
    EXPECT_EQ(UserMng::bindUser()->JJCNum, 5);
}

TEST_F(ArenaTest, ReadersNeverThrowOnWrongTypes) {
    // The inputs range from no list at all to the right nesting with 1e300 as every number.
    // Casting such a double to int is undefined in C++, so a reader has to check the range before
    // the cast.
    const json bad[] = {json(nullptr),
                        json("x"),
                        json(12),
                        json::array({"x", "y"}),
                        json::array({json::array({json::array({1e300, "n", 1e300, 1e300, 1e300})}), 1e300}),
                        json::array({json::object({{"a", 1}})})};
    for (const json& data : bad) {
        EXPECT_NO_THROW(JJCMng::setJJCRank(data)) << data.dump();
        EXPECT_NO_THROW(JJCMng::setJJCHeroRank(data)) << data.dump();
        EXPECT_NO_THROW(JJCMng::updateRecords(data)) << data.dump();
        // Sets up a waiting opponent. Without one addUserHeros ignores the line-up as unasked, and
        // its parsing would go untested.
        JJCMng::checkTip(std::make_shared<JJCVO>(entry(12, "苍岚", 1500)));
        EXPECT_NO_THROW(JJCMng::addUserHeros(data)) << data.dump();
    }
    EXPECT_TRUE(JJCMng::rankList().empty());
    EXPECT_EQ(JJCMng::totalNum(), 0);
    EXPECT_TRUE(JJCMng::records().empty());
}

// Replays, played by a controller without a screen.
class ArenaReplay : public ArenaTest {
protected:
    // The base fixture comes first, then the battle data, then the controller. As no battle screen
    // is there to choose a scene, scene 5999 is set on the controller directly.
    void SetUp() override {
        ArenaTest::SetUp();
        BattleMng::init();
        BoutCtrl::trace() = [this](const std::string& line) { trace.push_back(line); };
        ctrl = BoutCtrl::create();
        ctrl->headless().scene->fought = ItemMng::getItemByBId<Scene>(5999);
    }
    // One fight: an outer list around the steps, each led by the number of its kind. The first
    // step names a fighter for each side, 1 with hero 10001 and 21 with hero 10005, and later
    // steps refer to them as 1 and 21. It is parsed anew on each call, so comparing with it shows
    // whether playing altered the stored copy.
    static json replay() {
        return json::parse(R"([[
            [1, 2, [[1, 10001, 3, 0, 50, 300, 0]], [[21, 10005, 2, 0, 0, 200, 0]]],
            [4, 1],
            [2, 21, -1, [1], [-150]],
            [2, 1, -1, [21], [250]],
            [7, 0]
        ]])");
    }
    // Steps the controller until the fight ends and returns the trace of this play alone. The
    // limit of 3000 rounds keeps a fight that does not end from hanging the run.
    std::vector<std::string> playOut() {
        trace.clear();
        for (int n = 0; n < 3000 && ctrl->isPlaying(); ++n)
            frames(1, 20);
        return trace;
    }

    std::vector<std::string> trace;
    std::shared_ptr<BoutCtrl> ctrl;
};

TEST_F(ArenaReplay, FetchedOnceAndPlayedTwiceTheSame) {
    JJCMng::checkVideo(7);
    flush();
    ASSERT_EQ(count(35), 1);
    ASSERT_FALSE(bodies().empty());
    EXPECT_EQ(bodies().back(), json::array({35, "player-1", 7}));
    answerLast(answer(numbered(31, replay())));
    // A replay has the user on neither side, hence -1; a live challenge gives 0.
    EXPECT_EQ(BattleMng::myCamp(), -1);
    EXPECT_EQ(UserMng::bindUser()->inPlace, "5999_1");
    EXPECT_EQ(*ShareMng::getVideo("7"), replay());
    const auto first = playOut();
    // Two empty traces would also be equal, so the first must hold something for the comparison
    // below to mean anything.
    ASSERT_FALSE(first.empty());
    UserMng::update({13, ""});
    forget();
    JJCMng::checkVideo(7);
    flush();
    EXPECT_EQ(count(35), 0);
    EXPECT_TRUE(bodies().empty());
    EXPECT_EQ(playOut(), first);
    EXPECT_EQ(*ShareMng::getVideo("7"), replay());
}

TEST_F(ArenaReplay, ACorruptStoredReplayIsDeletedAndFetchedAgain) {
    // Nested like a real replay, but with a step that cannot be played, so the fault shows only
    // when the steps themselves are checked.
    ShareMng::setVideo("7", json::array({json::array({json::array({99, "x"})})}));
    JJCMng::checkVideo(7);
    flush();
    EXPECT_FALSE(ShareMng::getVideo("7"));
    ASSERT_EQ(count(35), 1);
    EXPECT_EQ(UserMng::bindUser()->inPlace, "");
    // A reply that is no playable list is neither stored nor played.
    answerLast(answer(json::array({31, json::array({json::array({2, 1})})})));
    EXPECT_FALSE(ShareMng::getVideo("7"));
    EXPECT_EQ(UserMng::bindUser()->inPlace, "");
    forget();
    JJCMng::checkVideo(7);
    // The bad reply left nothing in storage, so this call asks again. The good reply is then both
    // stored and played.
    flush();
    answerLast(answer(numbered(31, replay())));
    EXPECT_EQ(*ShareMng::getVideo("7"), replay());
    EXPECT_EQ(UserMng::bindUser()->inPlace, "5999_1");
}

} // namespace
