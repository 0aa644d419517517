#include "BagFixture.h"

#include "game/common/components/MyJump.h"
#include "game/common/components/MyList.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/manager/LangMng.h"
#include "game/modules/Alert/PocketFullAlert.h"
#include "game/modules/Alert/SystemAlert.h"
#include "game/modules/pocket/PocketMng.h"
#include "game/modules/pocket/PocketUI.h"
#include "game/modules/pocket/PocketUIRender.h"
#include "game/net/NetSendCmd.h"

using nlohmann::json;

// The bag screen ("Bag.ui") and its actions.

namespace {

struct Counts {
    int items = 0, empty = 0, unlock = 0;
};

Counts countCells(const std::vector<std::any>& cells) {
    Counts c;
    for (const auto& cell : cells) {
        if (const int* v = std::any_cast<int>(&cell))
            (*v == PocketUI::EMPTY_CELL ? c.empty : c.unlock)++;
        else
            ++c.items;
    }
    return c;
}

} // namespace

class PocketScreen : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        PocketUI::connect();
    }
    std::shared_ptr<PocketUI> open() {
        auto ui = PocketUI::Myself();
        SceneMng::addMidUI(ui);
        settle();
        return ui;
    }
    std::shared_ptr<PocketUIRender> cell(std::size_t i) {
        return std::dynamic_pointer_cast<PocketUIRender>(PocketUI::Myself()->list()->listRenders().at(i));
    }
};

// The all tab's cells for used and total space and the purchases left.
TEST_F(PocketScreen, AllTabCellsForSpaceAndPurchases) {
    struct Case {
        int used, capacity;
        bool canBuy;
        Counts want;
    };
    for (const Case& c : {Case{20, 24, true, {20, 4, 8}}, Case{24, 24, true, {24, 0, 8}},
                          Case{21, 36, true, {21, 15, 4}}, Case{30, 144, false, {30, 114, 0}},
                          Case{30, 24, true, {30, 0, 2}}, Case{0, 24, true, {0, 24, 8}}}) {
        std::vector<std::shared_ptr<BaseItem>> items;
        for (int i = 0; i < c.used; ++i)
            items.push_back(std::make_shared<Hero>());
        const Counts got = countCells(PocketUI::allCells(items, c.capacity, c.canBuy));
        EXPECT_EQ(got.items, c.want.items) << c.used << "/" << c.capacity;
        EXPECT_EQ(got.empty, c.want.empty) << c.used << "/" << c.capacity;
        EXPECT_EQ(got.unlock, c.want.unlock) << c.used << "/" << c.capacity;
    }
}

TEST_F(PocketScreen, CounterPagesAndTabs) {
    heroes(manyHeroes(14));
    props({{30001, 101, 0, -1}, {30002, 102, 0, 1}, {30101, 103, 0, -1}, {30102, 104, 0, 0}});
    boxes({{140001, 201}, {140003, 202}, {140004, 203}, {140007, 204}});
    // 14 heroes, one free soul, one unworn piece, four boxes: 20 of 24.
    auto ui = open();
    EXPECT_EQ(ui->spaceLab()->text(), "20/24");
    EXPECT_EQ(ui->spaceLab()->type(), MyNumTF::WHITE);
    EXPECT_EQ(ui->maxPage(), 4);
    const Counts all = countCells(ui->tabData());
    EXPECT_EQ(all.items, 20);
    EXPECT_EQ(all.empty, 4);
    EXPECT_EQ(all.unlock, 8);
    // Boxes lead the all tab.
    EXPECT_TRUE(std::dynamic_pointer_cast<Box>(ui->tabItems().front()));
    struct Tab {
        int tab;
        std::size_t records;
    };
    for (const Tab& t : {Tab{1, 14}, Tab{2, 1}, Tab{3, 1}}) {
        ui->selectTab(t.tab);
        EXPECT_EQ(ui->tabData().size(), t.records) << t.tab;
        EXPECT_EQ(ui->tabItems().size(), t.records) << t.tab;
        EXPECT_FALSE(ui->spaceLab()->visible()) << t.tab;
        for (const auto& item : ui->tabItems())
            EXPECT_FALSE(std::dynamic_pointer_cast<Box>(item)) << t.tab;
    }
    ui->selectTab(0);
    EXPECT_TRUE(ui->spaceLab()->visible());
    // More than the bag holds: red, and unlock cells still round up to a full row.
    heroes(manyHeroes(27));
    ui->reset();
    EXPECT_EQ(ui->spaceLab()->text(), "33/24");
    EXPECT_EQ(ui->spaceLab()->type(), MyNumTF::RED);
    EXPECT_EQ(countCells(ui->tabData()).empty, 0);
    EXPECT_EQ(ui->tabData().size() % 8, 0u);
}

