/*
 * Drives the sell screen through taps, page turns and queued server replies, then checks the list,
 * the sum, the notices and the requests sent. The test cases fill the bag with rows of cards,
 * props and boxes, open the screen, choose items and press the yes button; answerLast then plays
 * the server's part. The choice is kept as a flag on each item and the sum is worked out from
 * those flags, so the two must be refreshed together. The screen is one shared instance, so a
 * change to the bag while it is up shows after show() or a successful sale.
 */
#include "BagFixture.h"

#include "game/GuideOverlay.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyList.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/manager/LangMng.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/guide/GuideMng.h"
#include "game/modules/pocket/PocketMng.h"
#include "game/modules/sell/SellUI.h"
#include "game/modules/sell/SellUIRender.h"
#include "game/net/NetSendCmd.h"

using nlohmann::json;

// The sell screen ("Sell.ui").

namespace {

// Keeps the order of the list, so that checks on the first id or on a position speak about the
// screen's own sorting.
std::vector<int> idsOf(const std::vector<std::shared_ptr<BaseItem>>& items) {
    std::vector<int> ids;
    for (const auto& item : items)
        ids.push_back(item->id);
    return ids;
}

// A price that is not set counts as 0, and so does anything that is neither a card nor a prop, so
// sums and comparisons need no special case.
int priceOf(const BaseItem& item) {
    if (auto* hero = dynamic_cast<const Hero*>(&item)) return hero->price.value_or(0);
    if (auto* prop = dynamic_cast<const Prop*>(&item)) return prop->price.value_or(0);
    return 0;
}

} // namespace

class SellScreen : public BagTest {
protected:
    // connect comes after the base set-up, so the screen is hooked up on top of a finished bag
    // fixture.
    void SetUp() override {
        BagTest::SetUp();
        SellUI::connect();
    }
    // Settles before returning, so callers can tap and read at once. Calling it again hands back
    // the same instance with whatever state it holds.
    std::shared_ptr<SellUI> open() {
        auto ui = SellUI::Myself();
        SceneMng::addMidUI(ui);
        settle();
        return ui;
    }
    // The index counts cells of the page on show, not items of the whole list: on page 2, cell 0
    // shows allData()[8]. An index past the cells throws.
    std::shared_ptr<SellUIRender> cell(std::size_t i) {
        return std::dynamic_pointer_cast<SellUIRender>(SellUI::Myself()->list()->listRenders().at(i));
    }
    // Replaces the whole choice: listed items whose id is missing from ids are unmarked, and ids
    // that are not on the list are ignored. The flags are set without a tap, so calculatePrice
    // must follow or the sum would still belong to the old choice.
    void select(const std::vector<int>& ids) {
        for (const auto& item : SellUI::Myself()->allData())
            PocketMng::setSelected(*item, std::find(ids.begin(), ids.end(), item->id) != ids.end());
        SellUI::Myself()->calculatePrice();
    }
};

// The last value of a prop row is its owner: -1 is free, 0 the lord, and another number the id of
// a hero. Having a soul inlaid does not keep a card off the list, so hero 2 stays on it.
TEST_F(SellScreen, ListsOnlyIdleFreeUnlockedItemsInTheSellOrder) {
    heroes({{10002, 1, 1, 0, 0},
            {10001, 2, 1, 0, 0},
            {10003, 3, 1, 0, 0},
            {10002, 4, 1, 0, 1},   // in the line-up
            {10007, 5, 1, 0, 0},   // locked below
            {10002, 6, 2, 0, 0}}); // two stars: dearer than hero 1
    props({{30001, 101, 0, -1},
           {30001, 102, 0, 2}, // inlaid in hero 2
           {30101, 103, 0, 0}, // worn by the lord
           {30102, 104, 0, -1},
           {30101, 105, 0, -1}});
    boxes({{140001, 201}});
    HeroMng::getHeroById(5)->isLocked = true;
    // Item 105 shares its configuration id with the worn 103, so ownership alone separates them,
    // and the special price alone lifts it to the front. resetAttributes comes after the
    // assignment so that it works with the new price.
    PropMng::getPropById(105)->specialPrice = 999;
    PropMng::getPropById(105)->resetAttributes();
    const auto list = SellUI::sellable();
    // Special price first; then quality up; then price up; then configuration id.
    const auto ids = idsOf(list);
    // Heroes 1, 2, 3 and 6 plus props 101, 104 and 105 make seven. This is an ASSERT because
    // front() below needs a list that is not empty.
    ASSERT_EQ(ids.size(), 7u) << ::testing::PrintToString(ids);
    EXPECT_EQ(ids.front(), 105);
    // Starts at 2, so the first pair compared is positions 1 and 2: the special-price item at
    // position 0 stands outside the quality order.
    for (std::size_t i = 2; i < list.size(); ++i) {
        const auto* a = list[i - 1].get();
        const auto* b = list[i].get();
        // Whatever is not a card is read as a prop, which relies on sellable() returning just
        // these two types.
        const int qa = dynamic_cast<const Hero*>(a) ? static_cast<const Hero*>(a)->quality
                                                    : static_cast<const Prop*>(a)->quality;
        const int qb = dynamic_cast<const Hero*>(b) ? static_cast<const Hero*>(b)->quality
                                                    : static_cast<const Prop*>(b)->quality;
        EXPECT_TRUE(qa < qb || (qa == qb && priceOf(*a) <= priceOf(*b))) << a->id << " before " << b->id;
    }
    // In turn: in the line-up, locked, inlaid, worn, and a box.
    for (int gone : {4, 5, 102, 103, 201})
        EXPECT_EQ(std::count(ids.begin(), ids.end(), gone), 0) << gone;
}

