/*
 * Drives the auction screens with simulated taps, drags and frames, then checks what is visible,
 * what was posted and what the player was told. The usual path is that signIn fills the managers,
 * open puts the house on the scene, an action posts a request, reply feeds in the server's answer,
 * and the expectations read the screen. The screens are reached through Myself, so a test and the
 * code it drives work on the same object. Counts of posts are compared with a count taken just
 * before the action where earlier requests may already have been sent.
 */
#include "AuctionFixture.h"

#include "engine/display/TextField.h"
#include "engine/text/TextInput.h"
#include "game/Session.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyList.h"
#include "game/common/components/MyScrollChooseList.h"
#include "game/common/components/NumerAlertShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/manager/LangMng.h"
#include "game/modules/Alert/PocketFullAlert.h"
#include "game/modules/auction/AuctionChooseUI.h"
#include "game/modules/auction/AuctionHeroTip.h"
#include "game/modules/auction/AuctionNameSearchUI.h"
#include "game/modules/auction/AuctionScrollSearchUI.h"
#include "game/modules/auction/AuctionSellRender.h"
#include "game/modules/auction/AuctionSellUI.h"
#include "game/modules/auction/AuctionStorageRender.h"
#include "game/modules/auction/AuctionUI.h"
#include "game/net/NetSendCmd.h"

using nlohmann::json;

namespace {

// The order is id, seller, aPrice, price, end and item. The end lies ahead of NOW, so the listing
// is still running while the clock stands there. The item may be a bare number or an array with
// more detail, which is why it is passed as json.
json listing(std::int64_t id, int aPrice = 100, int price = 50, json item = 30101,
             const std::string& seller = "北风") {
    return {id, seller, aPrice, price, AuctionTest::NOW + 3600000, std::move(item)};
}

// Ids count up from 100, so listings(3) holds 100, 101 and 102. Starting from json::array() makes
// a count of 0 an empty array and not null.
json listings(int n) {
    json list = json::array();
    for (int i = 0; i < n; ++i)
        list.push_back(listing(100 + i));
    return list;
}

// Gives 1 for a visible cell and 0 for a hidden one. The list keeps its cells and hides those
// without a record: three cells with one record left read {1, 0, 0}.
std::vector<int> shownCells(const MyList& list) {
    std::vector<int> visible;
    for (const auto& cell : list.listRenders())
        visible.push_back(cell->visible() ? 1 : 0);
    return visible;
}

} // namespace

class AuctionScreens : public AuctionTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so that the resize below acts on the list as it leaves it.
        AuctionTest::SetUp();
        // The auction screens hear the manager themselves; the notices stay recorded.
        heard.resize(1);
    }
    // The frames let the screen arrive before a test taps it or reads its state.
    std::shared_ptr<AuctionUI> open() {
        auto ui = AuctionUI::Myself();
        SceneMng::addMidUI(ui);
        frames_->run(12, 17);
        return ui;
    }
    // Presses and lifts at the middle of the button's bounds, so the touch takes the route of a
    // player's tap and not a direct call. A null button fails the test, but ASSERT_TRUE returns
    // from this helper only and the caller goes on.
    void tap(const std::shared_ptr<MyBtn>& btn) {
        ASSERT_TRUE(btn);
        const auto b = btn->getBounds(nullptr);
        touches->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        touches->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    }
    // Drags a wheel by whole rows, slowly enough that it does not glide.
    void turnWheel(const MyScrollChooseList& wheel, int rows) {
        // One row is 64 high and the way is split into 16 moves: two rows are 128, or 8 a move. A
        // positive count pulls downwards, towards lower values; in CriteriaWheels two rows up take
        // the quality from 1 to 3.
        const auto b = wheel.getBounds(nullptr);
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        touches->pointerDown(x, y);
        for (int i = 1; i <= 16; ++i) {
            frames_->run(3, 17);
            touches->pointerMove(x, y + rows * 64.0 * i / 16);
        }
        // The pointer rests before it lifts, so that the release carries no speed. The frames
        // after it let the wheel come to a stop before selectedValue is read.
        frames_->run(30, 17);
        touches->pointerUp(x, y + rows * 64.0);
        frames_->run(60, 17);
    }
};

