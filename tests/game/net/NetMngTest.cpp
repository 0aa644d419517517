/*
 * Checks NetMng's request channels, reply handling, locks and retry dialogs on a fake transport
 * with simulated time. A send turns into a recorded post; the test answers it by index, which runs
 * the handlers, the state callback and any dialog within that same call. Things that depend on
 * time, such as the next queued send, the busy indicator and the time-out, need frames() or wait()
 * in between. Posts are never removed, so indexes keep growing through a test.
 */
#include "NetFixture.h"

#include "game/manager/LangMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The requests' lock and a screen's own lock (an effect, a tutorial hint) are apart: neither's
// release frees the root while the other holds.
TEST_F(NetTest, AScreenUnlockLeavesTheRequestLockAndTheOtherWayRound) {
    // The request lock is taken at the send and held until post 0 is answered.
    NetMng::sendServerMsg(NetSendCmd::SET_OUT_HEROS_GROUP);
    SceneMng::lockScreen(true);
    SceneMng::lockScreen(false);
    EXPECT_TRUE(SceneMng::isLocked());
    SceneMng::lockScreen(true);
    // The answer releases the request lock, but the screen took its own lock again just before, so
    // the root stays locked.
    transport.answer(0, "[]");
    EXPECT_TRUE(SceneMng::isLocked());
    SceneMng::lockScreen(false);
    EXPECT_FALSE(SceneMng::isLocked());
}

TEST_F(NetTest, RequestBodyIsCommandIdentifierThenArguments) {
    NetMng::sendServerMsg(NetSendCmd::SET_OUT_HEROS_GROUP, {{{1, 2}}, "x"});
    ASSERT_EQ(transport.posts.size(), 1u);
    EXPECT_EQ(transport.posts[0].url, "http://game.test:8001");
    auto body = transport.body(0);
    // Four parts: the command number, the identifier and the two arguments. The login send below
    // has no arguments and so has two.
    ASSERT_EQ(body.size(), 4u);
    EXPECT_EQ(body[0], 8);
    EXPECT_TRUE(body[1].is_string());
    EXPECT_EQ(body[2], nlohmann::json({{1, 2}}));
    EXPECT_EQ(body[3], "x");
    EXPECT_TRUE(SceneMng::isLocked());
    transport.answer(0, "[]");
    EXPECT_FALSE(SceneMng::isLocked());

    NetMng::sendMainServerMsg(NetSendCmd::GET_SERVER_LIST);
    EXPECT_EQ(transport.posts[1].url, "http://login.test:80");
    EXPECT_EQ(transport.body(1).size(), 2u);
}

// Shares the alert field with the Alert kinds, so it must differ from RETRY_ALERT and OK_ALERT.
constexpr int NO_ALERT = 0;

struct ReplyCase {
    const char* body;
    int state;
    // Numbers of the handlers that run, in order, including one that throws after it has noted its
    // number.
    std::vector<int> handled;
    // The question that follows: none, the retry of a lost answer, or a new sign-in when the answer
    // could not be applied after part of it was.
    int alert = NO_ALERT;
};

class ReplyStateTest : public NetTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ReplyStateTest, RepliesAreHandledInOrderAndGiveTheState) {
    const ReplyCase& c = GetParam();
    std::vector<int> handled;
    std::vector<engine::Token> bindings;
    // 22 is bound here as well, yet no case expects it in the handled list: a 22 entry sets the
    // state and is not passed to a handler.
    for (int num : {-1, 14, 15, 22})
        bindings.push_back(NetMng::registerReceiveCmd(
            num, [&handled, num](const nlohmann::json&) { handled.push_back(num); }));
    // Notes its number and then throws, as at(5) does for a reply such as [16] with fewer than six
    // fields. This stands for an answer that breaks off while being applied.
    engine::Token binding2 = NetMng::registerReceiveCmd(16, [&handled](const nlohmann::json& f) {
        handled.push_back(16);
        (void)f.at(5).get<int>();
    });
    std::vector<int> states;
    NetMng::sendServerMsg(NetSendCmd::SWALLOW, {}, [&](int s) { states.push_back(s); });
    transport.answer(0, c.body);
    EXPECT_EQ(states, std::vector<int>{c.state});
    EXPECT_EQ(handled, c.handled);
    EXPECT_FALSE(NetMng::isSubRegBusy());
    EXPECT_FALSE(SceneMng::isLocked());
    ASSERT_EQ(Alert::isPopUp(), c.alert != NO_ALERT);
    if (Alert::isPopUp()) {
        EXPECT_EQ(Alert::Myself()->kind(), c.alert);
        if (c.alert == Alert::OK_ALERT) {
            EXPECT_EQ(Alert::Myself()->text(), LangMng::RESTART);
        }
    }
}

