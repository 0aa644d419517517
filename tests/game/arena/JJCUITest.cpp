/*
 * Plays the arena screens against scripted replies: open puts JJCUI on the mid layer in a chosen
 * tab and leaves that tab's request to the test, press triggers a button, and the checks read the
 * resulting texts, rows and pages. From the tabs the tests move on to what a player reaches from
 * there, such as the tip, the purchase popup and the formation screen. Screens are shared objects
 * fetched with Myself, so their state carries over between the steps of a test and popups are
 * closed by hand. The clock, user data and sent requests come from the ArenaTest fixture.
 */
#include "ArenaFixture.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "game/common/components/IconLevelShow.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyList.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/JJCReward.h"
#include "game/common/items/Scene.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/jjc/JJCBuyChallengeUI.h"
#include "game/modules/jjc/JJCExchangeRender.h"
#include "game/modules/jjc/JJCRankRender.h"
#include "game/modules/jjc/JJCRecordRender.h"
#include "game/modules/jjc/JJCRewardsUI.h"
#include "game/modules/jjc/JJCTipUI.h"
#include "game/modules/smallGames/BesiegeCityUI.h"

namespace {

using nlohmann::json;

// A null button is reported as a failure, but ASSERT_TRUE leaves this function alone; the calling
// test runs on.
void press(const std::shared_ptr<MyBtn>& btn) {
    ASSERT_TRUE(btn);
    btn->dispatchEventWith(MyUIEvent::TRIGGERED, true);
}

class ArenaScreen : public ArenaTest {
protected:
    void SetUp() override {
        ArenaTest::SetUp();
        JJCUI::connect();
    }
    // Answers every request still open with nothing but the time.
    void settle() {
        // An answer can make a screen send its next request, so a single pass is not enough and
        // five rounds follow such chains. Posts already answered or aborted are passed over. The
        // reply reports success with 1 but carries no list, so it leaves no fresh copy behind.
        for (int round = 0; round < 5; ++round) {
            flush();
            for (std::size_t i = 0; i < transport.posts.size(); ++i)
                if (!transport.posts[i].answered && !transport.posts[i].aborted)
                    transport.answer(i, answer(json::array({22, 1})).dump());
        }
        flush();
    }
    // The arena on the mid layer in `state`; the request of its first tab is answered, that of
    // `state` is left for the test.
    std::shared_ptr<JJCUI> open(int state) {
        auto ui = JJCUI::Myself();
        SceneMng::addMidUI(ui);
        frames(12, 17);
        // Has to come before the tab is chosen: the last request is then the chosen tab's, and
        // that is the one answerLast replies to. Because settling brought no list, the challenge
        // tab asks again.
        settle();
        ui->setUIState(state);
        flush();
        return ui;
    }
    // Times rise with the id, so record n is shown first. The change runs through 1, 2, 0, which
    // gives rows with and without a visible change.
    static json records(int n) {
        json list = json::array();
        for (int id = 1; id <= n; ++id)
            list.push_back(json::array({id, "挑战者", id % 3, 1000.0 * id}));
        return json::array({list});
    }
    // Ids count up from 100 while ranks count down from 1500, in a total of 3000: rankReply(5)
    // holds ids 100 to 104 with ranks 1500 to 1496.
    static json rankReply(int n) {
        json list = json::array();
        for (int i = 0; i < n; ++i)
            list.push_back(entry(100 + i, "对手" + std::to_string(i), 1500 - i));
        return json::array({list, 3000});
    }
};

TEST_F(ArenaScreen, TwentyRecordsMakeSevenPagesAndTabsStartAtPageOne) {
    auto ui = open(JJCUI::RECORDS);
    answerLast(answer(numbered(20, records(20))));
    // Three rows fit a page, so 20 records need 7 pages, the last with 20 - 6 * 3 = 2 rows. Six
    // turns lead there from page 1.
    EXPECT_EQ(ui->jump()->maxPage, 7);
    EXPECT_EQ(ui->pageLab()->text(), "1/7");
    EXPECT_EQ(ui->recordList()->dataProvider().size(), 3u);
    for (int i = 0; i < 6; ++i)
        ui->jump()->turnRight(false);
    EXPECT_EQ(ui->pageLab()->text(), "7/7");
    EXPECT_EQ(ui->recordList()->dataProvider().size(), 2u);
    // A refresh of the same tab keeps the page, clamped to a shorter list.
    ui->setDataProvider(std::vector<std::any>(ui->shownData().begin(), ui->shownData().begin() + 10));
    EXPECT_EQ(ui->pageLab()->text(), "4/4");
    // Another tab starts at page 1.
    ui->setUIState(JJCUI::EXCHANGE);
    EXPECT_EQ(ui->pageLab()->text(), "1/2");
    // Leaves the exchange tab on page 2, so the 1/7 below proves a reset and not a page that was 1
    // already.
    ui->jump()->turnRight(false);
    ui->setUIState(JJCUI::RECORDS);
    EXPECT_EQ(ui->pageLab()->text(), "1/7");
}

TEST_F(ArenaScreen, TheRecordRowReadsTheFightInLocalTime) {
    // Month and day count from 1 and no part is padded, so one minute past midnight on 1 January
    // reads 0时1分. A time that is not a number gives an empty text.
    EXPECT_EQ(JJCRecordRender::timeText(NOW), "11月14日22时13分");
    EXPECT_EQ(JJCRecordRender::timeText(1704067260000), "1月1日0时1分");
    EXPECT_EQ(JJCRecordRender::timeText(std::nan("")), "");
    auto ui = open(JJCUI::RECORDS);
    // Record 9 is one millisecond newer than record 8 and so takes the first row. Its change of 0
    // hides the number, while the 12 of record 8 is shown.
    answerLast(answer(numbered(20, json::array({json::array({json::array({9, "<b>赤焰</b>", 0, NOW}),
                                                             json::array({8, "苍岚", 12, NOW - 1})})}))));
    auto rows = ui->recordList()->listRenders();
    auto first = std::dynamic_pointer_cast<JJCRecordRender>(rows[0]);
    auto second = std::dynamic_pointer_cast<JJCRecordRender>(rows[1]);
    ASSERT_TRUE(first && second);
    // The tags must appear as plain letters and not be taken as markup.
    EXPECT_EQ(first->nameTF()->text(), "<b>赤焰</b>");
    EXPECT_FALSE(first->changeTF()->visible());
    EXPECT_TRUE(second->changeTF()->visible());
    EXPECT_EQ(second->changeTF()->text(), "12");
    // The replay button asks for record 9's fight.
    press(first->button());
    flush();
    EXPECT_EQ(bodies().back(), json::array({35, "player-1", 9}));
}

// The record rows' plate comes from a small atlas of its own: the arena loads none of the auction
// house's art for it.
TEST_F(ArenaScreen, TheRecordRowsDrawTheirPlateWithoutTheAuctionArt) {
    auto ui = open(JJCUI::RECORDS);
    answerLast(answer(numbered(20, records(2))));
    const auto& plate = AssetMng::getTexture("PMH_38");
    // A null plate would match any image without a texture, and the search below would pass for
    // the wrong reason.
    ASSERT_NE(plate, nullptr);
    // Searches the display tree depth first: the node itself, then its children if it is a sprite;
    // any other node ends its branch with false. The type is written out as std::function because
    // the lambda calls itself, which a variable declared with auto cannot do inside its own
    // initializer.
    std::function<bool(const engine::DisplayObject&)> shows = [&](const engine::DisplayObject& node) {
        if (auto* image = dynamic_cast<const engine::Image*>(&node); image && image->texture() == plate)
            return true;
        auto* sprite = dynamic_cast<const engine::Sprite*>(&node);
        for (int i = 0; sprite && i < sprite->numChildren(); ++i)
            if (shows(*sprite->childAt(i))) return true;
        return false;
    };
    ASSERT_FALSE(ui->recordList()->listRenders().empty());
    EXPECT_TRUE(shows(*ui->recordList()->listRenders()[0]));
    EXPECT_EQ(AssetMng::getTexture("pmh_ground"), nullptr) << "the auction atlas is not loaded";
}

TEST_F(ArenaScreen, AnEmptyChallengeListOffersToJoin) {
    auto ui = open(JJCUI::CHALLENGE);
    answerLast(answer(numbered(28, json::array({json::array(), 0}))));
    EXPECT_TRUE(ui->joinBtn()->visible());
    EXPECT_TRUE(ui->chaTip()->visible());
    press(ui->joinBtn());
    flush();
    // Joining is sent as a challenge with target 0.
    EXPECT_EQ(bodies().back(), json::array({33, "player-1", 0}));
    answerLast(answer(json::array({22, 1})));
    // The accepted join makes the manager ask for the list once more. This flush sends that
    // request, so the next answer reaches it and not the join.
    flush();
    answerLast(answer(numbered(28, rankReply(5))));
    EXPECT_FALSE(ui->joinBtn()->visible());
    EXPECT_FALSE(ui->chaTip()->visible());
    // The user's own rank over the total of the reply. Five opponents at four to a page then make
    // two pages.
    EXPECT_EQ(ui->rankTF()->text(), "1520/3000");
    EXPECT_EQ(ui->pageLab()->text(), "1/2");
}

// Opponents side by side wear different faces, each picked by the player's id.
TEST_F(ArenaScreen, NeighbouringOpponentsShowDifferentFaces) {
    auto ui = open(JJCUI::CHALLENGE);
    answerLast(answer(numbered(28, rankReply(4))));
    const auto rows = ui->rankList()->listRenders();
    ASSERT_EQ(rows.size(), 4u);
    // The pointers serve as identities only; the rows in scope keep the pictures and their
    // textures alive.
    std::vector<const engine::Texture*> faces;
    for (const auto& row : rows) {
        auto rank = std::dynamic_pointer_cast<JJCRankRender>(row);
        ASSERT_TRUE(rank && rank->portrait() && rank->portrait()->texture());
        faces.push_back(rank->portrait()->texture().get());
    }
    // Only neighbours are compared, since ids further apart may share a face: the choice repeats
    // after PORTRAITS ids. A negative id must still give a usable name, which plain remainder
    // arithmetic would not ensure, as it can turn negative in C++.
    for (std::size_t i = 1; i < faces.size(); ++i)
        EXPECT_NE(faces[i], faces[i - 1]) << i;
    EXPECT_EQ(JJCRankRender::portraitOf(100), JJCRankRender::portraitOf(100 + JJCRankRender::PORTRAITS));
    EXPECT_EQ(JJCRankRender::portraitOf(-5), "jjc_portrait_1");
}

TEST_F(ArenaScreen, ChallengesLeftNeverShowBelowNothing) {
    // Field 27 counts the challenges used, out of 10 here. 14 used would leave -4, which is shown
    // as 0; 3 used leave 7.
    UserMng::update({27, 14});
    auto ui = open(JJCUI::CHALLENGE);
    EXPECT_EQ(ui->leftTF()->text(), "0");
    UserMng::update({27, 3});
    // Setting the state it already has makes the screen read the count again.
    ui->setUIState(JJCUI::CHALLENGE);
    EXPECT_EQ(ui->leftTF()->text(), "7");
}

TEST_F(ArenaScreen, TheTipOffersAChallengeOnlyAgainstAnotherRankedPlayer) {
    struct Case {
        json array;
        bool heroRank;
        bool yes;
    };
    // The same opponent comes once from the challenge list and once from the hero ranking, so only
    // the flag differs between the first two cases. The third is the user's own entry, with id 1.
    const Case cases[] = {
        {entry(12, "苍岚", 1500), false, true},
        {entry(12, "苍岚", 1500), true, false},
        {entry(1, "晨风", 1520), false, false},
    };
    for (const Case& c : cases) {
        auto e = std::make_shared<JJCVO>(c.array);
        e->isHeroRank = c.heroRank;
        JJCTipUI::Myself()->show(e, {});
        EXPECT_TRUE(JJCTipUI::isPopUp());
        EXPECT_EQ(JJCTipUI::Myself()->yesBtn()->visible(), c.yes) << c.array.dump();
        // The tip is one shared popup. Left open, it would satisfy the isPopUp check of the next
        // case by itself.
        JJCTipUI::Myself()->onClose();
    }
}

TEST_F(ArenaScreen, YesWithoutChallengesLeftAsksToBuyElseOpensTheFormation) {
    auto ui = open(JJCUI::CHALLENGE);
    // Answers the list request first, so the last body further down is that of the purchase.
    settle();
    auto opponent = std::make_shared<JJCVO>(entry(12, "苍岚", 1500));
    JJCTipUI::Myself()->show(opponent, {});
    // All 10 challenges are used up after the tip has opened, so the count has to be read when the
    // button is pressed and not when the tip is shown.
    UserMng::update({27, 10});
    press(JJCTipUI::Myself()->yesBtn());
    ASSERT_TRUE(Alert::isPopUp());
    EXPECT_EQ(Alert::Myself()->text(), "您竞技场挑战次数不足，是否购买？");
    Alert::Myself()->answer("yesBtn");
    frames(12, 17);
    ASSERT_TRUE(JJCBuyChallengeUI::isPopUp());
    // The first extra challenge costs 10, and the request names it as purchase 1.
    EXPECT_EQ(JJCBuyChallengeUI::Myself()->priceTF()->text(), "10");
    EXPECT_EQ(JJCBuyChallengeUI::Myself()->numTF()->text(), "1");
    press(JJCBuyChallengeUI::Myself()->get<MyBtn>("yesBtn"));
    flush();
    EXPECT_EQ(bodies().back(), json::array({34, "player-1", 1}));
    answerLast(answer(json::array({22, 1})));
    EXPECT_EQ(notices.back(), "购买成功！");
    // Gold is taken when the reply reports success: 10 off leaves 370, and the 20 of the second
    // purchase leaves 350.
    EXPECT_EQ(UserMng::bindUser()->gold, 370);
    EXPECT_EQ(ui->leftTF()->text(), "1");
    settle();
    // The popup stays open after a purchase and moves on to the next price.
    EXPECT_EQ(JJCBuyChallengeUI::Myself()->priceTF()->text(), "20");
    // The second purchase costs 20 and counts 2.
    press(JJCBuyChallengeUI::Myself()->get<MyBtn>("yesBtn"));
    flush();
    EXPECT_EQ(bodies().back(), json::array({34, "player-1", 2}));
    answerLast(answer(json::array({22, 1})));
    EXPECT_EQ(UserMng::bindUser()->gold, 350);
    EXPECT_EQ(ui->leftTF()->text(), "2");
    settle();
    JJCBuyChallengeUI::Myself()->onClose();
    // With challenges left, the formation of the arena scene against the entry.
    JJCTipUI::Myself()->show(opponent, {});
    press(JJCTipUI::Myself()->yesBtn());
    frames(12, 17);
    EXPECT_TRUE(CopyIntoUI::isPopUp());
    EXPECT_FALSE(JJCTipUI::isPopUp());
    EXPECT_TRUE(CopyIntoUI::Myself()->scene()->isJJC());
    // The id of the tip's entry, handed on to the formation screen as its target.
    EXPECT_EQ(CopyIntoUI::Myself()->targetId(), 12);
    // Its back returns to the arena.
    CopyIntoUI::Myself()->onReturn();
    frames(12, 17);
    EXPECT_TRUE(JJCUI::isPopUp());
}

TEST_F(ArenaScreen, APurchaseShortOfGoldOpensTheGoldPrompt) {
    // Field 2 is the gold. 5 is short of the first price of 10, so the purchase has to stop before
    // a request leaves, and its popup gives way to the prompt.
    UserMng::update({2, 5});
    JJCBuyChallengeUI::Myself()->onShow();
    press(JJCBuyChallengeUI::Myself()->get<MyBtn>("yesBtn"));
    flush();
    EXPECT_EQ(count(34), 0);
    EXPECT_FALSE(JJCBuyChallengeUI::isPopUp());
    ASSERT_TRUE(Alert::isPopUp());
    // Looks for the price alone, so the test does not depend on the wording around it.
    EXPECT_NE(Alert::Myself()->text().find("10"), std::string::npos);
}

TEST_F(ArenaScreen, ExchangesNeedTheHonour) {
    auto ui = open(JJCUI::EXCHANGE);
    EXPECT_EQ(ui->honourTF()->text(), "340");
    auto rows = ui->exchangeList()->listRenders();
    auto first = std::dynamic_pointer_cast<JJCExchangeRender>(rows[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->costTF()->text(), "Y3000");
    // 340 honour against a cost of 3000: the screen refuses by itself and sends no request.
    first->press();
    flush();
    EXPECT_EQ(count(37), 0);
    EXPECT_EQ(notices.back(), "您的荣誉值不足！");
    ui->jump()->turnRight(false);
    // The rows are fetched again because the list now holds the offers of page 2.
    auto cheap = std::dynamic_pointer_cast<JJCExchangeRender>(ui->exchangeList()->listRenders()[1]);
    ASSERT_TRUE(cheap);
    EXPECT_EQ(cheap->costTF()->text(), "Y200");
    cheap->press();
    flush();
    EXPECT_EQ(bodies().back(), json::array({37, "player-1", 120006}));
    answerLast(answer(json::array({22, 1})));
    // 340 - 200 = 140, taken on success. The label follows at once, and the refresh keeps the
    // player on page 2.
    EXPECT_EQ(UserMng::bindUser()->honour, 140);
    EXPECT_EQ(ui->honourTF()->text(), "140");
    EXPECT_EQ(ui->pageLab()->text(), "2/2");
}

TEST_F(ArenaScreen, ClaimsAroundTheSettlement) {
    // Field 30 is the last rank, by which the reward is chosen; the current rank of 1520 plays no
    // part. Rank 7 earns tier 130003.
    UserMng::update({30, 7});
    auto ui = open(JJCUI::REWARDS);
    auto panel = ui->rewardsUI();
    EXPECT_TRUE(panel->visible());
    EXPECT_FALSE(ui->pageLab()->visible());
    EXPECT_FALSE(panel->noneTip()->visible());
    EXPECT_TRUE(panel->claimBtn()->visible());
    EXPECT_EQ(panel->lastRankTF()->text(), "7");
    EXPECT_EQ(JJCRewardsUI::earnedTier()->bId, 130003);
    struct Case {
        double at;
        bool sent;
    };
    const double midnight = 1700006400000; // 2023-11-15 00:00
    // 659000 ms after midnight is 00:10:59 and 660000 ms is 00:11:00, so claiming opens at 00:11,
    // a minute after the hero ranking counts as settled. The accepted case stands last because its
    // request is answered after the loop.
    for (const Case c :
         {Case{midnight + 659000, false}, Case{midnight, false}, Case{midnight + 660000, true}}) {
        now = static_cast<std::int64_t>(c.at);
        const int before = count(36);
        press(panel->claimBtn());
        flush();
        EXPECT_EQ(count(36) - before, c.sent ? 1 : 0) << c.at;
        if (!c.sent) {
            ASSERT_TRUE(Alert::isPopUp());
            EXPECT_EQ(Alert::Myself()->text(), "系统正在结算排名和发放奖励，请在00:10分之后尝试领取！");
            // An alert left open would satisfy the isPopUp check of the next refused case.
            Alert::Myself()->onClose();
        }
    }
    int badges = 0;
    // Connected after the refused claims, so a count of 1 comes from the reply alone.
    const engine::Token rewards = UserMng::signals().rewardsChanged.connect([&] { ++badges; });
    answerLast(answer(json::array({22, 1})));
    EXPECT_EQ(UserMng::bindUser()->isJJCRewardGotten, 1);
    EXPECT_EQ(badges, 1);
    // The flag set by the reply stops a second claim before it is sent, so the count stays at 1
    // for the whole test.
    press(panel->claimBtn());
    flush();
    EXPECT_EQ(count(36), 1);
    EXPECT_EQ(notices.back(), "您已经领过了！");
    // A last rank outside every tier.
    UserMng::update({30, 1600});
    // Makes the panel choose the tier again from the new rank.
    panel->reset();
    EXPECT_TRUE(panel->noneTip()->visible());
    EXPECT_FALSE(panel->claimBtn()->visible());
    EXPECT_FALSE(panel->lastRankTF()->visible());
    EXPECT_FALSE(panel->rewardIcon()->visible());
}

TEST_F(ArenaScreen, ALateListOfAnotherTabIsNotShown) {
    auto ui = open(JJCUI::RECORDS);
    // The records request is still open here, so its reply arrives while another tab is shown. The
    // screen has to match a list to its current state before drawing it.
    ui->setUIState(JJCUI::EXCHANGE);
    answerLast(answer(numbered(20, records(5))));
    EXPECT_EQ(ui->UIState(), JJCUI::EXCHANGE);
    EXPECT_EQ(ui->shownData().size(), JJCMng::exchangeList().size());
}

} // namespace

namespace {

TEST_F(ArenaScreen, TheBattleEndReturnsToTheArenaInTheStateItGives) {
    ASSERT_TRUE(ScreenLinks::get().jjcUI);
    EXPECT_EQ(ScreenLinks::get().jjcUI(), JJCUI::Myself());
    // After a replay: the records, asked for alone.
    SceneMng::show<JJCUI>(JJCUI::RECORDS);
    flush();
    EXPECT_TRUE(JJCUI::isPopUp());
    EXPECT_EQ(JJCUI::Myself()->UIState(), JJCUI::RECORDS);
    EXPECT_EQ(count(31), 1);
    // No challenge list was asked for, so the screen opened in the given state and did not load
    // its first tab before switching.
    EXPECT_EQ(count(29), 0);
    settle();
    // Takes the arena off the layer, so that the second show is a new opening with a state of its
    // own.
    SceneMng::midLayer()->removeChildren();
    // After a live fight: the challenge list.
    SceneMng::show<JJCUI>(JJCUI::CHALLENGE);
    flush();
    EXPECT_EQ(JJCUI::Myself()->UIState(), JJCUI::CHALLENGE);
    EXPECT_EQ(count(29), 1);
}

} // namespace

namespace {

TEST_F(ArenaScreen, AnotherSignInEmptiesTheScreen) {
    auto ui = open(JJCUI::RECORDS);
    answerLast(answer(numbered(20, records(5))));
    EXPECT_EQ(ui->shownData().size(), 5u);
    // The screen is off the stage when the user changes, but the shared object lives on with the
    // old rows. The sign-in itself has to empty it; waiting for the next opening would be too late
    // for these checks.
    SceneMng::midLayer()->removeChildren();
    server(2);
    signInAgain();
    EXPECT_TRUE(ui->shownData().empty());
    EXPECT_TRUE(ui->recordList()->dataProvider().empty());
    EXPECT_EQ(ui->UIState(), JJCUI::CHALLENGE);
}

} // namespace

namespace {

TEST_F(ArenaScreen, OnTheCityMapTheTipLeadsToTheSiegeOfThatCity) {
    SceneMng::addMidUI(BesiegeCityUI::Myself());
    frames(12, 17);
    settle();
    // No arena challenges left does not stop a siege.
    UserMng::update({27, 10});
    // Player 91 holds city 4. The numbers differ so that the checks can tell them apart: the
    // line-up is asked for by player, while the siege is aimed at the city.
    auto holder = std::make_shared<JJCVO>(json::array({91, "守城人", 150, 28, 7}));
    holder->cityIndex = 4;
    ScreenLinks::get().besiegeTip(holder);
    flush();
    EXPECT_EQ(bodies().back(), json::array({32, "player-1", 91}));
    // One hero and an empty list of additions are enough for the tip to open.
    answerLast(answer(numbered(30, json::array({json::array({json::array({10001, 0, 1})}), json::array()}))));
    ASSERT_TRUE(JJCTipUI::isPopUp());
    press(JJCTipUI::Myself()->yesBtn());
    frames(12, 17);
    EXPECT_FALSE(Alert::isPopUp());
    ASSERT_TRUE(CopyIntoUI::isPopUp());
    EXPECT_TRUE(CopyIntoUI::Myself()->scene()->isBesiegeCity());
    EXPECT_EQ(CopyIntoUI::Myself()->targetId(), 4);
}

} // namespace

namespace {

// Each arena layout is packaged and builds its screen's named elements.
TEST_F(ArenaScreen, EveryArenaLayoutBuildsItsScreen) {
    struct Case {
        const char* layout;
        // A function and not a finished object, so that each screen is fetched in the loop, after
        // its layout has been looked up, and not while the table is built.
        std::function<std::shared_ptr<BaseUI>()> screen;
        const char* element;
    };
    const Case cases[] = {
        {"JJC.ui", [] { return std::static_pointer_cast<BaseUI>(JJCUI::Myself()); }, "joinBtn"},
        {"JJC_tip.ui", [] { return std::static_pointer_cast<BaseUI>(JJCTipUI::Myself()); }, "yesBtn"},
        {"JJC_buy.ui", [] { return std::static_pointer_cast<BaseUI>(JJCBuyChallengeUI::Myself()); },
         "cancelBtn"},
        {"JJC_jiangli.ui", [] { return std::static_pointer_cast<BaseUI>(JJCRewardsUI::Myself()); },
         "claimBtn"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(ItemMng::getXMLConfig(c.layout)) << c.layout;
        // Finding a named button shows that the layout was turned into elements and not merely
        // packaged.
        EXPECT_TRUE(c.screen()->find<MyBtn>(c.element)) << c.layout;
    }
}

} // namespace