TEST_F(AuctionScreens, TabsShowTheirParts) {
    signIn({});
    auto ui = open();
    // The field results tells whether a search answer is fed in before the tab is chosen. Tab 0
    // needs both cases: without results it offers the search buttons and the tip, with results the
    // buy list and the pager.
    struct Case {
        int tab;
        bool results;
        bool search, tip, buy, bids, storage, pager, sell;
    };
    // The row without results has to stay first, because nothing in the loop takes the results of
    // an earlier searchRecall away again.
    for (const Case& c : {Case{0, false, true, true, false, false, false, false, false},
                          Case{0, true, true, false, true, false, false, true, false},
                          Case{1, true, false, false, false, false, false, false, true},
                          Case{2, true, false, false, false, true, false, true, false},
                          Case{3, true, false, false, false, false, true, true, false}}) {
        // Hands the answer straight to the manager, with no request posted before it.
        if (c.results) AuctionMng::searchRecall({listings(2), 1});
        ui->setUIState(c.tab);
        EXPECT_EQ(ui->get("search1")->visible(), c.search) << c.tab;
        EXPECT_EQ(ui->get("search2")->visible(), c.search) << c.tab;
        EXPECT_EQ(ui->get("tip")->visible(), c.tip) << c.tab;
        EXPECT_EQ(ui->buyList()->visible(), c.buy) << c.tab;
        EXPECT_EQ(ui->bidList()->visible(), c.bids) << c.tab;
        EXPECT_EQ(ui->storageList()->visible(), c.storage) << c.tab;
        EXPECT_EQ(ui->get("total")->visible(), c.pager) << c.tab;
        EXPECT_EQ(ui->pageLab()->visible(), c.pager) << c.tab;
        EXPECT_EQ(ui->sellUI()->visible(), c.sell) << c.tab;
    }
}

// The house follows what its manager tells: the tab a result shows, what the player is told, and a
// new sign-in.
TEST_F(AuctionScreens, TheHouseFollowsWhatItsManagerTells) {
    // State 5 places the record among the bids, where getAuctionInfo(1) finds it further down.
    signIn(json::array({record(5, 7)}));
    auto ui = open();
    // Starting on another tab makes the move to BUY visible when the search is answered.
    ui->setUIState(AuctionUI::STORAGE);
    AuctionMng::search(json{"剑"}, 1);
    reply({{27, listings(2), 1}});
    EXPECT_EQ(ui->UIState(), AuctionUI::BUY);
    EXPECT_EQ(AuctionMng::tab(), AuctionUI::BUY);
    AuctionMng::search(json{"盾"}, 1);
    // An empty answer is told to the player with a notice, whereas the filled one before it left
    // none: the notices hold this single text.
    reply({{27, json::array(), 1}});
    EXPECT_EQ(notices, (std::vector<std::string>{LangMng::SEARCH_NULL}));
    // The buy tab is drawn again, now without results.
    EXPECT_TRUE(ui->get("tip")->visible());
    ASSERT_EQ(AuctionMng::getAuctionInfo(1).size(), 1u);
    // The answer to command 22 carries no id, so the manager has to know from this call which
    // record it is about. As that record is a bid, the house turns to the bids and the notice
    // speaks of a cancelled auction.
    AuctionMng::handData(AuctionMng::getAuctionInfo(1)[0]);
    reply({{22, 1}});
    EXPECT_EQ(ui->UIState(), AuctionUI::MY_BIDS);
    EXPECT_EQ(notices.back(), LangMng::PMH_CANCLE_AUCTION);
    // The house stands on the bids tab at this point, so both the return to BUY and the empty data
    // come from the new session.
    Session::begin();
    EXPECT_EQ(ui->UIState(), AuctionUI::BUY);
    EXPECT_TRUE(ui->shownData().empty());
}