// The last 22 entry decides the state: 1 is success, 0 failure, 2 OCCUPY_CITY, and 5, "1" or no
// value is illegal. Without a 22 entry the state is NET_CONNECT_SUCCESS, and an unbound number
// such as 99 is passed over. A bad entry ends the handling, and the alert depends on what ran
// before it. In [[22,1],[]] no handler has run, so a retry is offered. In [[14],5,[15]] handler 14
// has run and 15 never does, so a new sign-in follows. Handler 16 counts as run although it
// throws.
INSTANTIATE_TEST_SUITE_P(
    States, ReplyStateTest,
    ::testing::Values(ReplyCase{R"([[14,"a"],[22,1],[15,"b"]])", NetState::SET_SUCCESS, {14, 15}},
                      ReplyCase{R"([[14]])", NetState::NET_CONNECT_SUCCESS, {14}},
                      ReplyCase{R"([[22,5]])", NetState::NET_ILLEGAL, {}},
                      ReplyCase{R"([[22,0]])", NetState::SET_FAILED, {}},
                      ReplyCase{R"([[22,2]])", NetState::OCCUPY_CITY, {}},
                      ReplyCase{R"([[22]])", NetState::NET_ILLEGAL, {}},
                      ReplyCase{R"([[22,"1"]])", NetState::NET_ILLEGAL, {}},
                      ReplyCase{R"([[22,1],[22,0]])", NetState::SET_FAILED, {}},
                      ReplyCase{R"([[-1,[]],[99,1]])", NetState::NET_CONNECT_SUCCESS, {-1}},
                      ReplyCase{"[]", NetState::NET_CONNECT_SUCCESS, {}},
                      ReplyCase{R"({"a":1})", NetState::NET_CONNECT_FAILED, {}, Alert::RETRY_ALERT},
                      ReplyCase{"not json", NetState::NET_CONNECT_FAILED, {}, Alert::RETRY_ALERT},
                      ReplyCase{"", NetState::NET_CONNECT_FAILED, {}, Alert::RETRY_ALERT},
                      ReplyCase{R"([5,[14]])", NetState::NET_CONNECT_FAILED, {}, Alert::RETRY_ALERT},
                      ReplyCase{R"([[22,1],[]])", NetState::NET_CONNECT_FAILED, {}, Alert::RETRY_ALERT},
                      ReplyCase{R"([[14],5,[15]])", NetState::NET_CONNECT_FAILED, {14}, Alert::OK_ALERT},
                      ReplyCase{R"([[14],[],[15]])", NetState::NET_CONNECT_FAILED, {14}, Alert::OK_ALERT},
                      ReplyCase{R"([[14],["15"],[15]])", NetState::NET_CONNECT_FAILED, {14}, Alert::OK_ALERT},
                      ReplyCase{
                          R"([[14],[16],[15]])", NetState::NET_CONNECT_FAILED, {14, 16}, Alert::OK_ALERT},
                      ReplyCase{R"([[16],[14]])", NetState::NET_CONNECT_FAILED, {16}, Alert::OK_ALERT},
                      ReplyCase{"[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[["
                                "[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[",
                                NetState::NET_CONNECT_FAILED,
                                {},
                                Alert::RETRY_ALERT}));

