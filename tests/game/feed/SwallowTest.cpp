#include "FeedFixture.h"

#include "game/GuideOverlay.h"

#include "engine/display/Quad.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/manager/LangMng.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/swallow/BeswallowedRender.h"
#include "game/modules/swallow/SwallowChooseUI.h"
#include "game/modules/swallow/SwallowRender.h"
#include "game/modules/swallow/SwallowUI.h"

#include <cmath>

namespace {

using HeroRow = std::array<int, 5>;

// Marks the main item (2) and the fed items (1) of a kind.
void markHeroes(int main, const std::vector<int>& fed) {
    if (auto hero = HeroMng::getHeroById(main)) hero->swallow = 2;
    for (int id : fed)
        if (auto hero = HeroMng::getHeroById(id)) hero->swallow = 1;
}

void markSouls(int main, const std::vector<int>& fed) {
    if (auto soul = PropMng::getPropById(main)) soul->swallow = 2;
    for (int id : fed)
        if (auto soul = PropMng::getPropById(id)) soul->swallow = 1;
}

} // namespace

// The feeding screen ("TunS.ui") over the team screen and the feeding chooser.
class Feeding : public FeedTest {
protected:
    SwallowUI& open(int tab = SwallowUI::HEROES_TAB) {
        auto& ui = *SwallowUI::Myself();
        ui.setTab(tab);
        // Shown already: it rebuilds as it would on arriving.
        if (SwallowUI::isPopUp())
            ui.reset();
        else
            SceneMng::addMidUI(SwallowUI::Myself());
        settle();
        EXPECT_TRUE(SwallowUI::isPopUp());
        return ui;
    }
    // Yes, and yes to every question, until the request goes.
    void feed(SwallowUI& ui) {
        ui.onYes();
        settle();
        while (asking())
            answer(true);
    }
    // Frames until the effect has stepped tick `n` (the timer fires at most once a frame).
    void runTo(const SwallowUI& ui, int n) {
        for (int i = 0; i < 4 * n && ui.effectRunning() && ui.effectTickCount() < n; ++i)
            frames(1);
        if (ui.effectRunning()) {
            ASSERT_EQ(ui.effectTickCount(), n);
        }
    }
    int feedExpOf(int id) {
        auto hero = HeroMng::getHeroById(id);
        hero->resetAttributes();
        return hero->exp;
    }
};

