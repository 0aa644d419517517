/*
 * Checks that a new sign-in clears what the managers hold of the previous player, while state
 * meant for the whole run survives. A table pairs a filler with a probe for each part: one test
 * proves that every filler sets off its probe, and the next fills them all, goes through the
 * restart and expects every probe to be false. The fixture starts the managers on top of the
 * social fixture and notes the reset signals in one shared list. The remaining tests cover stored
 * history and a chat send that crosses the sign-in.
 */
#include "SocialFixture.h"

#include "game/Session.h"
#include "game/common/items/Scene.h"
#include "game/common/vo/JJCVO.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/BesiegeCityMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/ChatMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/JJCMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/RobGraveMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/chat/ChatInfo.h"
#include "game/net/NetReceiveCmd.h"

namespace {

using nlohmann::json;

// Puts the list into an outer array as its only element, so two records r1 and r2 become [[r1,
// r2]].
json wrap(const json& list) {
    return json::array({list});
}

// What one manager holds of the player: `fill` gives it something, `held` tells whether any of it
// is still there.
struct Part {
    const char* name;
    std::function<void()> fill;
    std::function<bool()> held;
};

// Built on the first call and shared after that. The lambdas capture nothing and read the managers
// when called, so one table serves every test. The user entry has an empty filler because the
// fixture has already signed a player in, and for the auction an empty list counts as held: its
// probe asks whether records have arrived.
const std::vector<Part>& parts() {
    static const std::vector<Part> all = {
        {"user", [] {}, [] { return UserMng::bindUser() != nullptr; }},
        {"update flags",
         [] {
             UserMng::update({2, 400});
         },
         [] { return !UserMng::updateFlags().empty(); }},
        {"heroes",
         [] {
             HeroMng::setAllHeros(wrap({{10001, 1, 1, 0, 1}}));
         },
         [] { return HeroMng::getHeroById(1) != nullptr; }},
        {"props",
         [] {
             PropMng::setMyProps(wrap({{30101, 2, 0, -1}}));
         },
         [] { return PropMng::getPropById(2) != nullptr; }},
        {"boxes",
         [] {
             BoxMng::setMyBoxes(wrap({{140001, 3}}));
         },
         [] { return !BoxMng::getBoxesByType().empty(); }},
        {"awards",
         [] {
             AwardsMng::setMyAwards(wrap({{90003, 11, 0}}));
         },
         [] { return !AwardsMng::myAwards().empty(); }},
        {"scenes",
         [] {
             CopyMng::setMyScenes(wrap({{50001, 21, 2}, {50019, 22, 2}}));
         },
         [] {
             // Checks the item as well as the list: item 50019 could keep the previous player's id
             // after the opened list has been emptied, so either one counts as still held.
             return !CopyMng::openedScenes().empty() || ItemMng::getItemByBId<Scene>(50019, false)->id != 0;
         }},
        {"event dungeons",
         [] {
             // 1700000000000 is the fixture's NOW, so this time lies one second in the past;
             // 1000.0 makes the value a double.
             CopyMng::setMyActives(wrap({{40007, 1700000000000 - 1000.0, 0}}));
         },
         [] { return !CopyMng::getMyCopysByType(3).empty(); }},
        {"auction", [] { AuctionMng::signIn(wrap(json::array())); },
         [] { return AuctionMng::hasMyRecords(); }},
        {"arena", [] { JJCMng::updateRecords(json::array({json::array()})); },
         [] { return JJCMng::lastRecordTime() != -1 || !JJCMng::records().empty(); }},
        {"chat",
         [] {
             ChatMng::updateChatInfo(json::array({json::array({json::array({0, "a", "好"})})}));
         },
         [] { return !ChatMng::chatAreaInfo().empty(); }},
        {"graves",
         [] {
             RobGraveMng::updateGraveInfo(wrap(json::array({json::array({2, 100002, 5})})));
         },
         [] { return !RobGraveMng::records().empty(); }},
        {"city events",
         [] {
             BesiegeCityMng::updateRecord({0, 120});
         },
         [] { return !BesiegeCityMng::records().empty(); }},
        {"cities",
         [] {
             // Seven places in all: place 0 gets a record, which the probe looks for, and the loop
             // fills the other six with null.
             json list = json::array({json::array({77, "晨风", 150, 20, 9})});
             for (int i = 1; i < 7; ++i)
                 list.push_back(nullptr);
             BesiegeCityMng::updateCities(json::array({1700000000000 - 300000.0, list}));
         },
         [] { return BesiegeCityMng::curExp() != -1 || !BesiegeCityMng::cityInfo()[0]->empty(); }},
        {"battle side", [] { BattleMng::myCamp() = 1; }, [] { return BattleMng::myCamp() != 0; }},
    };
    return all;
}

class SessionTest : public SocialTest {
protected:
    // The base goes first: it sets up the clock, the local storage, the item config and the
    // signed-in player, and these managers are started over them.
    void SetUp() override {
        SocialTest::SetUp();
        HeroMng::init();
        PropMng::init();
        BoxMng::init();
        AwardsMng::init();
        AuctionMng::init();
        JJCMng::init();
        BattleMng::init();
        ChatMng::init();
        RobGraveMng::init();
        BesiegeCityMng::init();
        ScreenLinks& links = ScreenLinks::get();
        links.signInAgain = [this] { ++signInsAgain; };
        // The returned tokens are kept in members, so they live as long as the fixture that the
        // handlers reach through `this`.
        scenesReset = CopyMng::signals().scenesReset.connect([this] { told.push_back("scenes"); });
        heard.push_back(AuctionMng::signals().sessionEnded.connect([this] { told.push_back("auction"); }));
        heard.push_back(JJCMng::signals().sessionEnded.connect([this] { told.push_back("arena"); }));
    }
    // The data-mismatch road: the notice, its ok, and the login screen asked for.
    void signInAgain() {
        // Works once per test, because the counter checked at the end is never set back. A failed
        // ASSERT_ leaves only this helper, and the calling test runs on with the failure recorded.
        UserMng::restartSignIn();
        ASSERT_TRUE(Alert::isPopUp());
        Alert::Myself()->answer("okBtn");
        frames(20);
        ASSERT_EQ(signInsAgain, 1);
    }