TEST_F(NetTest, TransferFailureGivesStateZeroAndTheRetryAlert) {
    std::vector<int> states;
    NetMng::sendServerMsg(NetSendCmd::LOTTERY, {}, [&](int s) { states.push_back(s); });
    transport.answer(0, "", false);
    // State 0 is NET_CONNECT_FAILED, the same state an unreadable reply gives.
    EXPECT_EQ(states, std::vector<int>{0});
    EXPECT_TRUE(Alert::isPopUp());
    EXPECT_FALSE(SceneMng::isLocked());
}

TEST_F(NetTest, RegistryFirstBindingWinsAndScreensRemoveOnlyTheirOwn) {
    std::vector<std::string> calls;
    int screen = 0, other = 0;
    engine::Token binding3 = NetMng::registerReceiveCmd(
        7, [&](const nlohmann::json&) { calls.push_back("first"); }, &screen);
    // Number 7 is still taken, so this handler is never called, not even after the first one is
    // removed.
    engine::Token binding4 =
        NetMng::registerReceiveCmd(7, [&](const nlohmann::json&) { calls.push_back("second"); });
    NetMng::excuteCmd(7, nlohmann::json::array());
    // The owner pointer does not match the one given at registration, so the first handler stays
    // and is called a second time.
    NetMng::unRegisterCmd(7, &other);
    NetMng::excuteCmd(7, nlohmann::json::array());
    // The matching owner frees the number, and the third registration can take it.
    NetMng::unRegisterCmd(7, &screen);
    engine::Token binding5 =
        NetMng::registerReceiveCmd(7, [&](const nlohmann::json&) { calls.push_back("third"); });
    NetMng::excuteCmd(7, nlohmann::json::array());
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "first", "third"}));
    // The second binding lost to the first: its token owns nothing and removes nothing.
    EXPECT_FALSE(binding4);
    binding4.reset();
    EXPECT_TRUE(NetMng::hasReceiveCmd(7));
}

TEST_F(NetTest, ABindingLastsAsLongAsItsToken) {
    int calls = 0;
    {
        engine::Token binding = NetMng::registerReceiveCmd(9, [&](const nlohmann::json&) { ++calls; });
        EXPECT_TRUE(binding);
        NetMng::excuteCmd(9, nlohmann::json::array());
    }
    // The token went out of scope with the block and took its binding along, so the next call
    // reaches nobody and the count stays at 1.
    EXPECT_FALSE(NetMng::hasReceiveCmd(9));
    NetMng::excuteCmd(9, nlohmann::json::array());
    EXPECT_EQ(calls, 1);
    // A token removed by unRegisterCmd, then outlived by a newer binding, leaves the newer one.
    engine::Token old = NetMng::registerReceiveCmd(9, [&](const nlohmann::json&) { ++calls; });
    // Removes the binding while its token lives on, so old now refers to something that is gone.
    NetMng::unRegisterCmd(9);
    engine::Token newer = NetMng::registerReceiveCmd(9, [&](const nlohmann::json&) { calls += 10; });
    old.reset();
    NetMng::excuteCmd(9, nlohmann::json::array());
    // 1 from the block above plus 10 from the newer handler. Had old.reset() removed the newer
    // binding, the count would have stayed at 1.
    EXPECT_EQ(calls, 11);
}

TEST_F(NetTest, ATokenOutlivingItsContextReachesNoOtherRegistry) {
    // Declared outside the block so that it outlives the inner context and the registry it was
    // bound in.
    engine::Token stale;
    {
        GameTestContext inner;
        FakeTransport other;
        NetMng::init(other, "login.test", 80);
        stale = NetMng::registerReceiveCmd(5, [](const nlohmann::json&) {});
    }
    // Uses the same number 5 on purpose: a token that removed by number alone would take this
    // binding away.
    engine::Token mine = NetMng::registerReceiveCmd(5, [](const nlohmann::json&) {});
    stale.reset();
    EXPECT_TRUE(NetMng::hasReceiveCmd(5));
}