// The preview: experience gained, price, star reached, over-feeding and the high-star question.
// 10006 gives a fixed 500 experience; 10002 (maxStar 2) matches another 10002 of its star.
TEST_F(Feeding, PreviewTable) {
    struct Case {
        const char* name;
        std::vector<HeroRow> heroes;
        std::vector<int> fed;
        int fedExpFrom; // a fed id whose own feed experience is gained too, or 0
        double getExp;
        double cost;
        int finalStar;
        bool overEat;
        bool high;
        int previewLevel;
    };
    const Case cases[] = {
        {"plain", {{10002, 1, 1, 0, 0}, {10006, 2, 1, 0, 0}}, {2}, 0, 500, 500, 0, false, false, 1},
        {"levels up",
         {{10002, 1, 1, 0, 0}, {10006, 2, 1, 0, 0}, {10006, 3, 1, 0, 0}, {10006, 4, 1, 0, 0}},
         {2, 3, 4},
         0,
         1500,
         1500,
         0,
         false,
         false,
         2},
        {"star material only",
         {{10002, 1, 1, 0, 0}, {10002, 2, 1, 0, 0}},
         {2},
         0,
         0,
         5000,
         2,
         false,
         false,
         1},
        {"two matches: the first is the material",
         {{10002, 1, 1, 0, 0}, {10002, 2, 1, 0, 0}, {10002, 3, 1, 0, 0}},
         {2, 3},
         3,
         0,
         5000,
         2,
         false,
         false,
         1},
        {"at the maximum star a match is experience",
         {{10002, 1, 2, 0, 0}, {10002, 2, 2, 0, 0}},
         {2},
         2,
         0,
         0,
         0,
         false,
         false,
         1},
        {"one point short of the player's level: all wasted",
         {{10002, 1, 1, 29999, 0}, {10006, 2, 1, 0, 0}},
         {2},
         0,
         0,
         0,
         0,
         true,
         false,
         30},
        {"wasted experience keeps the star price",
         {{10002, 1, 1, 29999, 0}, {10002, 2, 1, 0, 0}, {10006, 3, 1, 0, 0}},
         {2, 3},
         0,
         0,
         5000,
         2,
         true,
         false,
         30},
        {"a blue card asks again",
         {{10002, 1, 1, 0, 0}, {10001, 2, 1, 0, 0}},
         {2},
         2,
         0,
         0,
         0,
         false,
         true,
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heroes(c.heroes);
        markHeroes(1, c.fed);
        auto& ui = *SwallowUI::Myself();
        ui.reset();
        const double extra = c.fedExpFrom ? feedExpOf(c.fedExpFrom) : 0;
        const auto& p = ui.preview();
        if (c.overEat) {
            EXPECT_EQ(p.getExp, c.getExp);
        } else {
            EXPECT_EQ(p.getExp, c.getExp + extra);
        }
        EXPECT_EQ(p.costSilver, c.cost + (c.overEat ? 0 : extra));
        EXPECT_EQ(p.finalStar, c.finalStar);
        EXPECT_EQ(p.overEat, c.overEat);
        EXPECT_EQ(p.needHighStarAlert, c.high);
        ASSERT_TRUE(p.toObj);
        EXPECT_EQ(static_cast<const Hero&>(*p.toObj).level(), c.previewLevel);
        if (c.finalStar) {
            EXPECT_EQ(HeroMng::getHeroById(2)->other, 1) << "the star material is marked";
        }
    }
}

TEST_F(Feeding, SoulPriceIsScaledByTheMainSoulsQuality) {
    souls({{30004, 11, 0, -1}, {30001, 12, 0, -1}, {30001, 13, 0, -1}});
    markSouls(11, {12, 13});
    auto& ui = open(SwallowUI::SOULS_TAB);
    EXPECT_EQ(ui.preview().getExp, 14);
    EXPECT_EQ(ui.preview().costSilver, 14 * 100 * 3);
    EXPECT_EQ(ui.silverLab()->text(), "4200");
    EXPECT_FALSE(ui.starLab()->visible());
    EXPECT_FALSE(ui.baseRows().rowShown(0));
}

// The checks in order, each with its exact notice; a price equal to the silver is allowed.
TEST_F(Feeding, ChecksAndTheirNotices) {
    struct Case {
        const char* name;
        std::vector<HeroRow> heroes;
        std::vector<int> fed;
        double silver;
        std::string notice;
        std::string question;
    };
    const Case cases[] = {
        {"no fed item", {{10002, 1, 1, 0, 0}, {10006, 2, 1, 0, 0}}, {}, 52000, LangMng::SWALLOW_ILLEGAL, ""},
        {"at the maximum level",
         {{10002, 1, 1, 99500, 0}, {10006, 2, 1, 0, 0}},
         {2},
         52000,
         LangMng::SWALLOW_MAX_LEVEL,
         ""},
        {"above the player",
         {{10002, 1, 1, 30500, 0}, {10006, 2, 1, 0, 0}},
         {2},
         52000,
         LangMng::SWALLOW_HIGHER_LEVEL,
         ""},
        {"silver short",
         {{10002, 1, 1, 0, 0}, {10006, 2, 1, 0, 0}},
         {2},
         499,
         "",
         LangMng::SWALLOW_SILVER_NOT_ENOUGH},
        {"silver exactly",
         {{10002, 1, 1, 0, 0}, {10006, 2, 1, 0, 0}},
         {2},
         500,
         "",
         "被吞噬对象将消失，且无法恢复。本次吞噬消耗银子500，是否确认？"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        heroes(c.heroes);
        markHeroes(1, c.fed);
        user->silver = c.silver;
        auto& ui = open();
        ui.onYes();
        settle();
        EXPECT_EQ(noticeText(), c.notice);
        EXPECT_EQ(question(), c.question);
        if (!c.question.empty()) {
            EXPECT_EQ(ui.silverLab()->type(), c.silver >= 500 ? MyNumTF::YELLOW : MyNumTF::RED);
        }
        EXPECT_TRUE(transport.posts.empty());
        if (asking()) answer(false);
        if (SystemAlert::isPopUp()) SystemAlert::Myself()->onClose();
    }
}

// Up to three questions; a return at any of them sends nothing.
TEST_F(Feeding, QuestionsInOrderThenTheRequest) {
    for (int refuseAt : {2, 0}) {
        SCOPED_TRACE(refuseAt);
        heroes({{10002, 1, 1, 29999, 0}, {10001, 2, 1, 0, 0}});
        markHeroes(1, {2});
        auto& ui = open();
        ui.onYes();
        settle();
        std::vector<std::string> asked;
        while (asking()) {
            asked.push_back(question());
            answer(static_cast<int>(asked.size()) != refuseAt);
        }
        const std::vector<std::string> all = {
            LangMng::fillS(LangMng::SWALLOW_CONFIRM, NumUtil::wholeText(ui.preview().costSilver)),
            LangMng::SWALLOW_HIGH_STAR, LangMng::SWALLOW_OVER_EAT};
        if (refuseAt) {
            EXPECT_EQ(asked, std::vector<std::string>(all.begin(), all.begin() + refuseAt));
            EXPECT_TRUE(transport.posts.empty());
        } else {
            EXPECT_EQ(asked, all);
            ASSERT_EQ(commands(), (std::vector<int>{14}));
            EXPECT_EQ(lastArgs(), (nlohmann::json{1, {2}}));
        }
    }
}

// Locked heroes, heroes in the line-up and souls held by a hero are not fed; six at most, in list order.
TEST_F(Feeding, FedFilterAndRequest) {
    std::vector<HeroRow> rows = {{10002, 1, 1, 0, 0}, {10006, 2, 1, 0, 0}, {10006, 3, 1, 0, 2}};
    for (int id = 4; id <= 10; ++id)
        rows.push_back({10006, id, 1, 0, 0});
    heroes(rows);
    HeroMng::getHeroById(2)->isLocked = true;
    markHeroes(1, {2, 3, 4, 5, 6, 7, 8, 9, 10});
    std::vector<int> expected;
    for (const auto& hero : HeroMng::getHerosByType(0, 0))
        if (hero->swallow == 1 && hero->id >= 4 && expected.size() < 6) expected.push_back(hero->id);
    auto& ui = open();
    EXPECT_EQ(ui.fedIds(), expected);
    feed(ui);
    EXPECT_EQ(lastArgs(), (nlohmann::json{1, expected}));
    EXPECT_EQ(ui.beswallowIds(), expected);

    souls({{30004, 11, 0, -1}, {30001, 12, 0, -1}, {30001, 13, 0, 1}, {30001, 14, 0, -1}});
    PropMng::getPropById(14)->isLocked = true;
    markSouls(11, {12, 13, 14});
    ui.setTab(SwallowUI::SOULS_TAB);
    EXPECT_EQ(ui.fedIds(), (std::vector<int>{12}));
}

// State 2 applies silver, star and experience and removes the fed items (a fed hero's souls first go
// free); 3 asks for silver; -1 clears the choice with the mismatch notice; a failed connection
// changes nothing.
TEST_F(Feeding, ReplyStates) {
    struct Case {
        const char* reply;
        bool ok;
        bool applied;
        std::string notice;
        std::string question;
        int swallowAfter;
    };
    const Case cases[] = {{OK, true, true, "", "", 2},
                          {FAILED, true, false, "", LangMng::SWALLOW_SILVER_NOT_ENOUGH, 2},
                          {"[[22,-1]]", true, false, LangMng::NET_DIFFER, "", 0},
                          {"", false, false, "", "", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        transport.posts.clear();
        heroes({{10002, 1, 1, 0, 0}, {10002, 2, 1, 0, 0}, {10006, 3, 1, 0, 0}});
        souls({{30001, 21, 0, 3}});
        markHeroes(1, {2, 3});
        user->silver = 10000;
        auto& ui = open();
        feed(ui);
        ASSERT_EQ(commands(), (std::vector<int>{14}));
        transport.answer(0, c.reply, c.ok);
        EXPECT_EQ(noticeText(), c.notice);
        if (c.ok) {
            EXPECT_EQ(question(), c.question);
        } else {
            EXPECT_EQ(Alert::Myself()->kind(), Alert::RETRY_ALERT) << "the network layer offers a retry";
        }
        auto main = HeroMng::getHeroById(1);
        EXPECT_EQ(user->silver, c.applied ? 10000 - 5500 : 10000);
        EXPECT_EQ(main->star(), c.applied ? 2 : 1);
        EXPECT_EQ(main->totalExp(), c.applied ? 500 : 0);
        EXPECT_EQ(HeroMng::getHeroById(2) == nullptr, c.applied);
        EXPECT_EQ(HeroMng::getHeroById(3) == nullptr, c.applied);
        EXPECT_EQ(PropMng::getPropById(21)->ownerId, c.applied ? PropMng::FREE : 3);
        EXPECT_EQ(main->swallow, c.swallowAfter);
        EXPECT_EQ(ui.effectRunning(), c.applied);
        if (c.question == LangMng::SWALLOW_SILVER_NOT_ENOUGH) {
            EXPECT_EQ(ui.silverLab()->type(), MyNumTF::RED);
        }
        ui.stopEffect();
        if (asking()) Alert::Myself()->answer(c.ok ? "returnBtn" : "cancleBtn");
        if (SystemAlert::isPopUp()) SystemAlert::Myself()->onClose();
        settle();
    }
}

// The effect, one tick a frame: the clips come up with the fed slots emptied, the slot fades and
// flashes, the card changes at frame 25, and the last tick gives the screen back.
TEST_F(Feeding, EffectKeyFrames) {
    heroes({{10002, 1, 1, 0, 0}, {10006, 2, 1, 0, 0}, {10006, 3, 1, 0, 0}, {10006, 4, 1, 0, 0}});
    markHeroes(1, {2, 3, 4});
    auto& ui = open();
    feed(ui);
    answerLast(OK);
    EXPECT_EQ(played("3"), 1);
    ASSERT_TRUE(ui.effectRunning());
    EXPECT_FALSE(ui.yesBtn()->enable());
    EXPECT_FALSE(ui.mainSlot()->enable);

    runTo(ui, 1); // frame 1
    ASSERT_EQ(ui.mainClips().size(), 3u);
    EXPECT_TRUE(ui.mainClips()[0]->visible());
    EXPECT_TRUE(ui.mainClips()[1]->visible());
    EXPECT_FALSE(ui.mainClips()[2]->visible());
    EXPECT_TRUE(ui.flyClips()[2]->visible());
    EXPECT_FALSE(ui.flyClips()[3]->visible());
    EXPECT_TRUE(ui.fedSlots()[0]->cell().isEmpty());
    EXPECT_DOUBLE_EQ(ui.mainSlot()->alpha(), 0.25);
    EXPECT_EQ(ui.flyClips()[0]->x(), 42);

    runTo(ui, 16); // frame 6
    EXPECT_DOUBLE_EQ(ui.mainSlot()->alpha(), 0.5);
    runTo(ui, 46); // frame 16
    EXPECT_TRUE(ui.mainSlot()->isBright());
    runTo(ui, 52); // frame 18
    EXPECT_FALSE(ui.mainSlot()->isBright());
    runTo(ui, 61); // frame 21
    EXPECT_FALSE(ui.flyClips()[0]->visible());
    runTo(ui, 73); // frame 25
    EXPECT_FALSE(ui.mainClips()[1]->visible());
    EXPECT_TRUE(ui.mainClips()[2]->visible());
    EXPECT_DOUBLE_EQ(ui.mainSlot()->alpha(), 1);
    EXPECT_EQ(played("35"), 1) << "level 1 to 2 once";

    runTo(ui, 96);
    EXPECT_TRUE(ui.effectRunning());
    runTo(ui, 97);
    EXPECT_FALSE(ui.effectRunning());
    EXPECT_TRUE(ui.yesBtn()->enable());
    EXPECT_TRUE(ui.mainSlot()->enable);
    for (const auto& clip : ui.mainClips())
        EXPECT_FALSE(clip->visible());
    EXPECT_EQ(ui.mainSlot()->cell(), GridCell::record(1));
    EXPECT_TRUE(ui.fedIds().empty());
    EXPECT_EQ(ui.levelLab()->text(), "2");
}

// A tab change, back or clearing the layers stops the effect at once and gives the screen back;
// what the reply granted is kept.
TEST_F(Feeding, StopMidEffect) {
    for (const char* how : {"tab", "back", "clearAll"}) {
        SCOPED_TRACE(how);
        transport.posts.clear();
        heroes({{10002, 1, 1, 0, 0}, {10006, 2, 1, 0, 0}});
        markHeroes(1, {2});
        auto& ui = open();
        feed(ui);
        answerLast(OK);
        frames(50);
        ASSERT_TRUE(ui.effectRunning());
        if (std::string(how) == "tab")
            ui.setTab(SwallowUI::SOULS_TAB);
        else if (std::string(how) == "back")
            ui.onReturn();
        else
            SceneMng::clearAll();
        EXPECT_FALSE(ui.effectRunning());
        EXPECT_TRUE(ui.yesBtn()->enable());
        EXPECT_TRUE(ui.mainSlot()->enable);
        EXPECT_DOUBLE_EQ(ui.mainSlot()->alpha(), 1);
        EXPECT_FALSE(ui.mainSlot()->isBright());
        for (const auto& clip : ui.flyClips())
            EXPECT_FALSE(clip->visible());
        EXPECT_EQ(HeroMng::getHeroById(1)->totalExp(), 500);
        settle();
        ui.setTab(SwallowUI::HEROES_TAB);
    }
}

// No next level: a full bar and no overlay, never a NaN width.
TEST_F(Feeding, ExpBarWithoutANextLevel) {
    for (double next : {0.0, std::nan("")}) {
        SCOPED_TRACE(next);
        souls({{30004, 11, 0, -1}, {30001, 12, 0, -1}});
        markSouls(11, {12});
        auto soul = PropMng::getPropById(11);
        soul->nextExp = next;
        auto& ui = *SwallowUI::Myself();
        ui.setTab(SwallowUI::SOULS_TAB);
        ui.reset();
        EXPECT_EQ(ui.expBar()->fraction(), 1);
        EXPECT_FALSE(ui.expOverlay()->visible());
        EXPECT_FALSE(std::isnan(ui.expOverlay()->width()));
    }
}

TEST_F(Feeding, SilverIsWrittenInDigits) {
    heroes({{10007, 1, 4, 0, 0}, {10007, 2, 4, 0, 0}});
    markHeroes(1, {2});
    user->silver = 2000000;
    auto& ui = open();
    EXPECT_EQ(ui.preview().costSilver, 100000);
    EXPECT_EQ(ui.silverLab()->text(), "100000");
    ui.onYes();
    settle();
    EXPECT_EQ(question(), "被吞噬对象将消失，且无法恢复。本次吞噬消耗银子100000，是否确认？");
}

// A told silver gain rebuilds the shown feeding screen, whose checks read the silver; a hidden one
// rebuilds when it shows.
TEST_F(Feeding, AToldSilverGainRebuildsTheShownScreen) {
    heroes({{10007, 1, 4, 0, 0}, {10007, 2, 4, 0, 0}, {10007, 3, 4, 0, 0}});
    markHeroes(1, {2});
    auto& ui = open();
    ASSERT_EQ(ui.fedIds(), std::vector<int>{2});
    markHeroes(1, {3});
    UserMng::signals().silverGained.emit();
    EXPECT_EQ(ui.fedIds().size(), 2u);
    SceneMng::clearAll();
    HeroMng::getHeroById(3)->swallow = 0;
    UserMng::signals().silverGained.emit();
    EXPECT_EQ(ui.fedIds().size(), 2u);
}

// The tutorial locks the screen as it arrives; when no overlay shows a word the lock goes, and when
// one does, the overlay releases it once its word stands.
TEST_F(Feeding, TutorialLockIsReleasedWithoutAWord) {
    functionStepAt(5);
    heroes({{10002, 1, 1, 0, 0}});
    // A main slot off the stage takes no word.
    SwallowUI::Myself()->mainSlot()->setVisible(false);
    open();
    EXPECT_FALSE(GuideUI::isPopUp());
    EXPECT_FALSE(SceneMng::isLocked());
    EXPECT_EQ(SwallowUI::Myself()->guideStep(), 1);

    SwallowUI::Myself()->onDelayClose();
    settle();
    SwallowUI::Myself()->mainSlot()->setVisible(true);
    SceneMng::addMidUI(SwallowUI::Myself());
    for (int i = 0; i < 100 && !GuideUI::isPopUp(); ++i)
        frames(1);
    EXPECT_TRUE(SceneMng::isLocked()) << "the overlay releases it";
    EXPECT_TRUE(guideOverlay::points(SwallowUI::Myself()->mainSlot().get(), 18));
    settle();
    EXPECT_FALSE(SceneMng::isLocked());
}

// A second tap during the zoom-out does nothing: the first chooser opens.
TEST_F(Feeding, DelayedCloseRunsOnce) {
    heroes({{10002, 1, 1, 0, 0}, {10006, 2, 1, 0, 0}});
    auto& ui = open();
    ui.openChooser(true);
    ui.openChooser(false);
    settle();
    ASSERT_TRUE(SwallowChooseUI::isPopUp());
    EXPECT_EQ(SwallowChooseUI::Myself()->curType(), SwallowChooseUI::MAIN);
}

// The team screen's feed button, the chooser's way back, and the other kind's marks kept by a tab change.
TEST_F(Feeding, TeamButtonAndChooserRoad) {
    heroes({{10002, 1, 1, 0, 0}, {10006, 2, 1, 0, 0}});
    SceneMng::addMidUI(GroupUI::Myself());
    settle();
    tapBtn(GroupUI::Myself()->get<MyBtn>("swallowBtn"));
    settle();
    ASSERT_TRUE(SwallowUI::isPopUp());
    tapNode(*SwallowUI::Myself()->mainSlot());
    settle();
    ASSERT_TRUE(SwallowChooseUI::isPopUp());
    SwallowChooseUI::Myself()->toggle(HeroMng::getHeroById(1));
    SwallowChooseUI::Myself()->onYes();
    settle();
    ASSERT_TRUE(SwallowUI::isPopUp());
    EXPECT_EQ(SwallowUI::Myself()->mainSlot()->cell(), GridCell::record(1));
    SwallowUI::Myself()->setTab(SwallowUI::SOULS_TAB);
    SwallowUI::Myself()->setTab(SwallowUI::HEROES_TAB);
    EXPECT_EQ(SwallowUI::Myself()->swallowObj(), HeroMng::getHeroById(1));
    tapBtn(SwallowUI::Myself()->backBtn());
    settle();
    EXPECT_TRUE(GroupUI::isPopUp());
}
