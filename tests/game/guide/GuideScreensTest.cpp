/*
 * Opens the game's own screens in a prepared state and checks that the tutorial's overlay lies on
 * the right control with the right word. Level, stored progress and items are set first, then the
 * screen is shown and settled, since the hint is chosen from that state; points then compares the
 * overlay with a control. Tests also watch the scene lock, because a hint that holds the screen
 * without a target or after a failed request would leave the player stuck. The last test goes
 * furthest: it taps through the steps that end in a request and answers it.
 */
#include "GuideFixture.h"

#include "game/GuideOverlay.h"

#include "engine/display/Image.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyList.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/awards/GetAwardsUI.h"
#include "game/modules/awards/GetAwardsUIRender.h"
#include "game/modules/copy/CopyChooseUI.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/copy/CopyIntoUIRender.h"
#include "game/modules/copy/CopyUI.h"
#include "game/modules/equip/EquipChooseUI.h"
#include "game/modules/equip/EquipRender.h"
#include "game/modules/equip/EquipUI.h"
#include "game/modules/group/GroupChooseUI.h"
#include "game/modules/guide/GuideUI.h"
#include "game/modules/inlay/InlayUI.h"
#include "game/modules/pocket/PocketUI.h"
#include "game/modules/swallow/SwallowChooseUI.h"
#include "game/modules/swallow/SwallowUI.h"
#include "game/modules/tips/HeroTips.h"
#include "game/modules/world/WorldUI.h"

#include <gtest/gtest.h>

namespace {

// The screens that ask for the tutorial, with the tutorial connected: where the overlay points.
class GuideScreens : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        WorldUI::connect();
        GuideMng::connect();
    }
    static bool points(const engine::DisplayObject* at, int word) { return guideOverlay::points(at, word); }
    void showHub() {
        WorldUI::Myself()->onShow();
        settle();
    }
    // The chooser of the role leaves from `page`, which it remembers for its next opening.
    void rememberPage(SwallowChooseUI& chooser, bool mainCard, int page) {
        // The chooser is shown in the role given by mainCard, moved by setting its jump control
        // instead of by taps, and then closed. The scene is cleared on both sides so that the next
        // show starts from nothing.
        SceneMng::clearAll();
        chooser.show(SwallowChooseUI::HEROES_TAB, mainCard);
        settle();
        chooser.jump()->reset(page, chooser.maxPage());
        chooser.onDelayClose({});
        settle();
        SceneMng::clearAll();
    }
    void lineUp(int count) {
        for (int i = 0; i < count; ++i)
            addHero(OTHER_HERO, i + 1);
    }
};

TEST_F(GuideScreens, TeamScreenPointsAtTheDueStep) {
    lineUp(5);
    level(4);
    // Progress 3, level 4 and a claimable award together make the award step due; word 12 belongs
    // to the way there from the team screen.
    ShareMng::setGeneral(GuideMng::GUIDE_KEY, 3);
    addAward(GuideMng::NEW_PLAYER_AWARD);
    showHub();
    ASSERT_TRUE(GroupUI::isPopUp()) << "the hub shows the team screen";
    EXPECT_TRUE(points(GroupUI::Myself()->get<MyBtn>("getBtn").get(), 12));
    EXPECT_FALSE(SceneMng::isLocked());
    // A hub button closes the overlay before it acts.
    ScreenLinks::tell(ScreenLinks::get().closeGuide);
    EXPECT_FALSE(GuideUI::isPopUp());
}

TEST_F(GuideScreens, GiftBoxStepPointsAtTheHubsBag) {
    lineUp(5);
    level(4);
    ShareMng::setGeneral(GuideMng::GUIDE_KEY, 4);
    addBoxes(GuideMng::NEW_PLAYER_BOX, 1);
    showHub();
    EXPECT_TRUE(points(WorldUI::Myself()->get<MyBtn>("pocketBtn").get(), 14));
    EXPECT_FALSE(SceneMng::isLocked());
}