// A tab without items says so; the all tab always has its cells.
TEST_F(PocketScreen, AnEmptyTabSaysSo) {
    heroes(manyHeroes(3));
    auto ui = open();
    const auto tip = ui->find("emptyTip");
    ASSERT_TRUE(tip);
    struct Tab {
        int tab;
        bool saysEmpty;
    };
    for (const Tab& t : {Tab{1, false}, Tab{2, true}, Tab{3, true}, Tab{0, false}}) {
        ui->selectTab(t.tab);
        EXPECT_EQ(tip->visible(), t.saysEmpty) << t.tab;
    }
}

TEST_F(PocketScreen, SelectAllTakesTheRecordsOfThePageOnly) {
    heroes(manyHeroes(11));
    auto ui = open();
    auto allBtn = ui->get<MyBtn>("allBtn");
    // Page 1: eight records.
    EXPECT_TRUE(allBtn->visible());
    tapBtn(allBtn);
    EXPECT_TRUE(allBtn->selected());
    EXPECT_EQ(PocketMng::selected(ui->tabItems()).size(), 8u);
    // Page 2: three records, then placeholders, which select-all never takes.
    ui->jump()->turnRight(false);
    EXPECT_TRUE(allBtn->visible());
    EXPECT_FALSE(allBtn->selected());
    tapBtn(allBtn);
    EXPECT_EQ(PocketMng::selected(ui->tabItems()).size(), 11u);
    EXPECT_TRUE(allBtn->selected());
    // One record cleared by hand lifts the button.
    tapNode(*cell(0));
    EXPECT_FALSE(allBtn->selected());
    EXPECT_EQ(PocketMng::selected(ui->tabItems()).size(), 10u);
    // Page 3 starts with a placeholder: no select-all at all.
    ui->jump()->turnRight(false);
    EXPECT_FALSE(allBtn->visible());
    EXPECT_FALSE(ui->get("allTip")->visible());
    // A tab shown again starts with nothing selected.
    ui->selectTab(1);
    EXPECT_TRUE(PocketMng::selected(ui->tabItems()).empty());
}