TEST_F(AuctionScreens, PagesOfEachList) {
    json bids = json::array();
    for (int i = 0; i < 7; ++i)
        bids.push_back(record(5, 10 + i));
    // States 0, 1, 3 and 4 belong to storage and state 5 to the bids. The eleven records signed in
    // therefore split into four stored ones and seven bids.
    json storage = json::array({record(0, 1), record(1, 2), record(3, 3), record(4, 4)});
    json own = bids;
    own.insert(own.end(), storage.begin(), storage.end());
    signIn(own);
    auto ui = open();
    // Eight results on page 1 of 1: no arrow.
    AuctionMng::search(json{"剑"}, 1);
    reply({{27, listings(8), 1}});
    EXPECT_EQ(ui->pageLab()->text(), "1/1");
    EXPECT_FALSE(ui->get("leftBtn")->visible());
    EXPECT_FALSE(ui->get("rightBtn")->visible());
    EXPECT_EQ(shownCells(*ui->buyList()), (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1}));
    // Page 1 of 3: the right arrow asks the server and the label waits for the answer.
    AuctionMng::search(json{"剑"}, 1);
    reply({{27, listings(3), 3}});
    EXPECT_TRUE(ui->get("rightBtn")->visible());
    // Taken after the two searches, so that only the request of the arrow is counted.
    const auto posts = transport.posts.size();
    tap(ui->get<MyBtn>("rightBtn"));
    ASSERT_EQ(transport.posts.size(), posts + 1);
    // The arrow repeats the keyword of the last search with page 2 and eight results to a page.
    EXPECT_EQ(lastArgs(), json({"剑", 2, 8}));
    // The label changes only once the answer is in; until then it would name a page whose listings
    // are not on show.
    EXPECT_EQ(ui->pageLab()->text(), "1/3");
    reply({{27, listings(1), 3}});
    EXPECT_EQ(ui->pageLab()->text(), "2/3");
    EXPECT_TRUE(ui->get("leftBtn")->visible());

    ui->setUIState(AuctionUI::MY_BIDS);
    // Seven bids fit on one page. The two added next make nine, which need a second.
    EXPECT_EQ(ui->pageLab()->text(), "1/1");
    AuctionMng::update({1, {record(5, 30), record(5, 31)}});
    ui->setUIState(AuctionUI::STORAGE);
    EXPECT_EQ(ui->pageLab()->text(), "1/2");
    EXPECT_EQ(shownCells(*ui->storageList()), (std::vector<int>{1, 1, 1}));
    ui->jump()->turnRight(false);
    // Storage shows three records a page, so the fourth stands alone on page 2 and the other two
    // cells must be hidden instead of keeping records of page 1.
    EXPECT_EQ(shownCells(*ui->storageList()), (std::vector<int>{1, 0, 0}));
    ui->setUIState(AuctionUI::MY_BIDS);
    EXPECT_EQ(ui->pageLab()->text(), "2/2"); // nine bids; the remembered page
    // shownData holds the whole list of the tab, not just the records of the current page.
    EXPECT_EQ(ui->shownData().size(), 9u);
}

TEST_F(AuctionScreens, CollectingIntoAFullBag) {
    signIn({record(0, 7), record(1, 8)});
    // Every bag place taken.
    json heroes = json::array();
    // The number of heroes is taken from the user, so the bag is filled exactly whatever its limit
    // is.
    for (int i = 0; i < UserMng::bindUser()->maxPocketNum(); ++i)
        heroes.push_back({10001, 1 + i, 1, 0, 0});
    HeroMng::setAllHeros(json::array({heroes}));
    // Stops here if the bag is not full, since the refusal below would then prove nothing.
    ASSERT_TRUE(ConfigMng::isPocketFull());
    auto ui = open();
    ui->setUIState(AuctionUI::STORAGE);
    // The cells are expected in sign-in order: the record in state 0 first, as won, and the one in
    // state 1 second, as sold.
    auto cells = ui->storageList()->listRenders();
    auto won = std::dynamic_pointer_cast<AuctionStorageRender>(cells[0]);
    auto sold = std::dynamic_pointer_cast<AuctionStorageRender>(cells[1]);
    const auto posts = transport.posts.size();
    // A won item needs a place in the bag, so the alert comes up and nothing is posted.
    won->press();
    EXPECT_TRUE(PocketFullAlert::isPopUp());
    EXPECT_EQ(transport.posts.size(), posts);
    // Collecting for a sold item needs no place, so the same full bag does not hold the request
    // back.
    sold->press();
    ASSERT_EQ(transport.posts.size(), posts + 1);
    EXPECT_EQ(lastBody()[0], NetSendCmd::HANDLE_AUCTION);
    reply({{22, 1}});
    // The answer removes the collected record but keeps the tab. One of the two records is still
    // waiting, so the badge stays.
    EXPECT_EQ(ui->UIState(), AuctionUI::STORAGE);
    EXPECT_EQ(ui->shownData().size(), 1u);
    EXPECT_TRUE(ui->badge()->visible());
}

