/*
 * Plays the login screen from the publisher's sign-in to the hub or a battle, then the payment
 * poll, over a transport that holds each request until the test answers it. signedIn() or ready()
 * brings the screen to a known state; the test then replies and checks the next request, the
 * buttons and the values kept in the shared managers. A response is an array of replies, each led
 * by its number: 2 is the server list, 3 the notice, 4 the player's name, 6 the player's data, 22
 * an order's state. A reply goes to the newest request, so that request must be out first.
 */
#include "game/net/NetFixture.h"

#include "engine/display/Stage.h"
#include "engine/display/TouchProcessor.h"
#include "engine/ext/ExtensionContext.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/TextInput.h"
#include "game/EffectLog.h"
#include "game/com/harlo/HarloSDKAne.h"
#include "game/com/harlo/HarloStandIn.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyTextArea.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/User.h"
#include "game/manager/BesiegeCityMng.h"
#include "game/manager/ChatMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/RobGraveMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/chat/ChatInfo.h"
#include "game/modules/login/LoginUI.h"
#include "game/modules/login/NickNameApplyAlertUI.h"
#include "game/modules/login/ServeList.h"
#include "game/net/NetSendCmd.h"
#include "game/platformHarlo/PlatHarloCmd.h"
#include "game/platformHarlo/PlatHarloMng.h"

#include <algorithm>
#include <filesystem>

#include <unistd.h>

namespace {

using nlohmann::json;

// Gives each test its own store, a sound log, touch input and a publisher that signs in as p1. The
// two links that lead out of the login screen are replaced with recorders.
class LoginFlow : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        frames_->stage().addChild(root);
        touches = std::make_unique<engine::TouchProcessor>(frames_->stage());
        // The process id and the test's name keep runs side by side from sharing one store.
        // Whatever an earlier run left under the same name is removed before ShareMng is pointed
        // at it.
        dir = std::filesystem::temp_directory_path() /
              ("elm_login_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        ShareMng::dataFile() = dir / "local.db";
        MusicMng::setBackend(sounds);
        UserMng::init();
        SceneMng::nativeStage() = &overlay;
        publisher = HarloStandIn::install({"p1", nullptr, 0});
        ScreenLinks& links = ScreenLinks::get();
        // The entry records whether the login screen was still up when the hub was asked for:
        // hub:0 means it had already left the stage, hub:1 that it had not.
        links.showHub = [this] { placed.push_back("hub:" + std::to_string(LoginUI::isPopUp())); };
        links.showBattle = [this](const std::string& place) { placed.push_back("battle:" + place); };
    }
    void TearDown() override {
        // Some tests end after the hand-over has destroyed the screen. Myself() would then build a
        // new one, so isInited() is asked first.
        if (LoginUI::isInited()) LoginUI::Myself()->destroy();
        // The store is closed before its directory goes, so the file is not deleted while open.
        ShareMng::close();
        std::filesystem::remove_all(dir);
    }

    // The login screen up and signed in with the publisher: its server list request waits.
    LoginUI& signedIn() {
        // uiState is 0 at the login button, 1 while there is no usable server yet, and 2 once a
        // server is chosen and the start button is up.
        LoginUI::Myself()->onShow();
        publisherFrames();
        EXPECT_EQ(LoginUI::Myself()->uiState(), 1);
        return *LoginUI::Myself();
    }
    // The publisher's answers come with the frame's extension events.
    void publisherFrames() {
        // When this returns after a sign-in, the server list request is among the posts, which is
        // what a following reply() answers.
        frames(1);
        engine::ExtensionContext::pump();
        frames(1);
    }
    // Answers the last request with these replies.
    void reply(const json& replies) { transport.answer(transport.posts.size() - 1, replies.dump()); }
    // The body is an array led by the command number. At least one request must have been posted,
    // or the unsigned index wraps round.
    json lastBody() const { return transport.body(transport.posts.size() - 1); }
    // A row of the server list: index, name, state, host, port. The port is json and not int, so
    // that a case can also pass text or a number out of range.
    static json server(int index, const std::string& host = "127.0.0.1", json port = 9001, int state = 0) {
        return json::array({index, "服" + std::to_string(index), state, host, port});
    }
    // Signed in and choosing from a list of servers 1 and 2; the start button is up.
    LoginUI& ready() {
        LoginUI& ui = signedIn();
        // Reads as reply 2, server 1 named as the choice, then the rows. Because 1 is named, it is
        // chosen although server 2 is the last row.
        reply(json::array({json::array({2, 1, json::array({server(1), server(2, "127.0.0.2", 9002)})})}));
        EXPECT_EQ(ui.uiState(), 2);
        return ui;
    }
    // Goes through the touch processor, so whatever lies on top at that point gets the touch.
    // Calling choose() or start() directly skips that test of what covers what.
    void tap(double x, double y) {
        touches->pointerDown(x, y);
        touches->pointerUp(x, y);
    }