TEST_F(PocketScreen, LocksOverTheWholeTab) {
    heroes(manyHeroes(10));
    auto ui = open();
    auto lockBtn = ui->get<MyBtn>("lockBtn");
    auto unlockBtn = ui->get<MyBtn>("unlockBtn");
    tapBtn(lockBtn);
    EXPECT_EQ(lastNotice(), LangMng::CHOOSE_LOCK_ONE);
    EXPECT_EQ(played("43"), 0);
    // One hero on page 1 marked as fed, another selected on page 2.
    auto first = std::dynamic_pointer_cast<Hero>(ui->tabItems()[0]);
    auto ninth = std::dynamic_pointer_cast<Hero>(ui->tabItems()[8]);
    first->swallow = 1;
    tapNode(*cell(0));
    ui->jump()->turnRight(false);
    tapNode(*cell(0));
    EXPECT_TRUE(lockBtn->visible());
    tapBtn(lockBtn);
    EXPECT_TRUE(first->isLocked);
    EXPECT_TRUE(ninth->isLocked);
    EXPECT_EQ(first->swallow, 0);
    EXPECT_EQ(played("43"), 1);
    // Every selected record locked: unlock is offered instead.
    EXPECT_TRUE(unlockBtn->visible());
    EXPECT_FALSE(lockBtn->visible());
    // The flags reached the disk: a fresh store reads them back.
    ShareMng::close();
    ShareMng::initUDID();
    EXPECT_TRUE(ShareMng::getLock(std::to_string(first->id)));
    EXPECT_TRUE(ShareMng::getLock(std::to_string(ninth->id)));
    EXPECT_FALSE(ShareMng::getLock(std::to_string(ui->tabItems()[1]->id)));
    tapBtn(unlockBtn);
    EXPECT_FALSE(first->isLocked);
    EXPECT_FALSE(ShareMng::getLock(std::to_string(first->id)));
    EXPECT_TRUE(lockBtn->visible());
}

TEST_F(PocketScreen, OpeningABox) {
    // Level 15: the big box (level 20) is beyond the player.
    user->setLevel(15);
    heroes(manyHeroes(1, 1));
    boxes({{140001, 201}, {140006, 202}, {140003, 203}});
    auto ui = open();
    auto byId = [&](int id) {
        for (const auto& item : ui->tabItems())
            if (item->id == id) return item;
        return std::shared_ptr<BaseItem>();
    };
    auto select = [&](std::vector<int> ids) {
        for (const auto& item : ui->tabItems())
            PocketMng::setSelected(*item, std::find(ids.begin(), ids.end(), item->id) != ids.end());
    };
    struct Case {
        std::vector<int> chosen;
        const char* notice;
    };
    for (const Case& c : {Case{{}, LangMng::CHOOSE_ONE}, Case{{201, 203}, LangMng::USE_ONLY_ONE},
                          Case{{1}, LangMng::USE_ILLEGAL}, Case{{202}, LangMng::USE_LEVEL_ILLEGAL}}) {
        select(c.chosen);
        notices.clear();
        tapBtn(ui->get<MyBtn>("useBtn"));
        EXPECT_EQ(lastNotice(), c.notice) << c.chosen.size();
    }
    EXPECT_TRUE(transport.posts.empty());
    // A mismatch only tells.
    select({203});
    tapBtn(ui->get<MyBtn>("useBtn"));
    ASSERT_EQ(commands(), std::vector<int>{NetSendCmd::USE_ITEM});
    EXPECT_EQ(lastArgs(), json::array({203}));
    answerLast(FAILED);
    EXPECT_EQ(lastNotice(), LangMng::NET_DIFFER);
    EXPECT_TRUE(byId(203));
    // Success: the client takes the box out itself and the bag is taken afresh.
    select({203});
    tapBtn(ui->get<MyBtn>("useBtn"));
    answerLast(OK);
    EXPECT_FALSE(byId(203));
    EXPECT_EQ(BoxMng::getBoxesByType().size(), 2u);
    EXPECT_EQ(ui->spaceLab()->text(), "3/24");
}