TEST_F(AuctionScreens, CriteriaWheels) {
    // entries returns one more than the count asked for, so a count of 0 still leaves one entry.
    // The wheel sizes below are starCount plus one: 5 gives 6, 4 gives 5 and 0 gives 1.
    EXPECT_EQ(AuctionScrollSearchUI::entries("pmh_star_", 0).size(), 1u);
    struct Case {
        int quality, n;
    };
    for (const Case& c : {Case{0, 5}, Case{1, 0}, Case{2, 3}, Case{3, 4}, Case{4, 5}})
        EXPECT_EQ(AuctionScrollSearchUI::starCount(c.quality), c.n) << c.quality;
    signIn({});
    open();
    auto search = AuctionScrollSearchUI::Myself();
    search->onShow();
    frames_->run(12, 17);
    const auto& wheels = search->wheels();
    EXPECT_EQ(wheels[AuctionScrollSearchUI::STAR]->dataProvider().size(), 6u);
    // Kind 2 has neither stars nor holes to choose from, so both wheels shrink to their single
    // entry; turning back to kind 1 fills the stars again.
    turnWheel(*wheels[AuctionScrollSearchUI::KIND], 2);
    ASSERT_EQ(wheels[AuctionScrollSearchUI::KIND]->selectedValue(), 2);
    EXPECT_EQ(wheels[AuctionScrollSearchUI::STAR]->dataProvider().size(), 1u);
    EXPECT_EQ(wheels[AuctionScrollSearchUI::HOLE]->dataProvider().size(), 1u);
    turnWheel(*wheels[AuctionScrollSearchUI::KIND], 1);
    ASSERT_EQ(wheels[AuctionScrollSearchUI::KIND]->selectedValue(), 1);
    EXPECT_EQ(wheels[AuctionScrollSearchUI::STAR]->dataProvider().size(), 6u);
    // Quality 1 has a starCount of 0, so the star wheel falls to one entry although the kind
    // allows stars.
    turnWheel(*wheels[AuctionScrollSearchUI::QUALITY], -1);
    ASSERT_EQ(wheels[AuctionScrollSearchUI::QUALITY]->selectedValue(), 1);
    EXPECT_EQ(wheels[AuctionScrollSearchUI::STAR]->dataProvider().size(), 1u);
    turnWheel(*wheels[AuctionScrollSearchUI::QUALITY], -2);
    ASSERT_EQ(wheels[AuctionScrollSearchUI::QUALITY]->selectedValue(), 3);
    // Read after the last turn, since each change of kind or quality above gave the wheel another
    // number of entries.
    const auto& stars = wheels[AuctionScrollSearchUI::STAR]->dataProvider();
    ASSERT_EQ(stars.size(), 5u);
    EXPECT_EQ(stars.back().src, "pmh_star_4");
    search->search();
    EXPECT_EQ(lastBody()[0], NetSendCmd::PMH_SEARCH_TYPE);
    // Kind 1 and quality 3 come first, then 0 for each of the two wheels left alone, then page 1
    // with eight results to a page.
    EXPECT_EQ(lastArgs(), json({1, 3, 0, 0, 1, 8}));
    reply({{27, listings(1), 1}});
    EXPECT_TRUE(search->isClosing());
}

