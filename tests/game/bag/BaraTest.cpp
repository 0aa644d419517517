#include "BagFixture.h"

#include "game/common/components/CardShow.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/MyList.h"
#include "game/common/components/NumerAlertShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/TouchedBaseSprite.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/LangMng.h"
#include "game/modules/Alert/PocketFullAlert.h"
#include "game/modules/bara/BaraEffectUI.h"
#include "game/modules/bara/BaraUI.h"
#include "game/net/DebugMng.h"
#include "game/net/NetSendCmd.h"

using nlohmann::json;

// Soul splitting ("Liehun.ui") and its result popup ("Second3.ui").

class BaraScreen : public BagTest {
protected:
    void SetUp() override {
        BagTest::SetUp();
        BaraUI::connect();
        DebugMng::sink() = [this](const std::string& msg, const std::string&, int) { debug.push_back(msg); };
    }
    // The player's counters of today: free splits used, paid splits, the soul level.
    void today(int freeUsed, int paid, int level) {
        user->freeBarathrumNum = freeUsed;
        user->barathrumNum = paid;
        user->baraLevel = level;
    }
    std::shared_ptr<BaraUI> open() {
        auto ui = BaraUI::Myself();
        SceneMng::addMidUI(ui);
        settle();
        return ui;
    }
    // Asks for a split of `kind` and answers it with `reply` (the elements after 26).
    void split(int kind, const json& souls, const json& levels = json::array()) {
        BaraUI::Myself()->ask(kind);
        ASSERT_EQ(commands().back(), NetSendCmd::BARATHRUM);
        ASSERT_EQ(lastArgs(), json::array({kind}));
        answerLast(json::array({json{23, NOW}, json{26, 1, souls, levels}}).dump());
    }
    static json souls(int n, int from = 501) {
        json list = json::array();
        for (int i = 0; i < n; ++i)
            list.push_back({30001 + i % 6, from + i});
        return list;
    }
    // Frames of the given length until the flight is over (at most `limit`), counted.
    int flightFrames(double ms, int limit = 400) {
        int n = 0;
        while (BaraUI::Myself()->animating() && n < limit) {
            frames(1, ms);
            ++n;
        }
        return n;
    }
    int litLevel() {
        int lit = -1;
        for (int i = 0; i < BaraUI::LEVELS; ++i)
            if (BaraUI::Myself()->img(i)->enable()) lit = lit == -1 ? i : 99;
        return lit;
    }

    std::vector<std::string> debug;
};

// Price texts and buttons by free splits left, today's paid splits and VIP level.
TEST_F(BaraScreen, PricesAndLabels) {
    struct Case {
        int vipPoints, freeUsed, paid;
        std::string single, ten, super;
        int singleStyle;
        bool tenOn, superOn;
    };
    for (const Case& c : {Case{0, 0, 0, "D1", "F6G", "F8G", MyNumTF::GREEN, false, false},
                          Case{0, 1, 0, "E120", "F6G", "F8G", MyNumTF::YELLOW, false, false},
                          Case{0, 1, 2, "E360", "F6G", "F8G", MyNumTF::YELLOW, false, false},
                          Case{0, 1, 7, "E360", "F6G", "F8G", MyNumTF::YELLOW, false, false},
                          Case{2000, 1, 1, "D3", "E2100", "F8G", MyNumTF::GREEN, true, false},
                          Case{7000, 0, 0, "D5", "E1500", "E500", MyNumTF::GREEN, true, true},
                          // More free splits used than granted: none left, the ten-split at full price.
                          Case{2000, 6, 0, "E120", "E3000", "F8G", MyNumTF::YELLOW, true, false}}) {
        signIn(380, 0, c.vipPoints);
        today(c.freeUsed, c.paid, 2);
        auto ui = BaraUI::Myself();
        ui->reset();
        EXPECT_EQ(ui->lab(BaraUI::SINGLE)->text(), c.single) << c.vipPoints << " " << c.freeUsed;
        EXPECT_EQ(ui->lab(BaraUI::SINGLE)->type(), c.singleStyle) << c.single;
        EXPECT_EQ(ui->lab(BaraUI::TEN)->text(), c.ten) << c.vipPoints << " " << c.freeUsed;
        EXPECT_EQ(ui->lab(BaraUI::SUPER)->text(), c.super) << c.vipPoints;
        EXPECT_EQ(ui->button(BaraUI::TEN)->enable(), c.tenOn) << c.vipPoints;
        EXPECT_EQ(ui->button(BaraUI::SUPER)->enable(), c.superOn) << c.vipPoints;
    }
    // The chances and the lit picture of the level.
    auto ui = BaraUI::Myself();
    for (auto [level, up, down] :
         {std::tuple{0, "90%", "0%"}, std::tuple{3, "30%", "50%"}, std::tuple{4, "0%", "80%"}}) {
        user->baraLevel = level;
        ui->reset();
        EXPECT_EQ(ui->upLab()->text(), up) << level;
        EXPECT_EQ(ui->downLab()->text(), down) << level;
        EXPECT_EQ(litLevel(), level);
    }
}