    std::filesystem::path dir;
    std::shared_ptr<EffectLog> sounds = std::make_shared<EffectLog>();
    engine::NativeOverlay overlay;
    engine::Token publisher;
    std::unique_ptr<engine::TouchProcessor> touches;
    // Calls of the two links in order, as hub:0 or battle: and the place. Comparing the whole
    // vector also shows that the hand-over happened once.
    std::vector<std::string> placed;
};

TEST_F(LoginFlow, PublisherSignInAsksForTheListWithTheVersionAndNoNotice) {
    LoginUI& ui = signedIn();
    EXPECT_EQ(ShareMng::UDID(), "p1");
    // The last two fields are the version and the id of the stored notice. The store is new here,
    // so the id is 0.
    EXPECT_EQ(lastBody(), json::parse(R"([1, "p1", "1.0.1", 0])"));
    EXPECT_TRUE(ui.button("enterBtn")->visible());
    EXPECT_FALSE(ui.button("loginBtn")->visible());
    EXPECT_FALSE(ui.button("startBtn")->visible());
    EXPECT_FALSE(ui.button("devBtn")->visible());
    EXPECT_EQ(MusicMng::curBgName(), MusicMng::UI);
}

TEST_F(LoginFlow, ServerChoice) {
    struct Case {
        const char* what;
        json list;
        int chosen; // 0: none
    };
    // Each list begins with the index of the named server, 0 for none. In the fourth case rows
    // drop out for being null, for a slash, a space or nothing in the host, for ports 0 and 70000,
    // and for having two fields. Server 1 is what remains, so it counts as the last.
    const Case cases[] = {
        {"named", json::array({2, json::array({server(1), server(2), server(3)})}), 2},
        {"none named: the last", json::array({0, json::array({server(1), server(2), server(3)})}), 3},
        {"named matches none: the last", json::array({9, json::array({server(1), server(3)})}), 3},
        {"nulls and bad entries skipped",
         json::array(
             {0, json::array({server(1), nullptr, server(4, "a/b"), server(5, "x", 0), server(6, "x", 70000),
                              server(7, ""), server(8, "x y"), json::array({9, "short"})})}),
         1},
        {"port as text: no number", json::array({3, json::array({server(3, "host-3.test", "8003")})}), 0},
        {"empty list", json::array({0, json::array()}), 0},
        {"no list at all", json::array({0}), 0},
    };
    LoginUI& ui = signedIn();
    for (const Case& c : cases) {
        // A choice outlives the list it came from, so without this a case that names no server
        // could keep the one chosen in the case before.
        UserMng::curServer(std::nullopt);
        ui.setUiState(1);
        ui.getServerList();
        json list = c.list;
        // Puts the reply number in front: the first case becomes 2, 2 and the rows, where the
        // second 2 is the named server.
        list.insert(list.begin(), 2);
        reply(json::array({list}));
        if (c.chosen == 0) {
            EXPECT_FALSE(UserMng::curServer()) << c.what;
            EXPECT_EQ(ui.uiState(), 1) << c.what;
            const auto posts = transport.posts.size();
            // With no server chosen, start() must post nothing, so the count taken just before has
            // to hold.
            ui.start();
            EXPECT_EQ(transport.posts.size(), posts) << c.what;
        } else {
            ASSERT_TRUE(UserMng::curServer()) << c.what;
            EXPECT_EQ(UserMng::curServer()->index, c.chosen) << c.what;
            EXPECT_EQ(ui.uiState(), 2) << c.what;
            EXPECT_EQ(NetMng::subRequest()->host(), UserMng::curServer()->host) << c.what;
        }
    }
}

