#include "game/common/components/MyBtn.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/MyTab.h"
#include "game/common/components/StarShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/AppItem.h"
#include "game/common/items/Vip.h"
#include "game/manager/LangMng.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/shop/BuyGoldUI.h"
#include "game/modules/shop/BuyGoldUIRender.h"
#include "game/modules/tips/RuleTips.h"
#include "game/modules/world/WorldUI.h"
#include "game/services/ServicesFixture.h"

namespace {

using nlohmann::json;

constexpr int GOLD = 2;
constexpr int SILVER_COUNT = 14;
constexpr int VIGOUR_COUNT = 16;
constexpr int VIP_EXP = 8;

// The silver dialog ("Buy2.ui"), the gold packages ("Buy.ui") and the VIP screen ("VIP.ui").
class Shop : public ServicesTest {
protected:
    // A seventh gold package, whose picture no atlas has.
    std::string extraItems() const override {
        return "\n220007_22:#美元:199.99##人民币:1288##金子:12880##形象:nosuchbox#\n";
    }
    BuySilverUI& openSilver() {
        ScreenLinks::get().showBuySilver();
        settle();
        return *BuySilverUI::Myself();
    }
};

// The price follows today's purchase count (counts below 0 and past the table clamped); exactly
// the price in gold buys, one less offers payment with the price.
TEST_F(Shop, SilverPrices) {
    struct Case {
        int count;
        int price;
    };
    for (const Case& c : {Case{0, 10}, Case{1, 20}, Case{4, 160}, Case{5, 300}, Case{9, 300}, Case{-3, 10}}) {
        for (int spare : {0, -1}) {
            signIn(userWith({{SILVER_COUNT, c.count}, {GOLD, c.price + spare}}));
            auto& ui = openSilver();
            EXPECT_EQ(ui.amountTF()->text(), "10000");
            EXPECT_EQ(ui.priceTF()->text(), std::to_string(c.price)) << c.count;
            const std::size_t before = transport.posts.size();
            tapBtn(ui.find<MyBtn>("yesBtn"));
            if (spare == 0) {
                ASSERT_EQ(transport.posts.size(), before + 1) << c.count;
                EXPECT_EQ(lastBody(), json::array({15, "p1", c.count + 1}));
                EXPECT_TRUE(BuySilverUI::isPopUp());
                EXPECT_EQ(played("10"), 1);
                answerLast(FAILED);
                settle();
            } else {
                EXPECT_EQ(transport.posts.size(), before) << c.count;
                settle();
                EXPECT_FALSE(BuySilverUI::isPopUp());
                EXPECT_EQ(alertText(), LangMng::fillS(LangMng::GOLD_NOT_ENOUGH, std::to_string(c.price)));
                tapBtn(Alert::Myself()->find<MyBtn>("yesBtn"));
                EXPECT_EQ(payments, 1);
                payments = 0;
            }
            effects->played.clear();
            SceneMng::clearAll();
        }
    }
}

// State 2 applies silver, gold and the count, and the next price shows at once; the price of a
// second purchase comes from the new count even when the label is stale; state 3 changes nothing.
TEST_F(Shop, SilverPurchaseStates) {
    signIn(userWith({{SILVER_COUNT, 0}, {GOLD, 100}}));
    auto& ui = openSilver();
    tapBtn(ui.find<MyBtn>("yesBtn"));
    answerLast(OK);
    frames(1);
    EXPECT_EQ(user->silver, 62000);
    EXPECT_EQ(user->gold, 90);
    EXPECT_EQ(user->buySilverNum, 1);
    EXPECT_EQ(ui.priceTF()->text(), "20");
    // A stale label must not set the price.
    ui.priceTF()->setText("10");
    tapBtn(ui.find<MyBtn>("yesBtn"));
    EXPECT_EQ(lastBody(), json::array({15, "p1", 2}));
    answerLast(OK);
    frames(1);
    EXPECT_EQ(user->gold, 70);
    EXPECT_EQ(user->silver, 72000);
    tapBtn(ui.find<MyBtn>("yesBtn"));
    answerLast(FAILED);
    settle();
    EXPECT_EQ(noticeText(), LangMng::NET_DIFFER);
    EXPECT_EQ(user->gold, 70);
    EXPECT_EQ(user->buySilverNum, 2);
    // A purchase count changed by the server redraws the shown dialog on the refresh.
    UserMng::update({SILVER_COUNT, 5});
    frames(70);
    EXPECT_EQ(ui.priceTF()->text(), "300");
    // Cancel and the back key close it.
    SystemAlert::Myself()->onClose();
    tapBtn(ui.find<MyBtn>("cancelBtn"));
    settle();
    EXPECT_FALSE(BuySilverUI::isPopUp());
    openSilver();
    EXPECT_TRUE(ui.onReturn());
    settle();
    EXPECT_FALSE(BuySilverUI::isPopUp());
}

// Silver above the 32-bit range stays exact.
TEST_F(Shop, LargeSilverIsKept) {
    signIn(userWith({{1, 4294960000.0}, {GOLD, 100}}));
    auto& ui = openSilver();
    tapBtn(ui.find<MyBtn>("yesBtn"));
    answerLast(OK);
    frames(1);
    EXPECT_EQ(user->silver, 4294970000.0);
}

// A purchase answered after another sign-in does not touch the new record.
TEST_F(Shop, APurchaseOfAnEarlierSignInIsDropped) {
    auto& ui = openSilver();
    tapBtn(ui.find<MyBtn>("yesBtn"));
    signIn(userArray());
    answerLast(OK);
    frames(1);
    EXPECT_EQ(user->silver, 52000);
    EXPECT_EQ(user->buySilverNum, 2);
}

// A vigour purchase takes its price from the gold and counts from the count the record holds when
// the reply comes, so updates that came while the dialog was up or the request was out are kept.
TEST_F(Shop, VigourPurchaseAppliesToTheRecordAsTheReplyFindsIt) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> whileAsked, whileSent;
        int sent;
        double gold;
        int count;
    };
    const Case cases[] = {
        {"nothing in between", {}, {}, 1, 330, 1},
        {"gold while the dialog is up", {{GOLD, 1380}}, {}, 1, 1330, 1},
        {"gold while the request is out", {}, {{GOLD, 1380}}, 1, 1330, 1},
        {"a count while the dialog is up", {{VIGOUR_COUNT, 1}}, {}, 2, 330, 2},
        {"a count while the request is out", {}, {{VIGOUR_COUNT, 1}}, 1, 330, 2},
    };
    for (const Case& c : cases) {
        signIn(userWith({{3, 50}, {4, 100}, {GOLD, 380}, {VIGOUR_COUNT, 0}}));
        ConfigMng::guideVigourGuy();
        ASSERT_EQ(alertText(), LangMng::fillS(LangMng::BUY_VIGOUR_COST, "50")) << c.what;
        for (const auto& change : c.whileAsked)
            UserMng::update({change.first, change.second});
        Alert::Myself()->answer("yesBtn");
        EXPECT_EQ(lastBody(), json::array({21, "p1", c.sent})) << c.what;
        for (const auto& change : c.whileSent)
            UserMng::update({change.first, change.second});
        answerLast(OK);
        EXPECT_EQ(user->gold, c.gold) << c.what;
        EXPECT_EQ(user->buyVigourNum, c.count) << c.what;
        SceneMng::clearAll();
    }
}