TEST_F(GuideScreens, FirstFightPointsAtTheDungeonButtonAfterEverySwitch) {
    lineUp(1);
    level(1);
    showHub();
    ASSERT_TRUE(GroupUI::isPopUp());
    EXPECT_TRUE(points(WorldUI::Myself()->getBtnByType(0).get(), 0));
    // The dungeon chooser: no hub hint, the first dungeon instead.
    scenes({{50001, 11}});
    SceneMng::addMidUI(CopyUI::Myself());
    settle();
    ASSERT_TRUE(CopyUI::isPopUp());
    EXPECT_TRUE(points(CopyUI::Myself()->list()->listRenders().front().get(), 1));
    EXPECT_FALSE(SceneMng::isLocked());
}

TEST_F(GuideScreens, SecondFightPointsAtTheHubAgain) {
    lineUp(5);
    level(2);
    ShareMng::setGeneral(GuideMng::GUIDE_KEY, 2);
    showHub();
    // Level 2 with progress 2 answers 1 in the dungeon check, and the hub's button gets word 8
    // where the first fight had word 0.
    EXPECT_TRUE(points(WorldUI::Myself()->getBtnByType(0).get(), 8));
}

TEST_F(GuideScreens, HeroTipsClosingSplitsTheHintOverTwoSlots) {
    lineUp(4);
    level(2);
    ShareMng::setGeneral(GuideMng::GUIDE_KEY, 2);
    scenes({{50001, 11}});
    auto scene = ItemMng::getItemByBId<Scene>(50001, false);
    CopyIntoUI::Myself()->onShow();
    CopyIntoUI::Myself()->show(scene);
    settle();
    const auto ui = CopyIntoUI::Myself();
    // Renders count from 0 and slots from 1, so index 2 is slot 3 and index 5 below is slot 6.
    EXPECT_TRUE(points(ui->getRenders(2).get(), 44));
    HeroTips::Myself()->show(HeroMng::getOutHeros().front());
    settle();
    HeroTips::Myself()->onClose();
    ASSERT_TRUE(GuideUI::isPopUp());
    const auto hole = GuideUI::Myself()->hole();
    const auto& root = SceneMng::index();
    // Both rectangles are measured against the root, so that their union can be compared with the
    // overlay's hole. Slots 1 to 4 are filled, so the second slot of the hint is empty.
    EXPECT_EQ(hole,
              ui->getRenders(2)->getBounds(root.get()).united(ui->getRenders(5)->getBounds(root.get())));
    EXPECT_FALSE(GuideUI::Myself()->ring()->visible());
    // Another level: the tips close without a hint.
    GuideUI::closeGuide();
    // The overlay was closed by hand just before, so the false answer at the end speaks of this
    // second closing alone.
    level(3);
    HeroTips::Myself()->show(HeroMng::getOutHeros().front());
    settle();
    HeroTips::Myself()->onClose();
    EXPECT_FALSE(GuideUI::isPopUp());
}

TEST_F(GuideScreens, ADueHintWithoutItsTargetLeavesNoLock) {
    // The scene chooser's second scene is due but the dungeon has only one.
    level(2);
    ShareMng::setGeneral(GuideMng::GUIDE_KEY, 2);
    scenes({{50001, 11}});
    CopyChooseUI::Myself()->show({ItemMng::getItemByBId<Scene>(50001, false)});
    settle();
    EXPECT_FALSE(GuideUI::isPopUp());
    // The lock is asked about separately, as a missing overlay alone does not show that the screen
    // takes touches.
    EXPECT_FALSE(SceneMng::isLocked());
}