TEST_F(PocketScreen, BuyingSpace) {
    heroes(manyHeroes(20));
    auto ui = open();
    // The last page holds the unlock cells; a tap on one asks first.
    ui->jump()->turnRight(false);
    ui->jump()->turnRight(false);
    ui->jump()->turnRight(false);
    auto unlockCell = cell(4);
    ASSERT_TRUE(unlockCell->unlockBtn()->visible());
    tapBtn(unlockCell->unlockBtn());
    ASSERT_TRUE(Alert::isPopUp());
    EXPECT_EQ(Alert::Myself()->text(), LangMng::POCKET_BUY_TIP);
    Alert::Myself()->answer("yesBtn");
    ASSERT_EQ(commands(), std::vector<int>{NetSendCmd::BUYT_POCKET});
    EXPECT_EQ(lastArgs(), json::array({1}));
    answerLast(R"([[23, 1700000000000], [14, 2, 260], [22, 1]])");
    EXPECT_EQ(user->buyPocketNum, 1);
    EXPECT_EQ(user->gold, 260);
    EXPECT_EQ(lastNotice(), LangMng::BUY_SUCCESS);
    EXPECT_EQ(ui->spaceLab()->text(), "20/36");
    const Counts after = countCells(ui->allData());
    EXPECT_EQ(after.empty, 16);
    EXPECT_EQ(after.unlock, 4);
    // A mismatch tells and takes the bag afresh; nothing is counted.
    PocketMng::unlock();
    Alert::Myself()->answer("yesBtn");
    EXPECT_EQ(lastArgs(), json::array({2}));
    answerLast(FAILED);
    EXPECT_EQ(lastNotice(), LangMng::NET_DIFFER);
    EXPECT_EQ(user->buyPocketNum, 1);
}

TEST_F(PocketScreen, PurchasesRefusedLocally) {
    // 119 gold: the gold prompt for 120, nothing sent.
    signIn(119);
    PocketMng::unlock();
    Alert::Myself()->answer("yesBtn");
    ASSERT_TRUE(Alert::isPopUp());
    EXPECT_EQ(Alert::Myself()->text(), LangMng::fillS(LangMng::GOLD_NOT_ENOUGH, "120"));
    EXPECT_TRUE(transport.posts.empty());
    Alert::Myself()->answer("returnBtn");
    // Ten purchases made: refused before any dialog, from the bag's cells and the full-bag dialog.
    signIn(5000, 10);
    auto ui = open();
    EXPECT_EQ(countCells(ui->allData()).unlock, 0);
    PocketMng::unlock();
    EXPECT_EQ(lastNotice(), LangMng::MAX_POCKET);
    EXPECT_FALSE(Alert::isPopUp());
    PocketFullAlert::Myself()->press("addBtn");
    EXPECT_EQ(SystemAlert::Myself()->text(), LangMng::MAX_POCKET);
    EXPECT_TRUE(transport.posts.empty());
    // Below ten, the dialog's expand button is the same purchase.
    signIn(5000, 9);
    PocketFullAlert::Myself()->press("addBtn");
    EXPECT_EQ(Alert::Myself()->text(), LangMng::POCKET_BUY_TIP);
}

// Exactly the price in gold buys twelve places; one less offers the payment for the price.
TEST_F(PocketScreen, ExactlyThePriceInGoldBuysThePlaces) {
    struct Case {
        int gold;
        bool buys;
    };
    for (Case c : {Case{119, false}, {120, true}, {121, true}}) {
        signIn(c.gold);
        const std::size_t sent = transport.posts.size();
        PocketMng::unlock();
        Alert::Myself()->answer("yesBtn");
        if (c.buys) {
            ASSERT_EQ(transport.posts.size(), sent + 1) << c.gold;
            EXPECT_EQ(commands().back(), NetSendCmd::BUYT_POCKET) << c.gold;
            answerLast(FAILED);
        } else {
            EXPECT_EQ(transport.posts.size(), sent) << c.gold;
            ASSERT_TRUE(Alert::isPopUp()) << c.gold;
            EXPECT_EQ(Alert::Myself()->text(), LangMng::fillS(LangMng::GOLD_NOT_ENOUGH, "120")) << c.gold;
            Alert::Myself()->answer("returnBtn");
        }
        SceneMng::clearAll();
    }
}

TEST_F(PocketScreen, BackShowsTheTeamScreen) {
    auto ui = open();
    EXPECT_TRUE(ui->onReturn());
    settle();
    EXPECT_FALSE(PocketUI::isPopUp());
    EXPECT_EQ(SceneMng::midLayer()->numChildren(), 1);
}