TEST_F(NetTest, HandlersReceiveTheFieldsWithoutTheNumber) {
    nlohmann::json seen;
    engine::Token binding6 = NetMng::registerReceiveCmd(14, [&](const nlohmann::json& f) { seen = f; });
    NetMng::sendServerMsg(NetSendCmd::SELL);
    transport.answer(0, R"([[14,[1,"a"],2]])");
    // From [14,[1,"a"],2] the handler gets [[1,"a"],2], so index 0 is the first field after the
    // number.
    EXPECT_EQ(seen, nlohmann::json::parse(R"([[1,"a"],2])"));
}

TEST_F(NetTest, ThreeSendsInOneFrameGoOutOneAfterAnother) {
    std::vector<int> order;
    for (int cmd : {14, 15, 16})
        NetMng::sendServerMsg(cmd, {}, [&order, cmd](int) { order.push_back(cmd); });
    // A channel has one request out at a time; 15 and 16 wait in its queue, however many frames
    // pass, until 14 is answered.
    ASSERT_EQ(transport.posts.size(), 1u);
    EXPECT_EQ(transport.body(0)[0], 14);
    frames(5);
    EXPECT_EQ(transport.posts.size(), 1u);
    transport.answer(0, "[]");
    double freed = frames_->clock().nowMs();
    // Frames of 1 ms show when the next send goes out to the millisecond. The 100 ms limit ends
    // the loop if it never does.
    while (transport.posts.size() < 2 && frames_->clock().nowMs() - freed < 100)
        frames(1, 1);
    ASSERT_EQ(transport.posts.size(), 2u);
    // The next waiting send must follow within 15 ms of the answer, which is less than one frame
    // at 60 per second.
    EXPECT_LE(frames_->clock().nowMs() - freed, 15);
    EXPECT_EQ(transport.body(1)[0], 15);
    transport.answer(1, "[]");
    freed = frames_->clock().nowMs();
    while (transport.posts.size() < 3 && frames_->clock().nowMs() - freed < 100)
        frames(1, 1);
    ASSERT_EQ(transport.posts.size(), 3u);
    EXPECT_LE(frames_->clock().nowMs() - freed, 15);
    EXPECT_EQ(transport.body(2)[0], 16);
    transport.answer(2, "[]");
    EXPECT_EQ(order, (std::vector<int>{14, 15, 16}));
}

TEST_F(NetTest, BusyIndicatorOnlyAfterThreeTenthsOfASecond) {
    NetMng::sendServerMsg(NetSendCmd::LOTTERY);
    wait(200);
    transport.answer(0, "[]");
    // The next request goes out before the first one's 0.3 s are up; its own check counts.
    NetMng::sendServerMsg(NetSendCmd::LOTTERY, {}, {}, false);
    // The first request's check would fall due 100 ms into this wait, while the channel is busy
    // with the second. It must not show the indicator on behalf of a request that asked for none.
    wait(500);
    EXPECT_FALSE(NetBusyUI::isPopUp());
    transport.answer(1, "[]");

    NetMng::sendServerMsg(NetSendCmd::LOTTERY);
    // 290 ms is just short of the 0.3 s limit; the 20 ms that follow make it 310 and bring the
    // indicator up.
    wait(290);
    EXPECT_FALSE(NetBusyUI::isPopUp());
    wait(20);
    EXPECT_TRUE(NetBusyUI::isPopUp());
    // Makes 2000 ms since the send: the indicator stays as long as the request is out.
    wait(1690);
    EXPECT_TRUE(NetBusyUI::isPopUp());
    transport.answer(2, "[]");
    // Gives the indicator ten frames to close after the answer.
    frames(10);
    EXPECT_FALSE(NetBusyUI::isPopUp());

    // Without mode the indicator never shows.
    NetMng::sendServerMsg(NetSendCmd::LOTTERY, {}, {}, false);
    wait(1000);
    EXPECT_FALSE(NetBusyUI::isPopUp());
}