// The star-up tutorial's choosers: the main card opens on page 1 with word 36 on the deployed
// one-star Taverel, the fed cards on the page of the idle one with word 37 on it. Cards of quality 1
// stand before Taverel in the feed order, so `before` of them push it to a later page.
TEST_F(GuideScreens, StarUpChoosersOpenOnTheTaverelPage) {
    struct Case {
        int before;
        int fedPage;
    };
    // A page holds eight cells, so the fed page is before / 8 + 1 in whole numbers: 7 cards leave
    // Taverel in the eighth cell of page 1, 8 push it to page 2, and 17 put it on page 3.
    const Case cases[] = {{0, 1}, {7, 1}, {8, 2}, {17, 3}};
    for (const Case& c : cases) {
        HeroMng::setAllHeros(nlohmann::json::array({nlohmann::json::array()}));
        level(10);
        user->silver = GuideMng::STAR_SILVER;
        auto main = addHero(TAVEREL, 1, 1, 2);
        auto fed = addHero(TAVEREL, 0, 1, 3);
        for (int i = 0; i < c.before; ++i)
            addHero(OTHER_HERO, 0);
        ASSERT_TRUE(GuideMng::checkStarGuide());
        for (const bool mainCard : {true, false}) {
            auto& chooser = *SwallowChooseUI::Myself();
            // A page remembered from before is overwritten.
            rememberPage(chooser, mainCard, 2);
            // The chooser was left on page 2, so opening on page 1 or 3 shows that the tutorial's
            // page wins over the remembered one.
            chooser.show(SwallowChooseUI::HEROES_TAB, mainCard);
            settle();
            EXPECT_EQ(chooser.curPage(), mainCard ? 1 : c.fedPage) << c.before << " " << mainCard;
            const auto& want = mainCard ? main : fed;
            std::shared_ptr<MyBaseListRender> at;
            // The cell is found by the hero object it holds, and hidden cells are passed over; the
            // assertion below stops the test before a null cell is compared.
            for (const auto& cell : chooser.list()->listRenders())
                if (cell->visible() && MyBaseListRender::itemOf(cell->data()) == want) at = cell;
            ASSERT_TRUE(at) << c.before << " " << mainCard;
            EXPECT_TRUE(points(at.get(), mainCard ? 36 : 37)) << c.before << " " << mainCard;
            EXPECT_FALSE(SceneMng::isLocked());
        }
    }
}

// Without the star-up due the choosers keep their pages and show no word.
TEST_F(GuideScreens, StarUpChoosersWithoutTheTutorialKeepTheirPages) {
    level(10);
    // One silver short is enough to switch the star-up off while both cards still fit.
    user->silver = GuideMng::STAR_SILVER - 1;
    addHero(TAVEREL, 1, 1, 2);
    addHero(TAVEREL, 0, 1, 3);
    for (int i = 0; i < 20; ++i)
        addHero(OTHER_HERO, 0);
    ASSERT_FALSE(GuideMng::checkStarGuide());
    auto& chooser = *SwallowChooseUI::Myself();
    rememberPage(chooser, false, 2);
    chooser.show(SwallowChooseUI::HEROES_TAB, false);
    settle();
    // Twenty cards stand before Taverel, so the tutorial would have opened page 20 / 8 + 1 = 3;
    // page 2 is the remembered one.
    EXPECT_EQ(chooser.curPage(), 2);
    EXPECT_FALSE(GuideUI::isPopUp());
    EXPECT_FALSE(SceneMng::isLocked());
}

// Level 2 leads through slot 3's hero tips: with slot 3 empty no word holds the formation, which
// takes touches and the back key.
TEST_F(GuideScreens, FormationWithoutAHeroInSlotThreeIsNotHeld) {
    struct Case {
        std::vector<int> slots;
        bool hint;
    };
    // The second row has four heroes like the first but leaves slot 3 empty, so it is the slot and
    // not the number of heroes that decides.
    const Case cases[] = {{{1, 2, 3, 4}, true}, {{1, 2, 4, 6}, false}, {{1}, false}};
    scenes({{50001, 11}});
    for (const Case& c : cases) {
        HeroMng::setAllHeros(nlohmann::json::array({nlohmann::json::array()}));
        for (int slot : c.slots)
            addHero(OTHER_HERO, slot);
        level(2);
        ShareMng::setGeneral(GuideMng::GUIDE_KEY, 2);
        SceneMng::clearAll();
        CopyIntoUI::Myself()->show(ItemMng::getItemByBId<Scene>(50001, false));
        SceneMng::addMidUI(CopyIntoUI::Myself());
        settle();
        const auto ui = CopyIntoUI::Myself();
        EXPECT_EQ(points(ui->getRenders(2).get(), 44), c.hint) << c.slots.size();
        EXPECT_FALSE(SceneMng::isLocked());
        if (c.hint) continue;
        EXPECT_EQ(SceneMng::returnUI(), 1);
        settle();
        EXPECT_TRUE(CopyChooseUI::isPopUp()) << c.slots.size();
    }
}