    int signInsAgain = 0;
    // One list for all three signals, so that a test can check their order as well as their
    // number.
    std::vector<std::string> told;
    engine::Token scenesReset;
    std::vector<engine::Token> heard;
};

// Keeps the next test from passing for nothing: a probe that stayed false even after its filler
// would make the later EXPECT_FALSE meaningless.
TEST_F(SessionTest, EveryPartIsFilledBeforeTheNewSignIn) {
    for (const Part& part : parts()) {
        part.fill();
        EXPECT_TRUE(part.held()) << part.name;
    }
}

TEST_F(SessionTest, ANewSignInLeavesNothingOfThePreviousPlayer) {
    for (const Part& part : parts())
        part.fill();
    signInAgain();
    for (const Part& part : parts())
        EXPECT_FALSE(part.held()) << part.name;
    // The screens that outlive the sign-in were told once, after the new session was in place.
    EXPECT_EQ(told, (std::vector<std::string>{"scenes", "auction", "arena"}));
}

TEST_F(SessionTest, WhatLivesForTheRunSurvivesTheNewSignIn) {
    signInAgain();
    ASSERT_TRUE(UserMng::curServer());
    EXPECT_EQ(UserMng::curServer()->index, 1);
    // The reply registrations stay: a chat push of the next player still lands.
    signIn();
    // A push travels in the answer to a request, as an entry of the form [command, payload], so
    // something has to be sent first. The flush makes this send the last post, which is the one
    // answerLast picks.
    NetMng::sendServerMsg(2, {});
    flush();
    answerLast(json::array(
        {json::array({NetReceiveCmd::UPDATE_CHAT_INFO, json::array({json::array({0, "b", "在"})})})}));
    ASSERT_EQ(ChatMng::chatAreaInfo().size(), 1u);
    EXPECT_EQ(ChatMng::chatAreaInfo()[0]->toArray(), json::array({0, "b", "在"}));
}

// What the chat, grave-robbing and city managers keep per server comes back at the next sign-in's
// hand-over; a push that comes before it adds to the stored history instead of replacing it, and
// nothing shows twice.
TEST_F(SessionTest, TheStoredHistoryComesBackAtTheHandOverAndAPushBeforeItAddsToIt) {
    struct Kept {
        const char* name;
        // The number goes into the record, so three pushes give three different entries.
        std::function<void(int)> push;
        std::function<void()> handOver;
        std::function<std::size_t()> held;
        std::function<std::size_t()> stored;
    };
    const Kept kept[] = {
        {"chat",
         [](int n) {
             ChatMng::updateChatInfo(wrap(json::array({json::array({0, "a", std::to_string(n)})})));
         },
         [] { ChatMng::signIn(); }, [] { return ChatMng::chatAreaInfo().size(); },
         [] { return ShareMng::storedArrays(ChatMng::CHAT_INFO).size(); }},
        {"graves",
         [](int n) {
             RobGraveMng::updateGraveInfo(wrap(json::array({json::array({n, 100002, 5})})));
         },
         [] { RobGraveMng::signIn(); }, [] { return RobGraveMng::records().size(); },
         [] { return ShareMng::getGeneral(RobGraveMng::ROB_GRAVE)->at(0).size(); }},
        {"city events",
         [](int n) {
             BesiegeCityMng::updateRecord({0, n});
         },
         [] { BesiegeCityMng::signIn(); }, [] { return BesiegeCityMng::records().size(); },
         [] { return ShareMng::storedArrays(BesiegeCityMng::BESIEGE_CITY).size(); }},
    };
    for (const Kept& k : kept) {
        k.push(1);
        k.push(2);
        // Empties the manager's memory only. The two records stay in local storage, from where the
        // hand-over brings them back.
        Session::begin();
        EXPECT_EQ(k.held(), 0u) << k.name;
        k.handOver();
        EXPECT_EQ(k.held(), 2u) << k.name;
        Session::begin();
        // Arrives while the manager is still empty. The right total is 3, two stored entries plus
        // this one; 1 would mean that the push had overwritten the history, and 4 that it had been
        // merged in twice.
        k.push(3);
        k.handOver();
        EXPECT_EQ(k.held(), 3u) << k.name;
        EXPECT_EQ(k.stored(), 3u) << k.name;
    }
}

// A chat send of the previous player completing after the sign-in neither reaches a session that
// has gone nor frees the next player's send.
TEST_F(SessionTest, AChatSendOutlivingItsSessionTouchesOnlyItsOwnFlag) {
    ASSERT_TRUE(ChatMng::sendMsg("你好"));
    flush();
    // Taken before the new sign-in adds posts of its own, because the late answer is given by
    // index.
    const std::size_t old = transport.posts.size() - 1;
    signInAgain();
    EXPECT_FALSE(ChatMng::isSending());
    signIn();
    ASSERT_TRUE(ChatMng::sendMsg("再见"));
    // Completes the previous player's request while the new one is still open. If both sessions
    // shared one flag, this would lower it and the third message below would be accepted.
    transport.answer(old, json::array({json::array({22, 1})}).dump());
    frames(2);
    EXPECT_TRUE(ChatMng::isSending());
    EXPECT_FALSE(ChatMng::sendMsg("又一条"));
}

} // namespace
