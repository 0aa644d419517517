// The real client in a window on a virtual X display, against the local test world, driven by
// xdotool at canvas positions read from the layouts: what a player sees and what reaches the servers.
#include "Desktop.h"

namespace {

using namespace desktop;

class SignInDesktop : public DesktopTest {
protected:
    // The hub: the fixture player's name, level, silver, gold, vigour and countdown.
    void expectHub(Desktop& d) {
        ASSERT_TRUE(d.waitForText("晨风")) << d.texts() << d.err();
        const std::string shown = d.texts();
        for (const char* want : {"lv12", "52000", "380", "86/100"})
            EXPECT_NE(shown.find(want), std::string::npos) << want << "\n" << shown;
        // The next vigour point is 150 s ahead in the fixture: the countdown reads 02 minutes.
        EXPECT_NE(shown.find(": 02\n"), std::string::npos) << shown;
    }
};

const char* const READY = "晨曦  空闲";

TEST_F(SignInDesktop, ReturningPlayerTapsStartAndReachesTheHub) {
    Desktop& d = open("");
    ASSERT_TRUE(d.waitForText(READY)) << d.texts() << d.err();
    EXPECT_NE(d.texts().find("欢迎来到 Elmstride"), std::string::npos) << d.texts();
    d.screenshot("e2e_login");
    d.tap("Login.ui", "serBtn");
    ASSERT_TRUE(d.waitForText("2区  星辰  忙碌")) << d.texts();
    d.screenshot("e2e_server_list");
    // A tap beside the rows changes nothing; the first row chooses server 1 again.
    d.tap(centreOf("Login.ui", "startBtn"));
    d.tap({445 + 150, 200 + 20 + 25});
    d.start();
    expectHub(d);
    d.screenshot("e2e_hub");
    ASSERT_TRUE(d.waitForLog("request cmd 5: ")) << readAll(d.log());
    d.stopClient();
    const std::vector<std::string> road = {R"([1,"e2e-player","1.0.1",0])", R"([2,"e2e-player"])",
                                           R"([4,"e2e-player"])", R"([5,"e2e-player",1])"};
    auto bodies = d.bodies();
    std::erase(bodies, R"([6,"e2e-player"])");
    EXPECT_EQ(bodies, road);

    // The same data folder again: the stored notice's id goes with the list request.
    ASSERT_TRUE(d.startClient("e2e-player")) << d.err();
    EXPECT_TRUE(d.waitForLog(R"(request cmd 1: [1,"e2e-player","1.0.1",1])")) << readAll(d.log());
    EXPECT_TRUE(d.waitForText("欢迎来到 Elmstride")) << d.texts();
}

TEST_F(SignInDesktop, HoldsAtAnotherWindowSize) {
    Desktop& d = open("", 1400, 800);
    ASSERT_TRUE(d.waitForText(READY)) << d.texts() << d.err();
    d.screenshot("e2e_login");
    d.start();
    expectHub(d);
}

TEST_F(SignInDesktop, NewPlayerChoosesANicknameAfterTwoRefusals) {
    Desktop& d = open("newplayer");
    ASSERT_TRUE(d.waitForText(READY)) << d.texts();
    d.start();
    // The dialog's field lies over the drawing at (360, 266) 500 x 60 once the dialog stands still.
    ASSERT_TRUE(d.waitForText("input: \n")) << d.texts();
    d.tap({360 + 250, 266 + 30});
    d.type("Knight7");
    ASSERT_TRUE(d.waitForText("input: Knight7\n")) << d.texts();
    d.screenshot("e2e_nickname");
    d.tap("InputAlert.ui", "yesBtn");
    ASSERT_TRUE(d.waitForText("该昵称已被注册!")) << d.texts();
    d.tap("InputAlert.ui", "yesBtn");
    ASSERT_TRUE(d.waitForText("昵称长度为1-7个中文汉字或2-14个英文/数字字符!")) << d.texts();
    d.tap("InputAlert.ui", "yesBtn");
    expectHub(d);
    // The chosen server is recorded after the hub comes up.
    ASSERT_TRUE(d.waitForLog("request cmd 5: ")) << readAll(d.log());
    auto bodies = d.bodies();
    ASSERT_GE(bodies.size(), 7u) << readAll(d.log());
    EXPECT_EQ(bodies[1], R"([2,"e2e-player"])");
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(bodies[i].rfind(R"([3,"e2e-player","Knight7","Harloandroid",)", 0), 0u) << bodies[i];
    EXPECT_EQ(bodies[5], R"([4,"e2e-player"])");
    EXPECT_EQ(bodies[6], R"([5,"e2e-player",1])");
}

TEST_F(SignInDesktop, APlaceInABattleIsEnteredInsteadOfTheHub) {
    Desktop& d = open("battle");
    ASSERT_TRUE(d.waitForText(READY)) << d.texts();
    d.start();
    ASSERT_TRUE(d.waitForLog(R"(request cmd 5: [5,"e2e-player",1])")) << readAll(d.log());
    for (int i = 0; i < 100 && d.err().find("entering the battle") == std::string::npos; ++i)
        std::this_thread::sleep_for(50ms);
    EXPECT_NE(d.err().find("elmstride: entering the battle of place 50001_2\n"), std::string::npos)
        << d.err();
}

TEST_F(SignInDesktop, ErrorRepliesAlertTheirCodes) {
    {
        Desktop& d = open("outdated");
        ASSERT_TRUE(d.waitForText("您的客户端版本太低，无法进行游戏，请及时更新！")) << d.texts();
        d.screenshot("e2e_outdated");
    }
    Desktop& d = open("mismatch");
    ASSERT_TRUE(d.waitForText(READY)) << d.texts();
    d.start();
    ASSERT_TRUE(d.waitForText("您的数据与服务端不一致，点击 好的 将重新登录游戏！")) << d.texts();
    d.tap("Alert.ui", "okBtn");
    // Back on a new login screen, which waits for the login button.
    ASSERT_TRUE(d.waitForNoText("您的数据与服务端不一致")) << d.texts();
    EXPECT_EQ(d.texts().find(READY), std::string::npos) << d.texts();
    d.tap("Login.ui", "loginBtn");
    ASSERT_TRUE(d.waitForText(READY)) << d.texts();
    d.start();
    expectHub(d);
}

TEST_F(SignInDesktop, RefusedRequestsAskAgainWithTheIdenticalBody) {
    Desktop& d = open("refused");
    ASSERT_TRUE(d.waitForText("您的网络出现异常，是否重试？")) << d.texts() << d.err();
    // Cancelled: the enter button asks again.
    d.tap("Alert.ui", "cancleBtn");
    ASSERT_TRUE(d.waitForNoText("您的网络出现异常")) << d.texts();
    d.tap("Login.ui", "enterBtn");
    ASSERT_TRUE(d.waitForText(READY)) << d.texts();
    d.start();
    ASSERT_TRUE(d.waitForText("您的网络出现异常，是否重试？")) << d.texts();
    d.screenshot("e2e_retry");
    d.tap("Alert.ui", "retryBtn");
    expectHub(d);
    ASSERT_TRUE(d.waitForLog("request cmd 5: ")) << readAll(d.log());
    auto bodies = d.bodies();
    ASSERT_GE(bodies.size(), 5u) << readAll(d.log());
    EXPECT_EQ(bodies[0], R"([1,"e2e-player","1.0.1",0])");
    EXPECT_EQ(bodies[1], bodies[0]);
    EXPECT_EQ(bodies[2], R"([2,"e2e-player"])");
    EXPECT_EQ(bodies[3], bodies[2]);
    EXPECT_EQ(bodies[4], R"([4,"e2e-player"])");
}

TEST_F(SignInDesktop, APaymentIsPolledUntilTheServerSettlesIt) {
    Desktop& d = open("payment");
    ASSERT_TRUE(d.waitForText(READY)) << d.texts();
    d.start();
    ASSERT_TRUE(d.waitForText("晨风")) << d.texts();
    // Below VIP 1 and level 35 the auction house asks for a payment first.
    d.tap("Main.ui", "auctionBtn");
    ASSERT_TRUE(d.waitForText("充值任意金额或35级开启拍卖行功能！")) << d.texts();
    d.tap("Alert.ui", "yesBtn");
    // The desktop payment view closes after a second; checks follow every 2 s until the third settles.
    ASSERT_TRUE(d.waitForLog(R"(request cmd 142: [142,"e2e-player","1_)", 10s)) << readAll(d.log());
    std::this_thread::sleep_for(9s);
    std::vector<std::string> checks;
    for (const auto& body : d.bodies())
        if (body.rfind("[142,", 0) == 0) checks.push_back(body);
    ASSERT_EQ(checks.size(), 3u) << readAll(d.log());
    EXPECT_EQ(checks[1], checks[0]);
    EXPECT_EQ(checks[2], checks[0]);
    EXPECT_EQ(checks[0].size(), std::string(R"([142,"e2e-player","1_"])").size() + 36) << checks[0];
}

// Hub, dungeon button, the first dungeon, its first scene, a card moved to an empty slot, start:
// the line-up goes first as its pairs, then the entry into the scene, and the battle begins.
TEST_F(SignInDesktop, DungeonRoadSendsTheLineUpThenEntersTheScene) {
    Desktop& d = open("dungeon");
    ASSERT_TRUE(d.waitForText(READY)) << d.texts() << d.err();
    d.start();
    expectHub(d);
    // The team screen's zoom-in over the hub.
    std::this_thread::sleep_for(600ms);
    d.screenshot("e2e_team");
    d.tap("Main.ui", "copyBtn");
    // The chooser's first show decodes its art: its page number says it is there, then it zooms in.
    ASSERT_TRUE(d.waitForText("1/1")) << d.texts() << d.err();
    std::this_thread::sleep_for(1200ms);
    d.screenshot("e2e_dungeons");
    // Two normal dungeons open, centred: the first card's middle.
    d.tap({595 - 228 + 108, 165 + 212});
    std::this_thread::sleep_for(1200ms);
    d.screenshot("e2e_scenes");
    // Its three scenes, centred: the first.
    d.tap({595 - 347 + 108, 165 + 180});
    std::this_thread::sleep_for(1200ms);
    // The hero of slot 1 onto empty slot 6.
    d.drag({825 + 94, 242 + 95}, {265 + 94, 360 + 95});
    std::this_thread::sleep_for(300ms);
    d.screenshot("e2e_formation");
    d.tap("FB2.ui", "startBtn");
    ASSERT_TRUE(d.waitForLog(R"(request cmd 10: [10,"e2e-player",50001])")) << readAll(d.log());
    for (int i = 0; i < 100 && d.err().find("entering the battle") == std::string::npos; ++i)
        std::this_thread::sleep_for(50ms);
    EXPECT_NE(d.err().find("elmstride: entering the battle of place 50001_1\n"), std::string::npos)
        << d.err();
    // The battle screen asks for its first field.
    EXPECT_TRUE(d.waitForLog(R"(request cmd 12: [12,"e2e-player",1])")) << readAll(d.log());
    auto bodies = d.bodies();
    const auto entry = std::find(bodies.begin(), bodies.end(), R"([10,"e2e-player",50001])");
    ASSERT_NE(entry, bodies.end());
    ASSERT_NE(entry, bodies.begin());
    EXPECT_EQ(*(entry - 1), R"([8,"e2e-player",[2,2],[3,3],[1,6]])") << readAll(d.log());
}

} // namespace

// The auction house from the hub of a level-35 player: a search by name and by criteria, a bid, a
// buy-out and the won item collected from storage.
class AuctionDesktop : public SignInDesktop {};

TEST_F(AuctionDesktop, SearchBidBuyAndCollect) {
    Desktop& d = open("auction");
    ASSERT_TRUE(d.waitForText(READY)) << d.texts() << d.err();
    d.start();
    ASSERT_TRUE(d.waitForText("lv35")) << d.texts() << d.err();
    std::this_thread::sleep_for(1500ms);
    d.tap("Main.ui", "auctionBtn");
    // The screen decodes its art as it opens, which takes seconds on a loaded machine.
    std::this_thread::sleep_for(4000ms);
    d.screenshot("e2e_auction_empty");
    const auto closeNotice = [&d] {
        std::this_thread::sleep_for(800ms);
        d.tap({40, 40});
        std::this_thread::sleep_for(1000ms);
    };
    // By name: the native field of the dialog.
    d.tap("PaiMH.ui", "search1");
    // The field comes up once the dialog has zoomed in.
    std::this_thread::sleep_for(2500ms);
    d.tap({350 + 250, 295 + 35});
    d.type("jian");
    d.screenshot("e2e_auction_name_search");
    d.tap("PaiMH4.ui", "btn");
    ASSERT_TRUE(d.waitForLog(R"(request cmd 25: [25,"e2e-player","jian",1,8])")) << readAll(d.log());
    std::this_thread::sleep_for(1200ms);
    d.screenshot("e2e_auction_results");
    // By criteria: the wheels as they open.
    d.tap("PaiMH.ui", "search2");
    std::this_thread::sleep_for(1000ms);
    d.screenshot("e2e_auction_criteria");
    d.tap("PaiMH3.ui", "btn");
    ASSERT_TRUE(d.waitForLog(R"(request cmd 24: [24,"e2e-player",0,0,0,0,1,8])")) << readAll(d.log());
    std::this_thread::sleep_for(1200ms);
    // The first listing (a full row of four from x 181 at y 135): its tip, a button, yes, then the
    // request and the notice; the notice is closed again.
    const auto bidOnFirst = [&](const std::string& button, const std::string& shot, const std::string& body,
                                const std::string& notice) {
        d.tap({181 + 81, 135 + 102});
        std::this_thread::sleep_for(1500ms);
        d.screenshot(shot);
        d.tap("PaiMH2.ui", button);
        std::this_thread::sleep_for(1000ms);
        d.tap("Alert.ui", "yesBtn");
        const bool sent = d.waitForLog("request cmd 27: " + body);
        EXPECT_TRUE(sent) << readAll(d.log());
        const bool told = sent && d.waitForText(notice);
        EXPECT_TRUE(told) << d.texts();
        closeNotice();
        return told;
    };
    // Bid at its price, then bought out: the second tip shows the bid as placed.
    ASSERT_TRUE(bidOnFirst("paiBtn", "e2e_auction_tip", R"([27,"e2e-player",601,60])",
                           "竞拍成功,可以在竞拍分页中查看竞拍状态！"));
    ASSERT_TRUE(bidOnFirst("buyBtn", "e2e_auction_tip_bid", R"([27,"e2e-player",601,100])",
                           "竞拍成功,该商品已放入拍卖仓库,请在24小时内自行取回！"));
    // Storage: the first cell's button (the cells of 376 x 600 at 0.8 from x 121.5, y 125).
    d.tap("PaiMH.ui", "tab3");
    std::this_thread::sleep_for(800ms);
    d.screenshot("e2e_auction_storage");
    d.tap({121.5 + (83 + 105) * 0.8, 125 + (448 + 50) * 0.8});
    ASSERT_TRUE(d.waitForLog(R"(request cmd 28: [28,"e2e-player",501,0])")) << readAll(d.log());
    ASSERT_TRUE(d.waitForText("对应卡牌已放入您的背包！")) << d.texts();
    closeNotice();
    // The sell tab: its slot opens the chooser, the first card goes into the slot, then the two
    // prices and the sale.
    d.tap("PaiMH.ui", "tab1");
    std::this_thread::sleep_for(800ms);
    d.screenshot("e2e_auction_sell");
    d.tap({101 + 75, 150 + 100});
    std::this_thread::sleep_for(1500ms);
    d.screenshot("e2e_auction_chooser");
    d.tap({181 + 81, 135 + 90});
    std::this_thread::sleep_for(300ms);
    d.tap("Second2.ui", "yesBtn");
    std::this_thread::sleep_for(1500ms);
    d.tap({685 + 132, 165 + 25});
    d.type("50");
    d.tap({685 + 132, 250 + 25});
    d.type("100");
    d.screenshot("e2e_auction_sale");
    d.tap("PaiMH1.ui", "pmBtn");
    ASSERT_TRUE(d.waitForLog(R"(request cmd 26: [26,"e2e-player",)")) << readAll(d.log()) << d.texts();
    ASSERT_TRUE(d.waitForText("寄售成功！")) << d.texts();

    std::vector<std::string> auction;
    for (const auto& body : d.bodies())
        if (body.rfind("[2", 0) == 0 && body.size() > 3 && body[3] == ',' && body[2] >= '4' && body[2] <= '8')
            auction.push_back(body.substr(0, 3));
    EXPECT_EQ(auction, (std::vector<std::string>{"[25", "[24", "[27", "[27", "[28", "[26"}))
        << readAll(d.log());
}