TEST_F(LoginFlow, ARowMovesTheGameServerAndTheServerLabel) {
    LoginUI& ui = ready();
    EXPECT_EQ(UserMng::curServer()->index, 1);
    EXPECT_EQ(ui.button("serBtn")->label(), AssetMng::getTexture("sever_1"));
    ui.showServeList();
    ASSERT_TRUE(ui.serveList()->parent());
    ASSERT_EQ(ui.serveList()->rows().size(), 2u);
    EXPECT_EQ(ui.serveList()->rows()[1]->text(), "2区  服2  空闲");
    // Rows count from 0, so this takes server 2. The one call closes the list, moves the host and
    // port of the game requests, changes the label and plays a sound.
    ui.serveList()->choose(1);
    EXPECT_FALSE(ui.serveList()->parent());
    EXPECT_EQ(UserMng::curServer()->index, 2);
    EXPECT_EQ(NetMng::subRequest()->host(), "127.0.0.2");
    EXPECT_EQ(NetMng::subRequest()->port(), 9002);
    EXPECT_EQ(ui.button("serBtn")->label(), AssetMng::getTexture("sever_2"));
    EXPECT_EQ(sounds->played.back(), "assets/mp3/49.mp3");
    // State 1 reads as 忙碌, while the row of state 0 above reads as 空闲.
    ServerVO busy{3, "远山", "h", 1, 1};
    EXPECT_EQ(ServeList::rowText(busy), "3区  远山  忙碌");
}

TEST_F(LoginFlow, TheOpenListTakesEveryTouchOutsideItsRows) {
    LoginUI& ui = ready();
    ui.showServeList();
    const auto start = ui.button("startBtn");
    // This point is tapped twice. With the list open the tap must post nothing and leave the list
    // up; once a row has closed the list, the same tap starts the game.
    const auto bounds = start->getBounds(nullptr);
    const auto posts = transport.posts.size();
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    EXPECT_EQ(transport.posts.size(), posts);
    EXPECT_TRUE(ui.serveList()->parent());
    // A row still chooses.
    const auto row = ui.serveList()->rows()[0]->getBounds(nullptr);
    tap(row.x + row.width / 2, row.y + row.height / 2);
    EXPECT_FALSE(ui.serveList()->parent());
    tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    frames(1);
    ASSERT_GT(transport.posts.size(), posts);
    EXPECT_EQ(lastBody(), json::parse(R"([2, "p1"])"));
    EXPECT_EQ(sounds->played.back(), "assets/mp3/5.mp3");
}

TEST_F(LoginFlow, ARebuiltLoginScreenKeepsTheChosenServerUnlessTheListNamesAnother) {
    LoginUI& first = ready();
    first.showServeList();
    first.serveList()->choose(1);
    ASSERT_EQ(UserMng::curServer()->index, 2);
    // The object behind first ends here, so that reference must not be used again. The next
    // Myself() builds a new screen, while the chosen server stays in UserMng.
    LoginUI::Myself()->destroy();
    LoginUI& again = *LoginUI::Myself();
    again.onShow();
    publisherFrames();
    // The publisher is not asked again: the login button is.
    EXPECT_EQ(again.uiState(), 0);
    EXPECT_TRUE(again.button("loginBtn")->visible());
    // Takes the new screen from state 0 to 1 and sends a fresh list request, which the reply below
    // answers.
    PlatHarloMng::login();
    publisherFrames();
    ASSERT_EQ(again.uiState(), 1);
    reply(json::array({json::array({2, 0, json::array({server(1), server(2, "127.0.0.2", 9002)})})}));
    EXPECT_EQ(UserMng::curServer()->index, 2);
    // A named server wins over the kept one: this list names 1, so the choice moves from 2 to 1.
    LoginUI::Myself()->getServerList();
    reply(json::array({json::array({2, 1, json::array({server(1), server(2, "127.0.0.2", 9002)})})}));
    EXPECT_EQ(UserMng::curServer()->index, 1);
}