TEST_F(AuctionScreens, KeywordLimits) {
    signIn({});
    open();
    auto search = AuctionNameSearchUI::Myself();
    search->onShow();
    EXPECT_EQ(search->input()->maxChars(), 7);
    // The field is still empty here, so confirm gives a notice and posts nothing.
    search->confirm();
    EXPECT_EQ(notices, (std::vector<std::string>{LangMng::AT_LEAST_ONE_KEY_WORD}));
    EXPECT_TRUE(transport.posts.empty());
    // Text set from code is not held to maxChars, so nine characters get in and confirm has to cut
    // them to seven for the request. The cut counts characters, not bytes: each of these takes
    // three bytes in UTF-8.
    search->input()->setText("疾风靴疾风靴疾风靴");
    search->confirm();
    ASSERT_EQ(transport.posts.size(), 1u);
    EXPECT_EQ(lastArgs(), json({"疾风靴疾风靴疾", 1, 8}));
    // An empty answer leaves the dialog open; results close it.
    reply({{27, json::array(), 1}});
    EXPECT_TRUE(AuctionNameSearchUI::isPopUp());
    EXPECT_FALSE(search->isClosing());
    // The text is still in the open dialog, so the same search can be sent again without typing.
    search->confirm();
    reply({{27, listings(1), 1}});
    EXPECT_TRUE(search->isClosing());
    frames_->run(10, 17);
    // The copy shows all nine characters while the dialog closes: the cut to seven concerns the
    // request, not the text on screen.
    EXPECT_EQ(search->inputCopy()->text(), "疾风靴疾风靴疾风靴");
}

TEST_F(AuctionScreens, TipButtonsByState) {
    signIn(json::array({record(5, 101, 30101, 100, 60)}));
    ASSERT_EQ(AuctionMng::getAuctionInfo(1).size(), 1u);
    // Listing 101 has the id of the bid signed in above and 100 has none, so the same tip must
    // tell a listing the player has already bid on from a fresh one.
    AuctionMng::searchRecall({{listing(100), listing(101)}, 1});
    struct Case {
        std::shared_ptr<AuctionVO> record;
        bool pai, priced, buy, cancel;
    };
    for (const Case& c : {Case{AuctionMng::buyData()[0], true, false, true, false},
                          Case{AuctionMng::buyData()[1], false, true, true, false},
                          Case{AuctionMng::getAuctionInfo(1)[0], false, false, false, true}}) {
        auto tip = AuctionPropTip::Myself();
        // The same tip is shown again for each record, so a row also checks that buttons left from
        // the row before are hidden.
        tip->show(c.record);
        EXPECT_EQ(tip->paiBtn()->visible(), c.pai) << c.record->id;
        EXPECT_EQ(tip->pricedBtn()->visible(), c.priced) << c.record->id;
        // Checked in each row, shown or not: the button marks a bid already made and takes no
        // press.
        EXPECT_FALSE(tip->pricedBtn()->enable());
        EXPECT_EQ(tip->buyBtn()->visible(), c.buy) << c.record->id;
        EXPECT_EQ(tip->cancleBtn()->visible(), c.cancel) << c.record->id;
    }
    // Cancelling the bid: command 28 with state 5.
    tap(AuctionPropTip::Myself()->cancleBtn());
    EXPECT_EQ(lastArgs(), json({101, 5}));
}

TEST_F(AuctionScreens, GoldEqualToThePriceBidsAndOneLessPrompts) {
    // The tips open from the auction house, which asks the player to confirm a bid.
    AuctionUI::Myself();
    for (double gold : {50.0, 49.0}) {
        // After the auction records come the heroes, the equipment and the gold. Each round signs
        // in anew with an amount on one side of the price of 50.
        signIn({}, json::array(), json::array(), gold);
        // One of the hero's two holes is filled with 30001; the locks below depend on the number
        // of holes, not on what they hold.
        AuctionMng::searchRecall({{listing(100, 100, 50, {10002, 0, 2, {{30001, 0}}})}, 1});
        auto tip = AuctionHeroTip::Myself();
        tip->show(AuctionMng::buyData()[0]);
        tap(tip->paiBtn());
        ASSERT_TRUE(Alert::isPopUp());
        // A bid costs 50: with 50 gold the player is asked to confirm, with 49 the price is filled
        // into the text about missing gold.
        EXPECT_EQ(Alert::Myself()->text(), gold == 50 ? std::string(LangMng::PMH_CONFIRM)
                                                      : LangMng::fillS(LangMng::GOLD_NOT_ENOUGH, "50"));
        // Two holes: locks on the last three places.
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_EQ(tip->locks()[i]->visible(), i >= 2) << i;
        // Both are closed before the next round, or its isPopUp check could pass on the alert of
        // this one.
        Alert::Myself()->onClose();
        tip->onClose();
    }
}