// Eleven cards at eight to a page give a full first page and three cards on the second.
TEST_F(SellScreen, PagesAndTheSum) {
    heroes(manyHeroes(11));
    auto ui = open();
    auto allBtn = ui->get<MyBtn>("allBtn");
    EXPECT_EQ(ui->sumLab()->text(), "0");
    tapBtn(allBtn);
    // Multiplying the first price by 8 works because the generated cards on the page cost the
    // same.
    const int pagePrice = 8 * priceOf(*ui->allData()[0]);
    EXPECT_EQ(ui->sum(), pagePrice);
    EXPECT_EQ(ui->sumLab()->text(), std::to_string(pagePrice));
    // Page 2 is not selected; page 1 keeps its choice and counts.
    ui->jump()->turnRight(false);
    EXPECT_FALSE(allBtn->selected());
    // The second page starts at position 8, so this tap adds the price of allData()[8] to the
    // eight already chosen.
    tapNode(*cell(0));
    EXPECT_EQ(ui->sum(), pagePrice + priceOf(*ui->allData()[8]));
    ui->jump()->turnLeft(false);
    EXPECT_TRUE(allBtn->selected());
    // A second tap on the selected button clears this page only; the card chosen on page 2 still
    // counts.
    tapBtn(allBtn);
    EXPECT_EQ(ui->sum(), priceOf(*ui->allData()[8]));
}

TEST_F(SellScreen, NothingToSell) {
    auto ui = open();
    EXPECT_FALSE(ui->get("allBtn")->visible());
    EXPECT_FALSE(ui->get("allTip")->visible());
    tapBtn(ui->getYesBtn());
    EXPECT_EQ(lastNotice(), LangMng::SELL_CHOOSE_TIP);
    // A selection whose prices add up to 0 counts as none.
    heroes(manyHeroes(2));
    // The cards arrived while the screen was up, so it has to be shown again to list them.
    ui->show();
    for (const auto& item : ui->allData())
        std::dynamic_pointer_cast<Hero>(item)->price = 0;
    // Comes after the prices are zeroed, because select works out the sum from the prices as they
    // stand.
    select({1, 2});
    // Without this the notice of the first tap would satisfy the check below.
    notices.clear();
    tapBtn(ui->getYesBtn());
    EXPECT_EQ(lastNotice(), LangMng::SELL_CHOOSE_TIP);
    EXPECT_TRUE(transport.posts.empty());
}

// Both paths must end in the same SELL command; the cases differ only in whether a confirmation
// stands in between.
TEST_F(SellScreen, WarningCases) {
    struct Case {
        json hero;
        bool soul;
        bool warn;
    };
    // Level 1 white and green cards sell at once; a levelled, a blue or a soul-holding card asks.
    for (const Case& c : {Case{{10002, 1, 1, 0, 0}, false, false}, Case{{10003, 1, 1, 0, 0}, false, false},
                          Case{{10002, 1, 1, 5000, 0}, false, true}, Case{{10001, 1, 1, 0, 0}, false, true},
                          Case{{10002, 1, 1, 0, 0}, true, true}}) {
        heroes(json::array({c.hero}));
        props(c.soul ? json::array({{30001, 101, 0, 1}}) : json::array());
        auto ui = open();
        // The loop never closes the screen, so the list is rebuilt explicitly for the card of this
        // round.
        ui->show();
        // Drops the request of the round before, so that the emptiness check under the warning
        // sees this round alone.
        transport.posts.clear();
        select({1});
        tapBtn(ui->getYesBtn());
        EXPECT_EQ(Alert::isPopUp(), c.warn) << c.hero.dump();
        if (c.warn) {
            EXPECT_EQ(Alert::Myself()->text(), LangMng::SELL_ILLEGAL);
            EXPECT_TRUE(transport.posts.empty());
            Alert::Myself()->answer("yesBtn");
        }
        ASSERT_EQ(commands(), std::vector<int>{NetSendCmd::SELL}) << c.hero.dump();
        // The command takes one argument, the list of ids, hence the double nesting: [[1]].
        EXPECT_EQ(lastArgs(), json::array({json::array({1})}));
        // A refusal leaves the card unsold and no request waiting when the next round begins.
        answerLast(FAILED);
    }
}