TEST_F(NetTest, TimeOutAfterTwentySecondsThenRetrySendsTheSameBody) {
    std::vector<int> states;
    int handled = 0;
    engine::Token binding7 = NetMng::registerReceiveCmd(14, [&](const nlohmann::json&) { ++handled; });
    NetMng::sendServerMsg(NetSendCmd::BUY_SILVER, {3}, [&](int s) { states.push_back(s); });
    // Stops 10 ms short of the 20 s limit, where the request must still be out and the lock held.
    // The next 20 ms pass it.
    wait(19990);
    EXPECT_TRUE(states.empty());
    EXPECT_TRUE(SceneMng::isLocked());
    wait(20);
    EXPECT_EQ(states, std::vector<int>{0});
    EXPECT_TRUE(transport.posts[0].aborted);
    EXPECT_FALSE(SceneMng::isLocked());
    ASSERT_TRUE(Alert::isPopUp());
    EXPECT_EQ(Alert::Myself()->kind(), Alert::RETRY_ALERT);

    // A reply after its time-out is dropped.
    transport.answer(0, "[[14],[22,1]]");
    EXPECT_EQ(handled, 0);
    EXPECT_EQ(states.size(), 1u);

    Alert::Myself()->answer("retryBtn");
    // On a retry the indicator shows at once, without the 0.3 s delay of a first send.
    EXPECT_TRUE(NetBusyUI::isPopUp());
    ASSERT_EQ(transport.posts.size(), 2u);
    // The whole text is equal, so the identifier in it is the same as well.
    EXPECT_EQ(transport.posts[1].body, transport.posts[0].body);
    transport.answer(1, "[[22,1]]");
    // The callback of the first send also serves the retry: 0 for the time-out, then 2 for
    // success.
    EXPECT_EQ(states, (std::vector<int>{0, 2}));
}

TEST_F(NetTest, RetryResendsTheFailedRequestNotTheLastOne) {
    std::vector<std::string> calls;
    NetMng::sendServerMsg(NetSendCmd::BUY_SILVER, {1},
                          [&](int s) { calls.push_back("a" + std::to_string(s)); });
    // Not JSON and nothing applied, so the retry question opens for this request.
    transport.answer(0, "garbage");
    NetMng::sendServerMsg(NetSendCmd::LOTTERY, {2}, [&](int s) { calls.push_back("b" + std::to_string(s)); });
    ASSERT_EQ(transport.posts.size(), 2u);
    // Retrying while the other request is out waits for the channel.
    Alert::Myself()->answer("retryBtn");
    frames(3);
    EXPECT_EQ(transport.posts.size(), 2u);
    transport.answer(1, "[[22,1]]");
    frames(2);
    ASSERT_EQ(transport.posts.size(), 3u);
    // The retry carries the body of post 0, with argument 1, and not that of the LOTTERY request
    // sent since.
    EXPECT_EQ(transport.posts[2].body, transport.posts[0].body);
    transport.answer(2, "[[22,0]]");
    // The first callback runs twice, with 0 and after the retry with 3, and the second request's
    // success falls between them.
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b2", "a3"}));
}

TEST_F(NetTest, CancelOnlyClosesTheRetryAlert) {
    NetMng::sendMainServerMsg(NetSendCmd::GET_SERVER_LIST);
    transport.answer(0, "", false);
    Alert::Myself()->answer("cancleBtn");
    frames(10);
    EXPECT_FALSE(Alert::isPopUp());
    EXPECT_EQ(transport.posts.size(), 1u);
}

TEST_F(NetTest, GameServerSendWithoutAddressIsDropped) {
    // A second init() forgets the game address that SetUp gave with resetUrl(), while the login
    // address is set again.
    NetMng::init(transport, "login.test", 80);
    bool called = false;
    NetMng::sendServerMsg(NetSendCmd::EXITING, {}, [&](int) { called = true; });
    frames(100);
    EXPECT_TRUE(transport.posts.empty());
    // The caller hears nothing of a dropped send: no callback, no lock and no later post.
    EXPECT_FALSE(called);
    EXPECT_FALSE(SceneMng::isLocked());
}