// A later list that names no server takes the chosen one as it now stands (address, port, name),
// or lets it go when the list no longer holds it: the start never goes to a stale address.
TEST_F(LoginFlow, ALaterListUpdatesOrDropsTheChosenServer) {
    struct Case {
        const char* what;
        json servers;
        int chosen; // 0: none
        std::string host;
        int port;
        std::string name;
    };
    // In the third case server 1 is gone, so the choice falls to the last row, 3, and not to 2. In
    // the fourth the host is refused, which leaves no server, hides the start button and takes the
    // screen back to state 1.
    const Case cases[] = {
        {"moved", json::array({server(1, "127.0.0.9", 9009), server(2, "127.0.0.2", 9002)}), 1, "127.0.0.9",
         9009, "服1"},
        {"renamed", json::array({json::array({1, "新名", 1, "127.0.0.1", 9001}), server(2)}), 1, "127.0.0.1",
         9001, "新名"},
        {"dropped: the last", json::array({server(2, "127.0.0.2", 9002), server(3, "127.0.0.3", 9003)}), 3,
         "127.0.0.3", 9003, "服3"},
        {"dropped, nothing usable left", json::array({server(1, "a/b")}), 0, "", 0, ""},
    };
    LoginUI& ui = ready();
    for (const Case& c : cases) {
        // Each case starts from server 1, chosen by a list that names it, so nothing carries over
        // from the case before. The second list names 0 and leaves the decision to its rows.
        ui.getServerList();
        reply(json::array({json::array({2, 1, json::array({server(1), server(2, "127.0.0.2", 9002)})})}));
        ASSERT_EQ(UserMng::curServer()->index, 1) << c.what;
        ui.getServerList();
        reply(json::array({json::array({2, 0, c.servers})}));
        if (c.chosen == 0) {
            EXPECT_FALSE(UserMng::curServer()) << c.what;
            EXPECT_EQ(ui.uiState(), 1) << c.what;
            EXPECT_FALSE(ui.button("startBtn")->visible()) << c.what;
            continue;
        }
        ASSERT_TRUE(UserMng::curServer()) << c.what;
        EXPECT_EQ(UserMng::curServer()->index, c.chosen) << c.what;
        EXPECT_EQ(UserMng::curServer()->name, c.name) << c.what;
        EXPECT_EQ(NetMng::subRequest()->host(), c.host) << c.what;
        EXPECT_EQ(NetMng::subRequest()->port(), c.port) << c.what;
        EXPECT_EQ(ui.uiState(), 2) << c.what;
    }
}

// An open server list takes the rows of a list that arrives meanwhile, so a row chooses what it
// shows.
TEST_F(LoginFlow, AnOpenServerListTakesTheNewRows) {
    LoginUI& ui = ready();
    ui.showServeList();
    // Asked for while the list is open. The reply puts server 3 in the first row, so choose(0)
    // must give 3 and not the 1 that stood there before.
    ui.getServerList();
    reply(json::array({json::array({2, 0, json::array({server(3, "127.0.0.3", 9003), server(1)})})}));
    ASSERT_TRUE(ui.serveList()->parent());
    ASSERT_EQ(ui.serveList()->rows().size(), 2u);
    EXPECT_EQ(ui.serveList()->rows()[0]->text(), "3区  服3  空闲");
    ui.serveList()->choose(0);
    EXPECT_EQ(UserMng::curServer()->index, 3);
    EXPECT_EQ(NetMng::subRequest()->host(), "127.0.0.3");
}