TEST_F(SellScreen, ASaleGivesSilverFreesSoulsAndRemovesTheItems) {
    heroes(json::array({{10002, 1, 1, 0, 0}, {10002, 2, 1, 0, 0}}));
    json rows = manyHeroes(8, 10);
    // Each row goes in through an update of its own, on top of heroes 1 and 2. With the free
    // equipment 103 the list then holds 11 items, that is two pages; the inlaid souls are not on
    // it.
    for (const auto& row : rows)
        HeroMng::update(json{1, json::array({row})});
    props({{30001, 101, 0, 1}, {30002, 102, 0, 1}, {30101, 103, 0, -1}});
    auto ui = open();
    ui->jump()->turnRight(false);
    ASSERT_EQ(ui->curPage(), 2);
    // Hero 1 with its two souls and the free piece of equipment.
    select({1, 103});
    const int sum = ui->sum();
    ASSERT_GT(sum, 0);
    tapBtn(ui->getYesBtn());
    Alert::Myself()->answer("yesBtn");
    const json sent = lastArgs().at(0);
    // Only the card and the equipment are named; the two souls are not part of the request.
    EXPECT_EQ(sent.size(), 2u);
    // State 3: a notice, nothing changes and the selection stays.
    answerLast(FAILED);
    EXPECT_EQ(lastNotice(), LangMng::NET_DIFFER);
    EXPECT_EQ(ui->sum(), sum);
    EXPECT_TRUE(PocketMng::isSelected(*HeroMng::getHeroById(1)));
    EXPECT_EQ(user->silver, 52000);
    tapBtn(ui->getYesBtn());
    Alert::Myself()->answer("yesBtn");
    answerLast(OK);
    EXPECT_EQ(user->silver, 52000 + sum);
    EXPECT_FALSE(HeroMng::getHeroById(1));
    EXPECT_FALSE(PropMng::getPropById(103));
    for (int soul : {101, 102}) {
        ASSERT_TRUE(PropMng::getPropById(soul)) << soul;
        EXPECT_EQ(PropMng::getPropById(soul)->ownerId, PropMng::FREE) << soul;
    }
    // Counted over both attempts, so the refused sale must not have played it.
    EXPECT_EQ(played("10"), 1);
    // Rebuilt without the sold items, the freed souls listed, the page kept in range, nothing chosen.
    const auto ids = idsOf(ui->allData());
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 101), 1);
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 1), 0);
    EXPECT_EQ(ui->sum(), 0);
    EXPECT_LE(ui->curPage(), ui->maxPage());
    // 11 items less the 2 sold plus the 2 freed souls make 11 again, so the second page still
    // exists.
    EXPECT_EQ(ui->curPage(), 2);
    // Selling the whole second page leaves one page: the pager comes back to it.
    select(std::vector<int>(ids.begin() + 8, ids.end()));
    ASSERT_GT(ui->sum(), 0);
    // The last confirmation has closed.
    settle();
    tapBtn(ui->getYesBtn());
    // Whether a confirmation appears depends on which items the sorting put on the last page, so
    // both ways are accepted.
    if (Alert::isPopUp()) Alert::Myself()->answer("yesBtn");
    answerLast(OK);
    EXPECT_EQ(ui->maxPage(), 1);
    EXPECT_EQ(ui->curPage(), 1);
}

// The steps are tied to what the player does: 41 points at a cell, choosing it moves on to 42 at
// the yes button, and the successful sale to 43 at the back button, with the tutorial saved as
// done.
TEST_F(SellScreen, SellTutorial) {
    // A full bag below the tutorial's level limit: the sell tutorial is due.
    GuideMng::connect();
    user->setLevel(GuideMng::SELL_LEVEL);
    heroes(manyHeroes(user->maxPocketNum()));
    auto ui = open();
    EXPECT_TRUE(guideOverlay::points(cell(0).get(), 41));
    tapNode(*cell(0));
    EXPECT_TRUE(guideOverlay::points(ui->getYesBtn().get(), 42));
    settle();
    tapBtn(ui->getYesBtn());
    answerLast(OK);
    EXPECT_TRUE(guideOverlay::points(ui->find("backBtn").get(), 43));
    EXPECT_EQ(ShareMng::getGeneral(GuideMng::SELL_KEY), json(1));
    // A full bag with nothing to sell points at nothing, so the screen lock is released by the screen
    // itself.
    ShareMng::setGeneral(GuideMng::SELL_KEY, 0);
    heroes(json::array());
    json full = json::array();
    // Boxes fill the bag but are never listed for sale, which gives a full bag and an empty sell
    // list.
    for (int i = 0; i < user->maxPocketNum(); ++i)
        full.push_back({140001, 900 + i});
    boxes(full);
    // Another screen goes up in between, so that open() enters the sell screen anew.
    SceneMng::addMidUI(GroupUI::Myself());
    settle();
    open();
    EXPECT_FALSE(GuideUI::isPopUp());
    EXPECT_FALSE(SceneMng::isLocked());
}