TEST_F(BaraScreen, BadgeShowsTheFreeSplitsLeft) {
    int hubBadges = 0;
    const engine::Token badges = UserMng::signals().rewardsChanged.connect([&] { ++hubBadges; });
    signIn(380, 0, 2000);
    auto ui = open();
    EXPECT_EQ(ui->lab(BaraUI::SINGLE)->text(), "D4");
    EXPECT_GT(hubBadges, 0);
    // One badge, over the single split.
    ASSERT_EQ(ui->alertShow()->size(), 1u);
    EXPECT_TRUE(ui->alertShow()->visible());
    today(4, 0, 2);
    ui->reset();
    EXPECT_EQ(ui->lab(BaraUI::SINGLE)->text(), "E120");
}

TEST_F(BaraScreen, GoldAndBagChecksComeFirst) {
    // No gold, but a free split left: it goes.
    signIn(0);
    auto ui = open();
    ui->ask(BaraUI::SINGLE);
    EXPECT_EQ(commands(), std::vector<int>{NetSendCmd::BARATHRUM});
    answerLast(FAILED);
    // No free split and 100 gold: the gold prompt with the price, nothing sent.
    today(1, 0, 2);
    user->gold = 100;
    ui->ask(BaraUI::SINGLE);
    ASSERT_TRUE(Alert::isPopUp());
    EXPECT_EQ(Alert::Myself()->text(), LangMng::fillS(LangMng::GOLD_NOT_ENOUGH, "120"));
    EXPECT_EQ(transport.posts.size(), 1u);
    Alert::Myself()->answer("returnBtn");
    settle();
    // Enough gold but a full bag: the full-bag dialog, nothing sent.
    user->gold = 5000;
    heroes(manyHeroes(24));
    ui->ask(BaraUI::SINGLE);
    EXPECT_TRUE(PocketFullAlert::isPopUp());
    EXPECT_EQ(transport.posts.size(), 1u);
}

TEST_F(BaraScreen, RepliesThatAreNotPlayed) {
    signIn(5000, 0, 7000);
    auto ui = open();
    struct Case {
        const char* what;
        json reply;
        int kind;
    };
    for (const Case& c :
         {Case{"failure", {0, json::array(), json::array()}, 0},
          Case{"fewer levels", {1, {{30001, 501}, {30002, 502}}, {3}}, 1},
          Case{"level above 4", {1, {{30001, 501}}, {5}}, 0},
          Case{"level below 0", {1, {{30001, 501}}, {-1}}, 0},
          Case{"level not whole", {1, {{30001, 501}}, {2.5}}, 0},
          Case{"soul not a pair", {1, {30001}, {3}}, 0}, Case{"no level list", {1, {{30001, 501}}}, 0},
          Case{"no soul list", {1, "souls"}, 2}}) {
        notices.clear();
        ui->ask(c.kind);
        json recall = json::array({26});
        for (const auto& element : c.reply)
            recall.push_back(element);
        answerLast(json::array({json{23, NOW}, recall}).dump());
        EXPECT_EQ(lastNotice(), LangMng::NET_DIFFER) << c.what;
        EXPECT_FALSE(ui->animating()) << c.what;
        EXPECT_TRUE(PropMng::getPropsByType(Prop::SOUL, 0).empty()) << c.what;
        EXPECT_EQ(user->baraLevel, 2) << c.what;
    }
}