TEST_F(NetTest, LockAndIndicatorFollowTheRequestsOfBothChannels) {
    // Either channel may finish first: the screen opens only when the other one has too.
    for (int firstDone : {0, 1}) {
        SCOPED_TRACE(firstDone);
        // Posts of the earlier round are still in the list, so the second round starts at index 2.
        std::size_t base = transport.posts.size();
        NetMng::sendMainServerMsg(NetSendCmd::GET_SERVER_LIST);
        NetMng::sendServerMsg(NetSendCmd::WHO_I_AM);
        ASSERT_EQ(transport.posts.size(), base + 2);
        wait(400);
        EXPECT_TRUE(NetBusyUI::isPopUp());
        // The login post is at base and the game post at base + 1. With firstDone 1 the game
        // channel is answered first, and base + 1 - firstDone then gives the login post.
        transport.answer(base + firstDone, "[]");
        frames(10);
        EXPECT_TRUE(SceneMng::isLocked());
        EXPECT_TRUE(NetBusyUI::isPopUp());
        transport.answer(base + 1 - firstDone, "[]");
        frames(10);
        EXPECT_FALSE(SceneMng::isLocked());
        EXPECT_FALSE(NetBusyUI::isPopUp());
    }
}

TEST_F(NetTest, ACompletedRequestCancelsItsPendingBusyCheck) {
    NetMng::sendMainServerMsg(NetSendCmd::GET_SERVER_LIST);
    // Leaves 100 ms of the login request's busy check to run, which would fall due during the game
    // request below.
    wait(200);
    transport.answer(0, "[]");
    // The login channel is idle again, the game channel busy without asking for the indicator.
    NetMng::sendServerMsg(NetSendCmd::WHO_I_AM, {}, {}, false);
    wait(500);
    EXPECT_FALSE(NetBusyUI::isPopUp());
    // The lock does not depend on the indicator flag: the game request holds it although it never
    // asked to be shown.
    EXPECT_TRUE(SceneMng::isLocked());
}

TEST_F(NetTest, RetryAfterTheCallbackSentAgainResendsTheFailedBody) {
    std::vector<std::string> calls;
    NetMng::sendServerMsg(NetSendCmd::BUY_SILVER, {1}, [&](int s) {
        calls.push_back("a" + std::to_string(s));
        if (s == NetState::NET_CONNECT_FAILED)
            NetMng::sendServerMsg(NetSendCmd::LOTTERY, {2},
                                  [&](int t) { calls.push_back("b" + std::to_string(t)); });
    });
    transport.answer(0, "", false);
    ASSERT_EQ(transport.posts.size(), 2u);
    EXPECT_EQ(transport.body(1)[0], NetSendCmd::LOTTERY);
    ASSERT_TRUE(Alert::isPopUp());
    // The alert belongs to BUY_SILVER although LOTTERY is now the latest send. The retry waits
    // until post 1 is answered.
    Alert::Myself()->answer("retryBtn");
    transport.answer(1, "[[22,1]]");
    frames(3);
    ASSERT_EQ(transport.posts.size(), 3u);
    EXPECT_EQ(transport.posts[2].body, transport.posts[0].body);
    transport.answer(2, "[[22,1]]");
    EXPECT_EQ(calls, (std::vector<std::string>{"a0", "b2", "a2"}));
}

TEST_F(NetTest, EachFailureIsLoggedWithHostPortAndReason) {
    struct Case {
        const char* body;
        bool ok;
        const char* reason;
    };
    // The three stages at which a reply can fail: the transfer, the parsing of the whole, and a
    // single entry that is not a list.
    const Case cases[] = {{"", false, "transfer failed"},
                          {"not json", true, "reply is not a list"},
                          {"[[14],5]", true, "malformed reply entry"}};
    std::size_t i = 0;
    for (const auto& c : cases) {
        NetMng::sendServerMsg(NetSendCmd::LOTTERY);
        ::testing::internal::CaptureStderr();
        // Each round makes one post, so the running index is also the index of the post to answer.
        transport.answer(i++, c.body, c.ok);
        std::string log = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(log.find("host game.test, port 8001"), std::string::npos) << log;
        EXPECT_NE(log.find(c.reason), std::string::npos) << log;
        // One line break means that a failure writes one line, not one for each layer it passes.
        EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        Alert::Myself()->answer("cancleBtn");
        frames(10);
    }
    NetMng::sendMainServerMsg(NetSendCmd::GET_SERVER_LIST);
    ::testing::internal::CaptureStderr();
    // Passes the 20 s limit with the post unanswered; the log line has to name the login host this
    // time.
    wait(20010);
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("host login.test, port 80"), std::string::npos) << log;
    EXPECT_NE(log.find("no answer within 20 s"), std::string::npos) << log;
}