TEST_F(AuctionScreens, SalePanelDefaultsAndChecksInOrder) {
    signIn({}, {{10002, 5, 1, 0, 0}}, {}, 3);
    auto sell = AuctionSellUI::Myself();
    EXPECT_EQ(sell->tab(), 0);
    EXPECT_EQ(sell->feeLab()->text(), "1");
    EXPECT_EQ(sell->startPrice(), 1);
    EXPECT_EQ(sell->aPrice(), 1);
    sell->aPriceTF()->setText("3");
    // The fee of the tab is also the lowest price allowed. Tab 2 costs 4, so the start price of 1
    // and the aPrice of 3 are both raised to 4.
    sell->selectTab(2);
    EXPECT_EQ(sell->startPrice(), 4);
    EXPECT_EQ(sell->aPrice(), 4);
    EXPECT_EQ(sell->feeLab()->text(), "4");

    struct Case {
        bool item;
        const char* start;
        const char* aPrice;
        int tab;
        std::string refusal;
    };
    // The rows follow the order of the checks: each passes those of the rows above and stops at
    // its own. In the fifth, an aPrice of 4 just meets the least for tab 2, so only the gold is
    // left to refuse it. The last shows that a start price of 0 is allowed.
    const Case cases[] = {
        {false, "1", "10", 0, LangMng::PMH_CHOOSE_SOMETHING},
        {true, "0", "", 0, LangMng::APRICE_ZERO_FORBIDDEN},
        {true, "7", "5", 0, LangMng::APRICE_LESS},
        {true, "1", "3", 2, LangMng::fillS(LangMng::APRICE_LEAST, "4")},
        {true, "0", "4", 2, LangMng::fillS(LangMng::KEEP_LESS, "4")}, // three gold for a fee of four
        {true, "0", "90", 1, ""},
    };
    for (const Case& c : cases) {
        notices.clear();
        sell->setItem(c.item ? HeroMng::getHeroById(5) : nullptr);
        // The tab is chosen before the row's prices go in, because selectTab may raise them. The
        // 99 keeps the start price of the row before from playing a part.
        sell->startTF()->setText("99");
        sell->selectTab(c.tab);
        sell->startTF()->setText(c.start);
        sell->aPriceTF()->setText(c.aPrice);
        sell->onPriceChanged();
        const auto posts = transport.posts.size();
        sell->consign();
        // A refusal reaches the player either as an alert or as a notice, so both are looked at.
        // With neither the text is empty, which is what the accepted row expects.
        const std::string shown = Alert::isPopUp()  ? Alert::Myself()->text()
                                  : notices.empty() ? ""
                                                    : notices[0];
        EXPECT_EQ(shown, c.refusal) << c.aPrice;
        EXPECT_EQ(transport.posts.size(), posts + (c.refusal.empty() ? 1 : 0)) << c.aPrice;
        // An alert left open would be read as the refusal of the next row.
        if (Alert::isPopUp()) Alert::Myself()->onClose();
    }
    // The item id, the aPrice, the start price and the 24 that goes with tab 1.
    EXPECT_EQ(lastArgs(), json({5, 90, 0, 24}));
    sell->startTF()->setText("7");
    sell->aPriceTF()->setText("5");
    sell->onPriceChanged();
    // An aPrice of 5 lies below the start price of 7 and turns red; 8 lies above it and is yellow.
    EXPECT_EQ(sell->aPriceTF()->color(), AuctionSellUI::RED);
    sell->aPriceTF()->setText("8");
    sell->onPriceChanged();
    EXPECT_EQ(sell->aPriceTF()->color(), AuctionSellUI::YELLOW);
}