TEST_F(BaraScreen, UnknownSoulsDropWithTheirLevelAndStillCount) {
    signIn(5000, 0, 2000);
    auto ui = open();
    // Ten draws, four of them free (VIP 6): the second soul's configuration is unknown.
    json list = souls(10);
    list[1] = {99999, 502};
    json levels = {3, 4, 3, 2, 1, 2, 3, 4, 4, 3};
    split(BaraUI::TEN, list, levels);
    ASSERT_TRUE(ui->animating());
    EXPECT_EQ(ui->props().size(), 9u);
    // The current level in front, then the levels of the souls shown: the unknown one's is gone.
    EXPECT_EQ(ui->levels(), (std::vector<int>{2, 3, 3, 2, 1, 2, 3, 4, 4, 3}));
    // The souls are the player's as soon as the reply lands.
    EXPECT_EQ(PropMng::getPropsByType(Prop::SOUL, 0).size(), 9u);
    EXPECT_TRUE(gains.empty());
    flightFrames(8);
    // Every draw counted, the free one first; the level the last draw left.
    EXPECT_EQ(user->freeBarathrumNum, 4);
    EXPECT_EQ(user->barathrumNum, 6);
    EXPECT_EQ(user->baraLevel, 3);
    EXPECT_EQ(gains.size(), 9u);
    EXPECT_EQ(played("9"), 1);
    EXPECT_TRUE(BaraEffectUI::isPopUp());
}

TEST_F(BaraScreen, OneSoulFliesElevenTicksOfFortyMs) {
    today(0, 0, 1);
    auto ui = open();
    split(BaraUI::SINGLE, souls(1), {2});
    ASSERT_TRUE(ui->animating());
    EXPECT_EQ(ui->endFrame(), 12);
    EXPECT_EQ(ui->animationTime(), 40);
    EXPECT_TRUE(SceneMng::isLocked());
    // A second reply while it plays is ignored and logged.
    BaraUI::Myself()->recall({1, souls(1, 900), {4}});
    EXPECT_FALSE(PropMng::getPropById(900));
    EXPECT_FALSE(debug.empty());
    // Frames of 40 ms: one tick each; the twelfth ends it.
    EXPECT_EQ(flightFrames(40), 12);
    EXPECT_FALSE(SceneMng::isLocked());
    EXPECT_EQ(user->freeBarathrumNum, 1);
    EXPECT_EQ(user->baraLevel, 2);
    EXPECT_EQ(ui->lab(BaraUI::SINGLE)->text(), "E120");
    ASSERT_TRUE(BaraEffectUI::isPopUp());
    auto popup = BaraEffectUI::Myself();
    EXPECT_FALSE(popup->yesBtn()->visible());
    // The card rises and grows over ten ticks of 17 ms, then yes shows.
    frames(1, 17);
    EXPECT_TRUE(popup->card()->visible());
    EXPECT_NEAR(popup->card()->scaleX(), 0.1, 1e-9);
    EXPECT_EQ(popup->card()->y(), 280 + 63);
    frames(9, 17);
    EXPECT_NEAR(popup->card()->scaleX(), 1, 1e-9);
    EXPECT_EQ(popup->card()->y(), 280);
    frames(1, 17);
    EXPECT_TRUE(popup->yesBtn()->visible());
    tapBtn(popup->yesBtn());
    settle();
    EXPECT_FALSE(BaraEffectUI::isPopUp());
}