// Eight servers a page: every server of a long list can be reached, by the arrows or a swipe, and
// a row on a later page chooses its own server.
TEST_F(LoginFlow, ALongServerListPages) {
    LoginUI& ui = signedIn();
    json servers = json::array();
    // Server i listens on port 9000 + i, so the port checked at the end tells which one was
    // chosen. Twelve servers make a page of eight and a page of four.
    for (int i = 1; i <= 12; ++i)
        servers.push_back(server(i, "127.0.0." + std::to_string(i), 9000 + i));
    reply(json::array({json::array({2, 1, servers})}));
    ui.showServeList();
    ServeList& list = *ui.serveList();
    ASSERT_EQ(list.rows().size(), 8u);
    EXPECT_EQ(list.pageLab()->text(), "1/2");
    // Every row of the page lies on the canvas.
    for (const auto& row : list.rows()) {
        const auto bounds = row->getBounds(root.get());
        EXPECT_LE(bounds.y + bounds.height, SceneMng::stageHeight) << row->text();
    }
    // A swipe to the left turns to the next page.
    const auto first = list.rows()[0]->getBounds(nullptr);
    const double x = first.x + first.width / 2, y = first.y + first.height / 2;
    // The finger moves left in ten steps of 20 and lifts 200 from where it went down. It starts on
    // a row, yet must turn the page without choosing: the list stays open, and the sound of a
    // choice is counted once at the end, for the later tap.
    touches->pointerDown(x, y);
    for (int i = 1; i <= 10; ++i)
        touches->pointerMove(x - 20 * i, y);
    touches->pointerUp(x - 200, y);
    frames(1);
    ASSERT_EQ(list.jump()->curPage, 2);
    ASSERT_EQ(list.rows().size(), 4u);
    // The second page begins with server 9, so its fourth row is server 12.
    EXPECT_EQ(list.rows()[3]->text(), "12区  服12  空闲");
    EXPECT_TRUE(ui.serveList()->parent());
    list.jump()->turnLeft(false);
    EXPECT_EQ(list.rows()[0]->text(), "1区  服1  空闲");
    list.jump()->turnRight(false);
    const auto last = list.rows()[3]->getBounds(nullptr);
    tap(last.x + last.width / 2, last.y + last.height / 2);
    EXPECT_FALSE(ui.serveList()->parent());
    EXPECT_EQ(UserMng::curServer()->index, 12);
    EXPECT_EQ(NetMng::subRequest()->port(), 9012);
    EXPECT_EQ(std::count(sounds->played.begin(), sounds->played.end(), "assets/mp3/49.mp3"), 1);
}

TEST_F(LoginFlow, NoticeIsStoredAsReceivedAndItsIdSentBack) {
    LoginUI& ui = signedIn();
    reply(
        json::array({json::array({3, 12, "第一行\r\n<font color='#ffcc00'>第二行</font><blink>x</blink>"})}));
    // Stored as id and text. The carriage return and line feed have become a single line feed,
    // while the tags stay as they came.
    EXPECT_EQ(*ShareMng::getGeneral(ShareMng::NOTICE, false),
              json::array({12, "第一行\n<font color='#ffcc00'>第二行</font><blink>x</blink>"}));
    EXPECT_EQ(ui.noticeArea()->htmlText(), "第一行\n<font color='#ffcc00'>第二行</font><blink>x</blink>");

    ui.getServerList();
    EXPECT_EQ(lastBody(), json::parse(R"([1, "p1", "1.0.1", 12])"));
    // The server keeps what we have: shown from the store, nothing stored.
    ui.noticeArea()->setHtmlText("");
    // The area was emptied just before, so the text found in it afterwards must have come from the
    // store.
    reply(json::array({json::array({3, nullptr, nullptr})}));
    EXPECT_EQ(ui.noticeArea()->htmlText(), "第一行\n<font color='#ffcc00'>第二行</font><blink>x</blink>");
    EXPECT_EQ((*ShareMng::getGeneral(ShareMng::NOTICE, false))[0], 12);

    ui.getServerList();
    // A new id with null text is not the same as a null id: it replaces the stored notice with 13
    // and an empty string, and clears the area.
    reply(json::array({json::array({3, 13, nullptr})}));
    EXPECT_EQ(*ShareMng::getGeneral(ShareMng::NOTICE, false), json::array({13, ""}));
    EXPECT_EQ(ui.noticeArea()->htmlText(), "");
    // A list without a notice leaves the area as it was.
    ui.noticeArea()->setHtmlText("旧");
    ui.getServerList();
    reply(json::array({json::array({2, 1, json::array({server(1)})})}));
    EXPECT_EQ(ui.noticeArea()->htmlText(), "旧");
}

TEST_F(LoginFlow, NoticeThumbShowsOnlyForALongNotice) {
    LoginUI& ui = signedIn();
    reply(json::array({json::array({3, 1, "短"})}));
    EXPECT_FALSE(ui.noticeThumb()->visible());
    std::string longText;
    for (int i = 0; i < 30; ++i)
        longText += "第" + std::to_string(i) + "行<br>";
    // A reply goes to the newest request, so each further reply in this test is given a request of
    // its own first.
    ui.getServerList();
    reply(json::array({json::array({3, 2, longText})}));
    EXPECT_TRUE(ui.noticeThumb()->visible());
    EXPECT_LT(ui.noticeThumb()->height(), LoginUI::NOTICE_HEIGHT);
}