// Seven packages make three pages of 3, 3 and 1; a cell shows its picture, gold and yuan; buying
// sends command 16 with the package's gold and the client credits nothing.
TEST_F(Shop, GoldPackages) {
    SceneMng::addMidUI(BuyGoldUI::Myself());
    settle();
    auto& ui = *BuyGoldUI::Myself();
    EXPECT_TRUE(ItemMng::appItems().empty());
    ASSERT_EQ(ui.packages().size(), 7u);
    EXPECT_EQ(ui.packages()[0]->gold, 60);
    EXPECT_EQ(ui.maxPage(), 3);
    auto cells = ui.list()->listRenders();
    auto first = std::dynamic_pointer_cast<BuyGoldUIRender>(cells[0]);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->goldTF()->text(), "60");
    EXPECT_EQ(first->rmbTF()->text(), "6");
    EXPECT_TRUE(first->box()->visible());
    tapBtn(first->buyBtn());
    EXPECT_EQ(lastBody(), json::parse(R"([16,"p1",60])"));
    answerLast(FAILED);
    settle();
    EXPECT_EQ(user->gold, 380);
    tapBtn(ui.find<MyBtn>("rightBtn"));
    tapBtn(ui.find<MyBtn>("rightBtn"));
    settle();
    int shown = 0;
    std::shared_ptr<BuyGoldUIRender> last;
    for (const auto& cell : ui.list()->listRenders())
        if (cell->visible()) {
            ++shown;
            last = std::dynamic_pointer_cast<BuyGoldUIRender>(cell);
        }
    EXPECT_EQ(shown, 1);
    // A picture made from data that no atlas has is logged and shows nothing.
    ASSERT_TRUE(last);
    EXPECT_FALSE(last->box()->visible());
    EXPECT_EQ(errors, std::vector<std::string>{"no picture Main_GouM_Box_nosuchbox"});
    EXPECT_TRUE(ui.onReturn());
    settle();
    EXPECT_TRUE(GroupUI::isPopUp());
}