// The channels with no dialog listening.
class UnheardNet : public NetTest {
protected:
    // Set in the constructor because SetUp reads it to decide whether to connect the dialogs.
    UnheardNet() { dialogs = false; }
};

TEST_F(UnheardNet, AFailureNoDialogHearsFailsLoudly) {
    std::vector<std::string> failures;
    // Collects the message of a failed verify so that the test can look at it.
    auto caught = engine::catchVerifyFailures([&](const std::string& m) { failures.push_back(m); });
    NetMng::sendServerMsg(NetSendCmd::LOTTERY);
    ::testing::internal::CaptureStderr();
    transport.answer(0, "", false);
    ::testing::internal::GetCapturedStderr();
    // With nobody to ask the player about a retry, the failed request must raise one verify
    // failure instead of being lost in silence.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("NetMng::askRetry"), std::string::npos);
}

TEST_F(NetTest, ASendFromACompletionCallbackQueuesBehindTheSendsWaitingBeforeIt) {
    std::vector<int> posted;
    // The callback runs while 15 is already waiting. Sending 16 at once because the channel is
    // free would give 14, 16, 15, so a new send has to join the end of the queue.
    NetMng::sendServerMsg(14, {}, [](int) { NetMng::sendServerMsg(16); });
    NetMng::sendServerMsg(15);
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(transport.posts.size(), i + 1);
        posted.push_back(transport.body(i)[0].get<int>());
        transport.answer(i, "[]");
        // One frame lets the next waiting request go out before the loop looks for it.
        frames(1);
    }
    EXPECT_EQ(posted, (std::vector<int>{14, 15, 16}));
    EXPECT_FALSE(NetMng::isWaiting());
}

TEST_F(NetTest, APurchaseWhoseAnswerCannotBeAppliedIsNeverAskedTwice) {
    int gold = 500;
    std::vector<engine::Token> bindings;
    bindings.push_back(
        NetMng::registerReceiveCmd(14, [&](const nlohmann::json& f) { gold -= f.at(0).get<int>(); }));
    // Throws on the [16] entry, which has no fields after its number.
    bindings.push_back(
        NetMng::registerReceiveCmd(16, [](const nlohmann::json& f) { (void)f.at(3).get<int>(); }));
    std::vector<int> states;
    NetMng::sendServerMsg(NetSendCmd::BUY_AUCTION, {7}, [&](int s) { states.push_back(s); });
    ::testing::internal::CaptureStderr();
    // Entry 14 takes 120 from the gold, 16 throws, and [22,1] is never reached. The state is
    // therefore a failure although the server reported success.
    transport.answer(0, "[[14,120],[16],[22,1]]");
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("handler of reply 16 failed"), std::string::npos) << log;
    EXPECT_EQ(gold, 380);
    EXPECT_EQ(states, std::vector<int>{NetState::NET_CONNECT_FAILED});
    ASSERT_TRUE(Alert::isPopUp());
    // A retry would send the purchase again after its cost has been taken, so the player is sent
    // to sign in afresh.
    EXPECT_EQ(Alert::Myself()->kind(), Alert::OK_ALERT);
    EXPECT_EQ(Alert::Myself()->text(), LangMng::RESTART);
    bool signedInAgain = false;
    // Replaces the link to the sign-in screen, so the test sees the call without opening that
    // screen.
    ScreenLinks::get().signInAgain = [&] { signedInAgain = true; };
    Alert::Myself()->answer("okBtn");
    frames(30);
    EXPECT_TRUE(signedInAgain);
    // Still the one post after thirty frames: neither the answer nor the dialog has sent the
    // purchase again, and the gold stays at 500 - 120 = 380.
    EXPECT_EQ(transport.posts.size(), 1u);
    EXPECT_EQ(gold, 380);
}

} // namespace