TEST_F(BaraScreen, TenSoulsFlyAHundredAndTenTicksOfEightMs) {
    signIn(5000, 0, 2000);
    today(3, 0, 2);
    auto ui = open();
    // One free split left (VIP 6 grants four): 300 x 9.
    EXPECT_EQ(ConfigMng::getBarathrumCost(BaraUI::TEN), 2700);
    split(BaraUI::TEN, souls(10), {3, 3, 3, 3, 3, 3, 3, 3, 3, 3});
    EXPECT_EQ(ui->endFrame(), 111);
    EXPECT_EQ(ui->animationTime(), 8);
    // The first soul's flight counts the free split: the single split shows its price from then on.
    frames(1, 8);
    EXPECT_EQ(user->freeBarathrumNum, 4);
    EXPECT_EQ(user->barathrumNum, 0);
    EXPECT_EQ(ui->lab(BaraUI::SINGLE)->text(), "E120");
    frames(11, 8);
    EXPECT_EQ(user->barathrumNum, 1);
    EXPECT_EQ(ui->lab(BaraUI::SINGLE)->text(), "E240");
    EXPECT_EQ(flightFrames(8) + 12, 111);
    EXPECT_EQ(user->barathrumNum, 9);
    ASSERT_TRUE(BaraEffectUI::isPopUp());
    frames(1, 17);
    EXPECT_TRUE(BaraEffectUI::Myself()->list()->visible());
    EXPECT_FALSE(BaraEffectUI::Myself()->card()->visible());
}

TEST_F(BaraScreen, MoreThanTenSoulsAllKeptTenShown) {
    signIn(5000, 0, 7000);
    auto ui = open();
    split(BaraUI::SUPER, souls(12));
    flightFrames(8);
    EXPECT_EQ(PropMng::getPropsByType(Prop::SOUL, 0).size(), 12u);
    frames(1, 17);
    EXPECT_EQ(BaraEffectUI::Myself()->list()->dataProvider().size(), 10u);
}

TEST_F(BaraScreen, SuperSplitKeepsTheLevelAndCounters) {
    signIn(5000, 0, 7000);
    today(0, 1, 1);
    auto ui = open();
    split(BaraUI::SUPER, souls(1));
    frames(3, 40);
    EXPECT_EQ(ui->upLab()->text(), "0%");
    EXPECT_EQ(ui->downLab()->text(), "0%");
    EXPECT_EQ(litLevel(), 4);
    flightFrames(40);
    EXPECT_EQ(user->baraLevel, 1);
    EXPECT_EQ(user->barathrumNum, 1);
    EXPECT_EQ(user->freeBarathrumNum, 0);
    // The real level comes back when the popup has opened.
    EXPECT_EQ(litLevel(), 4);
    frames(12, 17);
    EXPECT_EQ(litLevel(), 1);
    EXPECT_EQ(ui->upLab()->text(), "60%");
}

TEST_F(BaraScreen, LeavingMidFlightLosesNothing) {
    auto ui = open();
    split(BaraUI::SINGLE, souls(1), {3});
    frames(3, 40);
    // The screen goes (a new place empties the layers): the flight finishes at once.
    SceneMng::clearAll();
    EXPECT_FALSE(ui->animating());
    EXPECT_FALSE(SceneMng::isLocked());
    EXPECT_TRUE(PropMng::getPropById(501));
    EXPECT_EQ(user->freeBarathrumNum, 1);
    EXPECT_EQ(user->baraLevel, 3);
    EXPECT_FALSE(BaraEffectUI::isPopUp());
}

TEST_F(BaraScreen, BackLeavesForTheTeamScreen) {
    auto ui = open();
    split(BaraUI::SINGLE, souls(1), {2});
    flightFrames(40);
    frames(12, 17);
    ASSERT_TRUE(BaraEffectUI::isPopUp());
    // The back key passes the popup by; the split screen leaves and the tip layer with it.
    EXPECT_EQ(SceneMng::returnUI(), 1);
    settle();
    EXPECT_FALSE(BaraEffectUI::isPopUp());
    EXPECT_FALSE(BaraUI::isPopUp());
}