// The tabs over the VIP levels: the top level shows one tab of level 10; below it the current and
// the next level; the first tab is selected at every showing and selecting swaps the picture.
TEST_F(Shop, VipTabs) {
    struct Case {
        int exp;
        int level;
    };
    for (const Case& c : {Case{0, 0}, Case{150, 2}, Case{12000, 9}, Case{25000, 10}}) {
        UserMng::update({VIP_EXP, c.exp});
        SceneMng::addMidUI(VipShowUI::Myself());
        settle();
        auto& ui = *VipShowUI::Myself();
        ASSERT_TRUE(user->vip);
        EXPECT_EQ(user->vip->level, c.level);
        EXPECT_EQ(ui.stars()->star(), c.level);
        EXPECT_EQ(ui.expTF()->text(), std::to_string(c.exp) + "/" + std::to_string(user->vip->nextExp))
            << c.exp;
        const bool top = c.level == 10;
        EXPECT_EQ(ui.tabLevels(), (std::array<int, 2>{c.level, top ? 10 : c.level + 1}));
        EXPECT_EQ(ui.find<MyBtn>("tab1")->visible(), !top);
        EXPECT_EQ(ui.tab()->selectedIndex(), 0);
        EXPECT_EQ(ui.shownLevel(), c.level);
        if (!top) {
            tapBtn(ui.find<MyBtn>("tab1"));
            EXPECT_EQ(ui.shownLevel(), c.level + 1);
        }
        EXPECT_TRUE(ui.explain()->visible());
        SceneMng::addMidUI(GroupUI::Myself());
        settle();
    }
    // A later sign-in of a lower VIP level: both tabs again, the first one selected.
    signIn(userWith({{VIP_EXP, 300}}));
    SceneMng::addMidUI(VipShowUI::Myself());
    settle();
    auto& ui = *VipShowUI::Myself();
    EXPECT_EQ(ui.tabLevels(), (std::array<int, 2>{3, 4}));
    EXPECT_TRUE(ui.find<MyBtn>("tab1")->visible());
    EXPECT_EQ(ui.tab()->selectedIndex(), 0);
    EXPECT_EQ(ui.shownLevel(), 3);
    EXPECT_TRUE(errors.empty());
}

// The VIP screen's buttons: pay, rules, silver purchase, back (and the back key) to the team
// screen; the hub's VIP and silver buttons and the team screen's charge button reach them.
TEST_F(Shop, VipButtonsAndOpeners) {
    SceneMng::addMidUI(VipShowUI::Myself());
    settle();
    auto& ui = *VipShowUI::Myself();
    tapBtn(ui.find<MyBtn>("btn"));
    EXPECT_EQ(payments, 1);
    tapBtn(ui.find<MyBtn>("ruleBtn"));
    settle();
    EXPECT_TRUE(RuleTips::isPopUp());
    SceneMng::clearAll();
    SceneMng::addMidUI(VipShowUI::Myself());
    settle();
    tapBtn(ui.find<MyBtn>("buySilverBtn"));
    settle();
    EXPECT_TRUE(BuySilverUI::isPopUp());
    BuySilverUI::Myself()->onClose();
    EXPECT_TRUE(ui.onReturn());
    settle();
    EXPECT_TRUE(GroupUI::isPopUp());
    EXPECT_EQ(ScreenLinks::get().vipUI(), std::static_pointer_cast<BaseUI>(VipShowUI::Myself()));
    EXPECT_TRUE(ScreenLinks::get().showBuySilver);
}

// Each of the team screen's buttons shows the screen registered for it.
TEST_F(Shop, TeamButtonsShowTheirScreens) {
    struct Case {
        const char* button;
        SceneMng::ScreenKey screen;
    };
    for (const Case& c :
         {Case{"chargeBtn", SceneMng::keyOf<VipShowUI>()}, Case{"getBtn", SceneMng::keyOf<GetAwardsUI>()},
          Case{"lotteryBtn", SceneMng::keyOf<LotteryUI>()}}) {
        SceneMng::clearAll();
        SceneMng::show<GroupUI>();
        settle();
        ASSERT_TRUE(GroupUI::isPopUp()) << c.button;
        tapBtn(GroupUI::Myself()->find<MyBtn>(c.button));
        settle();
        EXPECT_TRUE(SceneMng::shown(c.screen)) << c.button;
        EXPECT_FALSE(GroupUI::isPopUp()) << c.button;
    }
    for (const auto& [button, screen] : GroupUI::buttonScreens())
        EXPECT_TRUE(SceneMng::screen(screen)) << button;
}

} // namespace
