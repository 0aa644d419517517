#include "game/common/components/MyBtn.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/NumerAlertShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/TouchedBaseSprite.h"
#include "game/manager/LangMng.h"
#include "game/modules/Alert/PocketFullAlert.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/lottery/LotterEffectUIRender.h"
#include "game/modules/lottery/LotteryEffectUI.h"
#include "game/services/ServicesFixture.h"

#include <optional>

namespace {

using nlohmann::json;

constexpr int GOLD = 2;
constexpr int VIP_EXP = 8;
constexpr int FREE_USED = 17;
constexpr int PAID = 19;

// The lottery screen ("ChouJ.ui") and its result overlay.
class Lottery : public ServicesTest {
protected:
    LotteryUI& open() {
        SceneMng::addMidUI(LotteryUI::Myself());
        settle();
        return *LotteryUI::Myself();
    }
    LotteryEffectUI& effect() { return *LotteryEffectUI::Myself(); }
    // Frames until the overlay's animation has ended.
    void animate() {
        for (int i = 0; i < 200 && LotteryEffectUI::isPopUp() && effect().animating(); ++i)
            frames(1);
    }
    std::string lotteryAlert(int cost) {
        return LangMng::fillS(LangMng::LOTTERY_GOLD_NOT_ENOUGH, std::to_string(cost));
    }
};

// The labels and the badge over VIP levels, free draws used and today's paid draws.
TEST_F(Lottery, CostsAndLabels) {
    struct Case {
        int vipExp, freeUsed, paid;
        const char* one;
        int oneType;
        const char* ten;
        int badge;
    };
    const Case cases[] = {
        {150, 0, 3, "D2", MyNumTF::GREEN, "E1926", 2},   // VIP 2: two free, eight paid from the 4th
        {0, 0, 3, "D1", MyNumTF::GREEN, "E2169", 1},     // one free, nine paid
        {0, 1, 0, "E100", MyNumTF::YELLOW, "E2088", 0},  // no free draw: the table then 270s
        {600, 0, 0, "D3", MyNumTF::GREEN, "E1359", 3},   // three free: seven paid
        {0, 1, 5, "E270", MyNumTF::YELLOW, "E2430", 0},  // from the fifth paid draw on: 270
        {0, 1, -2, "E100", MyNumTF::YELLOW, "E2088", 0}, // a count below 0 is clamped
        {0, 3, 0, "E100", MyNumTF::YELLOW, "E2088", 0},  // more used than granted: none left
    };
    for (const Case& c : cases) {
        signIn(userWith({{VIP_EXP, c.vipExp}, {FREE_USED, c.freeUsed}, {PAID, c.paid}}));
        auto& ui = open();
        EXPECT_EQ(ui.oneTF()->text(), c.one) << c.vipExp << " " << c.freeUsed << " " << c.paid;
        EXPECT_EQ(ui.oneTF()->type(), c.oneType);
        EXPECT_EQ(ui.tenTF()->text(), c.ten) << c.vipExp << " " << c.freeUsed << " " << c.paid;
        EXPECT_EQ(ui.tenTF()->type(), MyNumTF::YELLOW);
        EXPECT_EQ(ui.badge()->size(), 1u);
        SceneMng::clearAll();
    }
}

// A full bag and too little gold refuse before anything is sent; a free draw goes out with no gold.
TEST_F(Lottery, Refusals) {
    signIn(userWith({{VIP_EXP, 0}, {FREE_USED, 1}, {PAID, 0}, {GOLD, 99}}));
    auto& ui = open();
    tapBtn(ui.find<MyBtn>("btn1"));
    EXPECT_TRUE(transport.posts.empty());
    EXPECT_EQ(alertText(), lotteryAlert(100));
    tapBtn(Alert::Myself()->find<MyBtn>("yesBtn"));
    EXPECT_EQ(payments, 1);
    settle();
    fillBag();
    signIn(userWith({{VIP_EXP, 0}, {FREE_USED, 0}, {GOLD, 0}}));
    tapBtn(ui.find<MyBtn>("btn1"));
    EXPECT_TRUE(transport.posts.empty());
    EXPECT_TRUE(PocketFullAlert::isPopUp());
    PocketFullAlert::Myself()->onClose();
    HeroMng::setAllHeros(json::array({json::array()}));
    tapBtn(ui.find<MyBtn>("btn1"));
    ASSERT_EQ(transport.posts.size(), 1u);
    EXPECT_EQ(lastBody(), json::parse(R"([17,"p1",1])"));
    EXPECT_EQ(ui.cost(), 0);
    EXPECT_EQ(ui.pointX(), 356);
    answerLast("[]");
    settle();
    // The server's own refusal shows the same prompt with the cost remembered at the press.
    signIn(userWith({{VIP_EXP, 0}, {FREE_USED, 1}, {PAID, 0}, {GOLD, 5000}}));
    tapBtn(ui.find<MyBtn>("btn2"));
    EXPECT_EQ(lastBody(), json::parse(R"([17,"p1",10])"));
    EXPECT_EQ(ui.pointX(), 812);
    answerLast(R"([[25,0,[]]])");
    settle();
    EXPECT_EQ(alertText(), lotteryAlert(2088));
    EXPECT_FALSE(LotteryEffectUI::isPopUp());
}

// What reply 25 does with its items: the overlay's order (system items, heroes, props), unknown
// bids skipped, nothing shown for a result without a known item, the delayed additions.
TEST_F(Lottery, RecallTable) {
    struct Case {
        json items;
        std::vector<int> shown;
        double silverGain;
        std::vector<int> heroes;
        std::vector<int> props;
    };
    const Case cases[] = {
        {json::parse(R"([[10001,77],[100002,500],[30001,88],[99999,5],[100002,300],[100003,9]])"),
         {100002, 100002, 100003, 10001, 30001},
         800,
         {77},
         {88}},
        {json::parse(R"([[10002,78]])"), {10002}, 0, {78}, {}},
        {json::parse(R"([[99999,1],["x",2],7])"), {}, 0, {}, {}},
        {json::array(), {}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SceneMng::clearAll();
        signIn(userArray());
        HeroMng::setAllHeros(json::array({json::array()}));
        PropMng::setMyProps(json::array({json::array()}));
        errors.clear();
        auto& ui = open();
        ui.onRecall(json::array({1, c.items}));
        std::vector<int> shown;
        if (LotteryEffectUI::isPopUp())
            for (const auto& item : effect().items())
                shown.push_back(item->bId);
        EXPECT_EQ(shown, c.shown) << c.items.dump();
        EXPECT_EQ(!errors.empty(), c.shown.size() != c.items.size() || c.shown.empty()) << c.items.dump();
        frames(80); // 1360 ms: nothing added yet
        EXPECT_EQ(user->silver, 52000);
        EXPECT_EQ(HeroMng::getHerosByType(0).size(), 0u);
        frames(10); // 1530 ms: the heroes and props
        for (int id : c.heroes)
            EXPECT_TRUE(HeroMng::getHeroById(id)) << id;
        for (int id : c.props)
            EXPECT_TRUE(PropMng::getPropById(id)) << id;
        EXPECT_EQ(user->silver, 52000);
        frames(12); // 1734 ms: the silver, once
        EXPECT_EQ(user->silver, 52000 + c.silverGain);
        frames(60);
        if (LotteryEffectUI::isPopUp()) tapBtn(effect().yesBtn());
        settle();
        EXPECT_EQ(user->silver, 52000 + c.silverGain);
        EXPECT_EQ(user->gold, 380);
        EXPECT_FALSE(LotteryEffectUI::isPopUp());
    }
}

// The animation's key frames for one card, and the back key during and after it.
TEST_F(Lottery, AnimationKeyFrames) {
    auto& ui = open();
    auto& root = *SceneMng::index();
    const double restX = root.x();
    ui.drawLots(LotteryUI::ONE);
    answerLast("[]");
    frames(2);
    ui.onRecall(json::parse(R"([1,[[10001,77]]])"));
    auto& fx = effect();
    EXPECT_FALSE(fx.card()->visible());
    EXPECT_FALSE(fx.yesBtn()->visible());
    std::vector<std::string> seen;
    for (int n = 1; n <= 95; ++n) {
        frames(1);
        ASSERT_EQ(fx.tick(), n);
        if (n == 1) {
            EXPECT_TRUE(SceneMng::isLocked());
            ASSERT_TRUE(fx.opening());
            EXPECT_EQ(fx.opening()->x(), 356);
            EXPECT_EQ(fx.opening()->y(), 292);
            EXPECT_FALSE(fx.background()->visible());
            EXPECT_EQ(played("3"), 1);
            // The back key does nothing while the screen is locked; the overlay keeps it anyway.
            EXPECT_EQ(SceneMng::returnUI(), 0);
            EXPECT_TRUE(fx.onReturn());
            EXPECT_TRUE(LotteryEffectUI::isPopUp());
        }
        if (n == 66) {
            EXPECT_EQ(fx.clipFrame(), 66);
        }
        if (n == 67) {
            EXPECT_FALSE(fx.opening());
            ASSERT_TRUE(fx.closing());
            EXPECT_EQ(fx.clipFrame(), 1);
        }
        if (n == 81) {
            EXPECT_EQ(root.x(), restX + 4);
        }
        if (n == 82) {
            EXPECT_EQ(root.x(), restX);
        }
        if (n == 83) {
            EXPECT_EQ(root.x(), restX + 2);
        }
        if (n == 84) {
            EXPECT_EQ(root.x(), restX);
        }
        if (n == 85) {
            EXPECT_FALSE(fx.closing());
            EXPECT_TRUE(fx.background()->visible());
            EXPECT_TRUE(fx.card()->visible());
            EXPECT_FALSE(fx.gridHolder()->visible());
            EXPECT_NEAR(fx.card()->scaleX(), 0.1, 1e-9);
            EXPECT_EQ(fx.card()->y(), 343);
        }
        if (n == 94) {
            EXPECT_NEAR(fx.card()->scaleX(), 1.0, 1e-9);
            EXPECT_EQ(fx.card()->y(), 280);
        }
        if (n < 95) {
            EXPECT_FALSE(fx.yesBtn()->visible()) << n;
        }
    }
    EXPECT_FALSE(fx.animating());
    EXPECT_FALSE(SceneMng::isLocked());
    EXPECT_TRUE(fx.yesBtn()->visible());
    // The drawn card long-presses as any card: its tip shows the hero.
    std::vector<int> tipped;
    MyBaseListRender::longPressTips().push_back(
        {[](const BaseItem&) { return true; },
         [&](const std::shared_ptr<BaseItem>& item, bool) { tipped.push_back(item ? item->id : 0); },
         [] { return false; }, [] {}});
    const auto b = fx.card()->getBounds(nullptr);
    touches->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    frames(20);
    touches->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    EXPECT_EQ(tipped, std::vector<int>{77});
    EXPECT_EQ(SceneMng::returnUI(), 1);
    settle();
    EXPECT_FALSE(LotteryEffectUI::isPopUp());
    EXPECT_TRUE(LotteryUI::isPopUp());
    // The hero was added when the overlay closed at the latest.
    EXPECT_TRUE(HeroMng::getHeroById(77));
}

// Ten items show the grid (only the first ten of more), never the card.
TEST_F(Lottery, ManyItemsShowTheGrid) {
    auto& ui = open();
    json items = json::array();
    for (int i = 0; i < 12; ++i)
        items.push_back({10001, 100 + i});
    ui.onRecall(json::array({1, items}));
    animate();
    auto& fx = effect();
    EXPECT_FALSE(fx.card()->visible());
    EXPECT_TRUE(fx.gridHolder()->visible());
    int shown = 0;
    for (const auto& cell : fx.grid()->listRenders())
        shown += cell->visible() ? 1 : 0;
    EXPECT_EQ(shown, 10);
    EXPECT_EQ(HeroMng::getHerosByType(0).size(), 12u);
}

// However many items a draw shows, their faces stand centred on the grid's middle (595, 300).
TEST_F(Lottery, ShownFacesCentreOnTheGrid) {
    for (int count : {2, 5, 7, 10}) {
        auto& ui = open();
        json items = json::array();
        for (int i = 0; i < count; ++i)
            items.push_back({10001, 200 + 20 * count + i});
        ui.onRecall(json::array({1, items}));
        animate();
        auto& fx = effect();
        std::optional<engine::Rect> shown;
        for (const auto& cell : fx.grid()->listRenders())
            if (cell->visible()) {
                const engine::Rect r = cell->getTransformationMatrix(&fx).transformRect(
                    {0, 0, LotterEffectUIRender::WIDTH, LotterEffectUIRender::HEIGHT});
                shown = shown ? shown->united(r) : r;
            }
        ASSERT_TRUE(shown) << count;
        EXPECT_NEAR(shown->x + shown->width / 2, 595, 1) << count;
        EXPECT_NEAR(shown->y + shown->height / 2, 300, 1) << count;
        tapBtn(fx.yesBtn());
        animate();
    }
}

// Every way the overlay goes mid-animation stops the timer, puts the root back, unlocks and adds
// what the draw owes; the next draw adds it before its own checks; a new sign-in drops it.
TEST_F(Lottery, ClosesAndDelayedAdditions) {
    auto& ui = open();
    auto& root = *SceneMng::index();
    const double restX = root.x();
    ui.onRecall(json::parse(R"([1,[[10001,77],[100002,500]]])"));
    frames(81);
    EXPECT_EQ(root.x(), restX + 4);
    SceneMng::clearAll();
    EXPECT_FALSE(effect().animating());
    EXPECT_FALSE(SceneMng::isLocked());
    EXPECT_EQ(root.x(), restX);
    EXPECT_TRUE(HeroMng::getHeroById(77));
    EXPECT_EQ(user->silver, 52500);
    EXPECT_FALSE(ui.pending());

    // Before the next draw's checks: the added hero fills the bag, so that draw is refused.
    open();
    json cards = json::array();
    for (int i = 0; i < user->maxPocketNum() - 1; ++i)
        cards.push_back({10001, 1000 + i, 1, 0, 0});
    HeroMng::setAllHeros(json::array({cards}));
    ui.onRecall(json::parse(R"([1,[[10001,78]]])"));
    frames(3);
    EXPECT_FALSE(HeroMng::getHeroById(78));
    ui.drawLots(LotteryUI::ONE);
    EXPECT_TRUE(HeroMng::getHeroById(78));
    EXPECT_TRUE(PocketFullAlert::isPopUp());
    EXPECT_EQ(transport.posts.size(), 0u);
    SceneMng::clearAll();

    // A new sign-in before the delays: nothing reaches the new record.
    HeroMng::setAllHeros(json::array({json::array()}));
    open();
    ui.onRecall(json::parse(R"([1,[[10001,79],[100002,500]]])"));
    signIn(userArray());
    frames(200);
    EXPECT_EQ(user->silver, 52000);
    EXPECT_FALSE(HeroMng::getHeroById(79));
}

// Reply 25 is bound by the screen once and unbound when it is destroyed.
TEST_F(Lottery, ReplyBoundForTheScreensLife) {
    EXPECT_FALSE(NetMng::hasReceiveCmd(25));
    auto& ui = open();
    EXPECT_TRUE(NetMng::hasReceiveCmd(25));
    ui.onRecall(json::parse(R"([1,[[10001,77]]])"));
    LotteryUI::Myself()->destroy();
    EXPECT_FALSE(NetMng::hasReceiveCmd(25));
    frames(200);
    // The screen's own delays went with it.
    EXPECT_FALSE(HeroMng::getHeroById(77));
    SceneMng::clearAll();
    open();
    EXPECT_TRUE(NetMng::hasReceiveCmd(25));
}

} // namespace