// The steps that end in a request (line-up, awards, gift box, feeding, inlaying, equipping): when it
// does not succeed, the overlay lets go and the player can leave (the back key, or the picker's back
// button); success points at the back button.
TEST_F(GuideScreens, AStepWhoseRequestFailsLetsGo) {
    enum Step { LINE_UP, AWARDS, BOX, FEED, INLAY, EQUIP };
    struct Case {
        Step step;
        const char* reply;
    };
    // Six steps with four replies each, less the one pair left out, make 23 cases. Replies are C
    // strings, so they are turned into std::string to compare their text and not their addresses.
    std::vector<Case> cases;
    for (Step step : {LINE_UP, AWARDS, BOX, FEED, INLAY, EQUIP})
        for (const char* reply : {FAILED, "[]", "[[22,7]]", OK})
            // An illegal line-up goes back to the team screen, whose hint can still finish the step.
            if (step != LINE_UP || std::string(reply) != "[[22,7]]") cases.push_back({step, reply});
    PocketUI::connect();
    EquipUI::connect();
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.step) + " " + c.reply;
        const bool done = std::string(c.reply) == OK;
        // The cases share one fixture, so screens, heroes, props and boxes are emptied before
        // each; a leftover idle hero or box could make another step due.
        SceneMng::clearAll();
        HeroMng::setAllHeros(nlohmann::json::array({nlohmann::json::array()}));
        PropMng::setMyProps(nlohmann::json::array({nlohmann::json::array()}));
        BoxMng::setMyBoxes(nlohmann::json::array({nlohmann::json::array()}));
        std::shared_ptr<MyBtn> back;
        int doneWord = 4;
        if (c.step == LINE_UP) {
            ShareMng::setGeneral(GuideMng::GUIDE_KEY, 0);
            lineUp(4);
            // Four deployed heroes make the line-up due, and the idle one is there to be picked as
            // the fifth.
            addHero(OTHER_HERO, 0);
            level(2);
            SceneMng::addMidUI(GroupUI::Myself());
            settle();
            GroupUI::Myself()->adjustOutHeros();
            settle();
            auto& picker = *GroupChooseUI::Myself();
            const auto cell = picker.list()->listRenders().at(4);
            EXPECT_TRUE(points(cell.get(), 6)) << name;
            tapNode(*cell);
            frames(2);
            // The hint follows the player: word 6 on the card until it is tapped, then word 7 on
            // the confirm button.
            EXPECT_TRUE(points(picker.getYesBtn().get(), 7)) << name;
            tapBtn(picker.getYesBtn());
            back = picker.backBtn();
        } else if (c.step == AWARDS) {
            ShareMng::setGeneral(GuideMng::GUIDE_KEY, 3);
            lineUp(5);
            level(4);
            addAward(GuideMng::NEW_PLAYER_AWARD);
            SceneMng::addMidUI(GetAwardsUI::Myself());
            settle();
            const auto claim = GetAwardsUI::Myself()->cards().front()->getBtn();
            EXPECT_TRUE(points(claim.get(), 13)) << name;
            tapBtn(claim);
            back = GetAwardsUI::Myself()->getBtnByType();
        } else if (c.step == FEED || c.step == INLAY) {
            const bool feed = c.step == FEED;
            ShareMng::setGeneral(GuideMng::GUIDE_KEY, feed ? 5 : 6);
            lineUp(5);
            level(4);
            auto idle = addHero(OTHER_HERO, 0, 1, 1);
            std::shared_ptr<MyBtn> yes;
            if (feed) {
                // Marking the two heroes by hand before the screen opens spares the test the
                // choosers, so the hint lands at once on the confirm button.
                HeroMng::getOutHeros().front()->swallow = 2;
                idle->swallow = 1;
                SceneMng::addMidUI(SwallowUI::Myself());
                settle();
                yes = SwallowUI::Myself()->get<MyBtn>("yesBtn");
                back = SwallowUI::Myself()->get<MyBtn>("backBtn");
            } else {
                idle->isInlayed = 1;
                addProp(SOUL, PropMng::FREE)->isInlayed = 1;
                InlayUI::Myself()->setIsInlay(false);
                SceneMng::addMidUI(InlayUI::Myself());
                settle();
                yes = InlayUI::Myself()->get<MyBtn>("yesBtn");
                back = InlayUI::Myself()->get<MyBtn>("backBtn");
            }
            EXPECT_TRUE(points(yes.get(), feed ? 22 : 28)) << name;
            tapBtn(yes);
            settle();
            // The feeding's questions.
            while (Alert::isPopUp()) {
                // Confirming may lead through more than one question, so each is answered with yes
                // until none is left.
                Alert::Myself()->answer("yesBtn");
                settle();
            }
        } else if (c.step == EQUIP) {
            ShareMng::setGeneral(GuideMng::GUIDE_KEY, 7);
            lineUp(5);
            level(4);
            auto piece = addProp(EQUIPMENT, PropMng::FREE);
            SceneMng::addMidUI(EquipUI::Myself());
            settle();
            EXPECT_TRUE(points(EquipUI::Myself()->slots()[0].get(), 30)) << name;
            EquipUI::Myself()->openChooser();
            settle();
            EquipChooseUI::Myself()->toggle(piece);
            tapBtn(EquipChooseUI::Myself()->getYesBtn());
            settle();
            // The hint has moved on from the slot with word 30: once a piece is chosen it is the
            // confirm button's turn.
            const auto& confirm = EquipUI::Myself()->confirmBtn();
            EXPECT_TRUE(points(confirm.get(), 32)) << name;
            tapBtn(confirm);
            back = EquipUI::Myself()->backBtn();
            doneWord = 33;
        } else {
            ShareMng::setGeneral(GuideMng::GUIDE_KEY, 4);
            lineUp(5);
            level(4);
            addBoxes(GuideMng::NEW_PLAYER_BOX, 1);
            SceneMng::addMidUI(PocketUI::Myself());
            settle();
            const auto cell = PocketUI::Myself()->list()->listRenders().front();
            EXPECT_TRUE(points(cell.get(), 15)) << name;
            tapNode(*cell);
            frames(2);
            // Tapping the box's cell brings up the button that uses it, so the hint is checked in
            // two stages, 15 and then 16.
            const auto use = PocketUI::Myself()->getBtnByType(0);
            EXPECT_TRUE(points(use.get(), 16)) << name;
            tapBtn(use);
            back = PocketUI::Myself()->getBtnByType(1);
        }
        ASSERT_FALSE(transport.posts.empty()) << name;
        answerLast(c.reply);
        if (done) {
            // A full line-up of five moves the progress from 0 to 2, which is checked instead of a
            // word.
            if (c.step == LINE_UP)
                EXPECT_EQ(GuideMng::guideStep(), 2) << name;
            else
                EXPECT_TRUE(points(back.get(), doneWord)) << name;
            settle();
            continue;
        }
        settle();
        EXPECT_FALSE(GuideUI::isPopUp()) << name;
        // A notice left open would stand between the player and the way out, so it is closed
        // before that way is tried.
        if (SystemAlert::isPopUp()) SystemAlert::Myself()->onClose();
        // The feeding's silver prompt after a refusal.
        if (Alert::isPopUp()) Alert::Myself()->answer("returnBtn");
        settle();
        if (c.step == LINE_UP) {
            // The picker leaves the back key to the quit question; its back button leads out.
            tapBtn(back);
        } else {
            EXPECT_EQ(SceneMng::returnUI(), 1) << name;
        }
        settle();
        // Whatever the step and the failure, the way out ends on the team screen.
        EXPECT_TRUE(GroupUI::isPopUp()) << name;
    }
}

} // namespace