TEST_F(AuctionScreens, WhatTheChooserOffersAndAVanishedItem) {
    signIn({},
           {{10002, 1, 1, 0, 0},    // idle, star 1, level 1
            {10002, 2, 2, 0, 0},    // star 2
            {10002, 3, 1, 5000, 0}, // past level 1
            {10002, 4, 1, 0, 2},    // in the line-up
            {10002, 5, 1, 0, 0}},
           {{30101, 101, 0, -1},  // free equipment, level 0
            {30101, 102, 1, -1},  // enhanced
            {30001, 103, 0, -1},  // a soul
            {30102, 104, 0, 1}}); // worn
    // Hero 5 is otherwise the same as hero 1, so the lock alone keeps it out of the offer.
    HeroMng::getHeroById(5)->isLocked = true;
    std::vector<int> ids;
    for (const auto& item : AuctionSellUI::sellableItems())
        ids.push_back(item->id);
    // Heroes come before equipment. Each record left out fails for the reason noted beside it, or
    // for the lock.
    EXPECT_EQ(ids, (std::vector<int>{1, 101}));

    auto sell = AuctionSellUI::Myself();
    sell->setItem(HeroMng::getHeroById(1));
    EXPECT_TRUE(sell->item());
    EXPECT_FALSE(sell->slot()->isEmpty());
    // Nothing is called on the panel after this, so it has to drop the item by following the
    // manager.
    HeroMng::update({0, {1}}); // fed away elsewhere
    EXPECT_FALSE(sell->item());
    EXPECT_TRUE(sell->slot()->isEmpty());
    notices.clear();
    sell->consign();
    EXPECT_EQ(notices, (std::vector<std::string>{LangMng::PMH_CHOOSE_SOMETHING}));
    // Locked after it was chosen: cleared at the sell button.
    sell->setItem(PropMng::getPropById(101));
    // The flag is set directly on the item with no update through the manager, so consign must
    // check the item again before it posts.
    PropMng::getPropById(101)->isLocked = true;
    notices.clear();
    sell->consign();
    EXPECT_EQ(notices, (std::vector<std::string>{LangMng::PMH_CHOOSE_SOMETHING}));
    EXPECT_TRUE(sell->slot()->isEmpty());
}

// Each layout holds every element its screen looks up.
TEST_F(AuctionScreens, EachScreenFindsItsLayout) {
    std::vector<std::string> failures;
    // The handler writes into failures, which is declared before token and so outlives it.
    auto token =
        engine::catchVerifyFailures([&](const std::string& message) { failures.push_back(message); });
    // Functions instead of finished screens, so that each one is asked for inside the loop, with
    // the handler in place and its layout name at hand.
    const std::vector<std::pair<std::string, std::function<std::shared_ptr<BaseUI>()>>> screens = {
        {"PaiMH.ui", [] { return AuctionUI::Myself(); }},
        {"PaiMH1.ui", [] { return AuctionSellUI::Myself(); }},
        {"PaiMH2.ui", [] { return AuctionHeroTip::Myself(); }},
        {"PaiMH2a.ui", [] { return AuctionPropTip::Myself(); }},
        {"PaiMH3.ui", [] { return AuctionScrollSearchUI::Myself(); }},
        {"PaiMH4.ui", [] { return AuctionNameSearchUI::Myself(); }},
    };
    for (const auto& [layout, make] : screens) {
        EXPECT_TRUE(ItemMng::getXMLConfig(layout)) << layout;
        EXPECT_TRUE(make()) << layout;
        // The list is kept through the loop, so a failure is reported again by the rows after it;
        // the first layout named is the one it arose in.
        EXPECT_TRUE(failures.empty()) << layout << ": " << (failures.empty() ? "" : failures[0]);
    }
}