TEST_F(LoginFlow, ReturningPlayerGoesFromWhoIAmStraightToAllInfo) {
    LoginUI& ui = ready();
    ui.start();
    frames(1);
    // Request 2 asks for the player's name. A name in reply 4 makes the screen send request 4 by
    // itself, with no dialog between.
    EXPECT_EQ(lastBody(), json::parse(R"([2, "p1"])"));
    reply(json::array({json::array({4, "晨风"})}));
    frames(1);
    EXPECT_EQ(lastBody(), json::parse(R"([4, "p1"])"));
    EXPECT_FALSE(NickNameApplyAlertUI::isInited());
    EXPECT_EQ(ui.lastServerIndex(), 1);
}

TEST_F(LoginFlow, NewPlayerSeesTheNicknameDialogFirst) {
    LoginUI& ui = ready();
    ui.start();
    frames(1);
    reply(json::array({json::array({4, ""})}));
    EXPECT_TRUE(NickNameApplyAlertUI::isPopUp());
    // While the dialog is up, the question of who the player is remains the last request. Request
    // 4 goes out after next() is called with the nickname.
    EXPECT_EQ(lastBody()[0], NetSendCmd::WHO_I_AM);
    ui.next("晨星");
    frames(1);
    EXPECT_EQ(lastBody(), json::parse(R"([4, "p1"])"));
}

// Builds reply 6: the player's fields, one further list with a single row, and six empty lists.
// The last player field is the place: empty leads to the hub, while 50001_2 leads to that battle.
json allInfo(const std::string& place) {
    json user = json::array({"晨风", 52000, 380, 86, 100, 0, 1240, 12, 150, 35, 28, 31, 24, place});
    return json::array({6, user, json::array({json::array({10001, 1, 1, 0, 1})}), json::array(),
                        json::array(), json::array(), json::array(), json::array(), json::array()});
}

TEST_F(LoginFlow, HandOverThenTheHubThenTheChosenServerIsRecorded) {
    // Stored records of the side games and the chat come back at sign-in.
    LoginUI& ui = ready();
    // One usable chat record and one that is not an array. The bad one is dropped and the good one
    // still comes back, hence the size of 1 below.
    ShareMng::setGeneral(ChatMng::CHAT_INFO, json::array({json::array({0, "a", "好"}), "bad"}));
    ShareMng::setGeneral(RobGraveMng::ROB_GRAVE, json::array({json::array({json::array({2, 100002, 5})})}));
    // Builds the dialog without showing it. With the text input attached next, this gives the
    // hand-over something to clear besides the login screen itself.
    NickNameApplyAlertUI::Myself();
    overlay.attach(std::make_shared<engine::TextInput>());
    ui.start();
    frames(1);
    reply(json::array({json::array({4, "晨风"})}));
    frames(1);
    // The screen goes from the stage before the hub shows, but is destroyed only after the response.
    reply(json::array({allInfo("")}));
    EXPECT_EQ(placed, (std::vector<std::string>{"hub:0"}));
    // The reply has destroyed the screen, so ui must not be used from here on.
    EXPECT_FALSE(LoginUI::isInited());
    EXPECT_FALSE(NickNameApplyAlertUI::isInited());
    EXPECT_EQ(overlay.size(), 0u);
    ASSERT_TRUE(UserMng::bindUser());
    EXPECT_EQ(UserMng::bindUser()->name, "晨风");
    ASSERT_EQ(ChatMng::chatAreaInfo().size(), 1u);
    EXPECT_EQ(ChatMng::chatAreaInfo()[0]->toArray(), json::array({0, "a", "好"}));
    EXPECT_EQ(RobGraveMng::records().size(), 1u);
    EXPECT_EQ(BesiegeCityMng::cityInfo().size(), 7u);
    EXPECT_EQ(MusicMng::curBgName(), MusicMng::UI);
    // Request 5 reports the index of the chosen server. It goes to the login address and not to
    // the game server.
    EXPECT_EQ(lastBody(), json::parse(R"([5, "p1", 1])"));
    EXPECT_EQ(transport.posts.back().url, "http://login.test:80");
}

TEST_F(LoginFlow, APlaceInABattleAsksTheBattleSceneToEnterIt) {
    LoginUI& ui = ready();
    // Called without start(), so the question of the player's name is skipped and the next reply
    // can be the player's data.
    ui.next();
    frames(1);
    reply(json::array({allInfo("50001_2")}));
    EXPECT_EQ(placed, (std::vector<std::string>{"battle:50001_2"}));
    EXPECT_EQ(MusicMng::curBgName(), MusicMng::BATTLE);
    EXPECT_EQ(lastBody(), json::parse(R"([5, "p1", 1])"));
}

TEST_F(LoginFlow, RepliesAfterTheHandOverInTheSameResponseReachNoLoginScreen) {
    LoginUI& ui = ready();
    ui.next();
    frames(1);
    const auto chosen = UserMng::curServer()->index;
    // The two replies after the player's data would choose server 2 and open the nickname dialog
    // if a login screen still took them. Both must pass without effect and without building a new
    // screen.
    reply(json::array({allInfo(""), json::array({2, 2, json::array({server(2)})}), json::array({4, ""})}));
    EXPECT_FALSE(LoginUI::isInited());
    EXPECT_FALSE(NickNameApplyAlertUI::isInited());
    EXPECT_EQ(UserMng::curServer()->index, chosen);
}

TEST_F(LoginFlow, ALoginSuccessOnceSignedInChangesNothing) {
    LoginUI& ui = ready();
    ui.next();
    frames(1);
    reply(json::array({allInfo("")}));
    ASSERT_FALSE(LoginUI::isInited());
    // A late sign-in under another name must neither replace the identifier p1 nor bring the login
    // screen back.
    PlatHarloMng::onStatus(HarloSDKAne::LOGIN_SUCCESS, "someone-else");
    EXPECT_EQ(ShareMng::UDID(), "p1");
    EXPECT_FALSE(LoginUI::isInited());
}

// Only a login screen at its login button takes the publisher's sign-in: one that already asks
// for the server list keeps its identifier and asks nothing more.
TEST_F(LoginFlow, ALoginSuccessReachesOnlyALoginScreenWaitingForIt) {
    LoginUI& ui = signedIn();
    const std::string udid = ShareMng::UDID();
    const std::size_t posts = transport.posts.size();
    PlatHarloMng::onStatus(HarloSDKAne::LOGIN_SUCCESS, "someone-else");
    EXPECT_EQ(ShareMng::UDID(), udid);
    EXPECT_EQ(transport.posts.size(), posts);
    // Back at the login button, the same event that was ignored in state 1 is taken: the
    // identifier changes and exactly one list request follows.
    ui.setUiState(0);
    PlatHarloMng::onStatus(HarloSDKAne::LOGIN_SUCCESS, "someone-else");
    EXPECT_EQ(ShareMng::UDID(), "someone-else");
    EXPECT_EQ(ui.uiState(), 1);
    ASSERT_EQ(transport.posts.size(), posts + 1);
    EXPECT_EQ(lastBody()[0], NetSendCmd::GET_SERVER_LIST);
}

class Payment : public LoginFlow {
protected:
    // Signed in on server 7 with the poll's channel idle.
    void SetUp() override {
        LoginFlow::SetUp();
        signedIn();
        reply(json::array({json::array({2, 7, json::array({server(7)})})}));
    }
    // Counts the order checks among everything posted so far, so the sign-in requests do not
    // disturb the numbers.
    int checks() const {
        int n = 0;
        for (const auto& post : transport.posts)
            if (json::parse(post.body)[0] == PlatHarloCmd::MORROW_AN_PAY_CHECK) ++n;
        return n;
    }
    // Loops that step by one second call this more often than the two-second poll posts, so the
    // last request may already have its answer and is then left alone.
    void answerLast(const json& replies) {
        if (!transport.posts.back().answered) reply(replies);
    }
};