TEST_F(AuctionScreens, ChooserTakesOneItemAndHandsItToTheSalePanel) {
    signIn({}, {{10002, 1, 1, 0, 0}, {10003, 2, 1, 0, 0}}, {{30101, 101, 0, -1}});
    auto ui = open();
    ui->setUIState(AuctionUI::SELL);
    auto sell = ui->sellUI();
    // Set before the chooser opens, so that it starts with this hero chosen and a count of one.
    sell->setItem(HeroMng::getHeroById(2));
    sell->chooseItem();
    frames_->run(30, 17);
    auto chooser = AuctionChooseUI::Myself();
    ASSERT_TRUE(AuctionChooseUI::isPopUp());
    // The house gives way while the chooser is up and returns when it closes, which the later
    // checks rely on.
    EXPECT_FALSE(AuctionUI::isPopUp());
    ASSERT_EQ(chooser->items().size(), 3u);
    EXPECT_EQ(chooser->curChooseNum(), 1);
    EXPECT_EQ(chooser->sumLab()->text(), "1/1");
    EXPECT_EQ(chooser->chosen(), HeroMng::getHeroById(2));
    // A tap on the second cell (a record not chosen) chooses it in place of the other.
    frames_->run(60, 17);
    const auto cells = chooser->list()->listRenders();
    ASSERT_EQ(MyBaseListRender::itemOf(cells[1]->data()), chooser->items()[1]);
    // A tap on the item already chosen would take the choice back instead of replacing it, so the
    // second item must be a different one.
    ASSERT_NE(chooser->items()[1], chooser->chosen());
    const auto b = cells[1]->getBounds(nullptr);
    touches->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    touches->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(chooser->chosen(), chooser->items()[1]);
    // Another choice replaces it; the count stays one.
    chooser->toggle(PropMng::getPropById(101));
    EXPECT_EQ(chooser->curChooseNum(), 1);
    EXPECT_EQ(chooser->chosen(), PropMng::getPropById(101));
    EXPECT_EQ(HeroMng::getHeroById(2)->other, 0);
    // Back keeps the item given at opening.
    chooser->onBack();
    frames_->run(60, 17);
    EXPECT_TRUE(AuctionUI::isPopUp());
    EXPECT_EQ(sell->item(), HeroMng::getHeroById(2));
    // Yes with the choice taken back empties the slot.
    sell->chooseItem();
    frames_->run(30, 17);
    // Toggling the item already chosen takes it back and leaves a count of 0. The slot follows
    // only when Yes is pressed.
    chooser->toggle(HeroMng::getHeroById(2));
    EXPECT_EQ(chooser->curChooseNum(), 0);
    chooser->onYes();
    frames_->run(60, 17);
    EXPECT_FALSE(sell->item());
    EXPECT_TRUE(sell->slot()->isEmpty());
    // Yes with a choice puts it in the slot.
    sell->chooseItem();
    frames_->run(30, 17);
    chooser->toggle(PropMng::getPropById(101));
    chooser->onYes();
    frames_->run(60, 17);
    EXPECT_EQ(sell->item(), PropMng::getPropById(101));
    EXPECT_EQ(ui->UIState(), AuctionUI::SELL);
}

// The slot takes a tap whether it is empty or holds a card: the chooser comes with the item held.
TEST_F(AuctionScreens, ATapOnTheSlotOpensTheChooserEmptyOrHoldingACard) {
    signIn({}, {{10002, 1, 1, 0, 0}, {10003, 2, 1, 0, 0}});
    // Here 0 stands for an empty slot.
    for (const int held : {2, 0}) {
        auto ui = open();
        ui->setUIState(AuctionUI::SELL);
        frames_->run(30, 17);
        auto sell = ui->sellUI();
        sell->setItem(held ? HeroMng::getHeroById(held) : nullptr);
        ASSERT_EQ(sell->slot()->isEmpty(), held == 0);
        const auto b = sell->slot()->getBounds(nullptr);
        touches->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        touches->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        frames_->run(30, 17);
        ASSERT_TRUE(AuctionChooseUI::isPopUp()) << held;
        EXPECT_EQ(AuctionChooseUI::Myself()->chosen(), held ? HeroMng::getHeroById(held) : nullptr) << held;
        // Leaves the item as it was and closes the chooser, so that the next round starts from the
        // house again.
        AuctionChooseUI::Myself()->onBack();
        frames_->run(60, 17);
        EXPECT_EQ(sell->item(), held ? HeroMng::getHeroById(held) : nullptr) << held;
    }
}