TEST_F(Payment, OrderIdIsTheServerAndAGuid) {
    PlatHarloMng::unipayAsyn();
    const std::string id = PlatHarloMng::orderId();
    // "7_" and 8-4-4-4-12 lower-case hexadecimal digits.
    ASSERT_EQ(id.size(), 2u + 36u) << id;
    EXPECT_EQ(id.substr(0, 2), "7_");
    // Positions count from after the prefix of two characters. The dashes at 8, 13, 18 and 23 part
    // the groups of 8, 4, 4, 4 and 12 digits.
    for (std::size_t i = 0; i < 36; ++i) {
        const char c = id[2 + i];
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(c, '-') << id;
        else
            EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')) << id;
    }
    // The last group starts with the time in milliseconds, in hexadecimal.
    char stamp[32];
    std::snprintf(stamp, sizeof stamp, "%08llx", static_cast<unsigned long long>(engine::wallClockMs()));
    const std::string time = stamp;
    // The last group starts at 2 + 24 = 26. It is compared with the first six of the low eight
    // digits of the time; the final two, a span of 256 ms, are left out because the clock may have
    // moved since the id was made.
    EXPECT_EQ(id.substr(26, 6), time.substr(time.size() - 8, 6));
    // Each call makes a new order id, even within the same millisecond or on the same server.
    PlatHarloMng::unipayAsyn();
    EXPECT_NE(PlatHarloMng::orderId(), id);
}

TEST_F(Payment, PollsEveryTwoSecondsSixteenTimesAtMost) {
    PlatHarloMng::unipayAsyn();
    PlatHarloMng::onStatus(HarloSDKAne::PAY_USER_EXIT, "");
    EXPECT_EQ(checks(), 1);
    EXPECT_EQ(lastBody(), json::array({142, "p1", PlatHarloMng::orderId()}));
    // Forty seconds outlast sixteen checks two seconds apart, so it is the poll that ends and not
    // the loop. The check sent at once on the exit is one of the sixteen.
    for (int i = 0; i < 40; ++i) {
        answerLast(json::array({json::array({22, 0})}));
        wait(1000);
    }
    EXPECT_EQ(checks(), 16);
    EXPECT_FALSE(PlatHarloMng::isPolling());
}

TEST_F(Payment, ASettledOrderStopsThePoll) {
    PlatHarloMng::onStatus(HarloSDKAne::PAY_USER_EXIT, "");
    for (int i = 0; i < 3; ++i) {
        // A 0 leaves the order open. One check goes out on the exit and one in each of the three
        // waits, which makes 4; the 1 sent afterwards settles the order.
        reply(json::array({json::array({22, 0})}));
        wait(2000);
    }
    EXPECT_EQ(checks(), 4);
    reply(json::array({json::array({22, 1})}));
    EXPECT_FALSE(PlatHarloMng::isPolling());
    wait(6000);
    EXPECT_EQ(checks(), 4);
}

TEST_F(Payment, AFiringWhileTheChannelIsBusySendsNothingButCounts) {
    PlatHarloMng::onStatus(HarloSDKAne::PAY_USER_EXIT, "");
    // Left unanswered: the channel stays busy for every later firing.
    wait(10000);
    EXPECT_EQ(checks(), 1);
    // Forty seconds have now passed with one check sent. The poll still ends, because firings that
    // found the channel busy were counted too.
    wait(30000);
    EXPECT_FALSE(PlatHarloMng::isPolling());
}

TEST_F(Payment, ANewExitRestartsTheCount) {
    PlatHarloMng::onStatus(HarloSDKAne::PAY_USER_EXIT, "");
    for (int i = 0; i < 10; ++i) {
        answerLast(json::array({json::array({22, 0})}));
        wait(2000);
    }
    // The eleventh check needs its answer before the new exit, or the channel would be busy and
    // the first check of the new round would not go out.
    answerLast(json::array({json::array({22, 0})}));
    PlatHarloMng::onStatus(HarloSDKAne::PAY_USER_EXIT, "");
    for (int i = 0; i < 40; ++i) {
        answerLast(json::array({json::array({22, 0})}));
        wait(1000);
    }
    // One check at the first exit and ten in the loop make 11; the second exit then gets a full
    // sixteen of its own, not the five that were left.
    EXPECT_EQ(checks(), 11 + 16);
    // The login check exists but is never sent.
    for (const auto& post : transport.posts)
        EXPECT_NE(json::parse(post.body)[0], PlatHarloCmd::MORROW_AN_LOGIN_CHECK);
}

} // namespace
