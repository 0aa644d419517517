#include "FeedFixture.h"

#include "game/GuideOverlay.h"

#include "game/common/components/MyFrameClip.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/manager/LangMng.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/inlay/BeInlayedRender.h"
#include "game/modules/inlay/InlayChooseUI.h"
#include "game/modules/inlay/InlayRender.h"
#include "game/modules/inlay/InlayUI.h"

// The inlaying screen ("XiangQ.ui") and its chooser. Hero 10003 has three holes, 10007 five.
class Inlaying : public FeedTest {
protected:
    InlayUI& open(bool mode = true) {
        auto& ui = *InlayUI::Myself();
        ui.setIsInlay(mode);
        if (InlayUI::isPopUp())
            ui.show(mode);
        else
            SceneMng::addMidUI(InlayUI::Myself());
        settle();
        EXPECT_TRUE(InlayUI::isPopUp());
        return ui;
    }
    std::vector<GridCell> holes(const InlayUI& ui) const {
        std::vector<GridCell> out;
        for (const auto& slot : ui.holeSlots())
            out.push_back(slot->cell());
        return out;
    }
    void target(int id) { HeroMng::getHeroById(id)->isInlayed = 1; }
    void runEffect(const InlayUI& ui) {
        for (int i = 0; i < 60 && ui.effectRunning(); ++i)
            frames(1);
    }
};

TEST_F(Inlaying, NoTargetLocksEveryHole) {
    heroes({{10003, 1, 1, 0, 0}});
    auto& ui = open();
    for (const auto& slot : ui.holeSlots()) {
        EXPECT_TRUE(slot->locked());
        EXPECT_FALSE(slot->enable);
    }
    EXPECT_FALSE(ui.baseRows().rowShown(0));
    ui.onYes();
    settle();
    EXPECT_EQ(noticeText(), LangMng::INLAY_ILLEGAL);
    EXPECT_TRUE(transport.posts.empty());
}

// Souls first, then open holes up to the hole count, then locked holes; a sixth soul from the server
// is logged and left out, never written past the fifth slot.
TEST_F(Inlaying, HoleSlots) {
    struct Case {
        int config;
        std::vector<std::array<int, 4>> souls;
        std::vector<GridCell> slots;
        std::size_t pending;
    };
    const GridCell hole = {}, locked = GridCell::unlock();
    const Case cases[] = {
        {10003, {{30001, 11, 0, 1}}, {GridCell::record(11), hole, hole, locked, locked}, 1},
        {10003, {}, {hole, hole, hole, locked, locked}, 0},
        {10007,
         {{30001, 11, 0, 1},
          {30001, 12, 0, 1},
          {30001, 13, 0, 1},
          {30001, 14, 0, 1},
          {30001, 15, 0, 1},
          {30001, 16, 0, 1}},
         {GridCell::record(11), GridCell::record(12), GridCell::record(13), GridCell::record(14),
          GridCell::record(15)},
         5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.config);
        heroes({{c.config, 1, 1, 0, 0}});
        souls(c.souls);
        target(1);
        auto& ui = open();
        EXPECT_EQ(holes(ui), c.slots);
        EXPECT_EQ(ui.beInlays().size(), c.pending);
        EXPECT_EQ(ui.targetSlot()->cell(), GridCell::record(1));
    }
}

// The five rows show the hero's own value and the souls' sum; special rows only where the sum is
// above 0, written as the soul writes them.
TEST_F(Inlaying, AttributePanel) {
    heroes({{10003, 1, 1, 0, 0}});
    souls({{30001, 11, 0, 1}, {30006, 12, 0, 1}});
    target(1);
    auto& ui = open();
    const auto hero = HeroMng::getHeroById(1);
    const auto a = PropMng::getPropById(11)->attris(), b = PropMng::getPropById(12)->attris();
    EXPECT_EQ(ui.baseRows().rows[0].value->text(), std::to_string(hero->strength));
    EXPECT_EQ(ui.baseRows().rows[0].gain->text(), NumUtil::wholeText(a[0] + b[0]));
    EXPECT_FALSE(ui.baseRows().rows[1].gain->visible()) << "no intelligence from these souls";
    std::size_t specials = 0;
    for (std::size_t i = 5; i < 12; ++i)
        specials += a[i] + b[i] > 0 ? 1 : 0;
    for (std::size_t row = 0; row < 7; ++row)
        EXPECT_EQ(ui.specialRows().rowShown(row), row < specials) << row;
}

// Yes: the set unchanged in any order is refused; otherwise command 20 with the whole new set.
TEST_F(Inlaying, ChecksAndRequest) {
    struct Case {
        const char* name;
        std::vector<int> pending;
        std::string notice;
    };
    const Case cases[] = {
        {"same set, other order", {12, 11}, LangMng::INLAY_CHANGE},
        {"same set", {11, 12}, LangMng::INLAY_CHANGE},
        {"one taken out", {12}, ""},
        {"all taken out", {}, ""},
        {"one added", {11, 12, 13}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        transport.posts.clear();
        heroes({{10003, 1, 1, 0, 0}});
        souls({{30001, 11, 0, 1}, {30001, 12, 0, 1}, {30001, 13, 0, -1}});
        target(1);
        for (const auto& soul : PropMng::getPropsByType(Prop::SOUL, 0, 0))
            soul->isInlayed = 0;
        for (int id : c.pending)
            PropMng::getPropById(id)->isInlayed = 1;
        auto& ui = open(false);
        ui.onYes();
        settle();
        EXPECT_EQ(noticeText(), c.notice);
        if (c.notice.empty()) {
            ASSERT_EQ(commands(), (std::vector<int>{20}));
            std::vector<int> sent = ui.beInlays();
            EXPECT_EQ(lastArgs(), (nlohmann::json{1, sent}));
        } else {
            EXPECT_TRUE(transport.posts.empty());
            SystemAlert::Myself()->onClose();
        }
        if (!transport.posts.empty()) answerLast(FAILED);
        if (SystemAlert::isPopUp()) SystemAlert::Myself()->onClose();
    }
    EXPECT_EQ(HeroMng::getHeroById(1)->props().size(), 2u) << "state 3 changes nothing";
}

// Success: the old souls go free, the new ones belong to the hero in slot order; the effect shakes the
// card and its clips and ends at rest with sound 48, the controls back and the holes rebuilt.
TEST_F(Inlaying, SuccessOrderAndEffect) {
    heroes({{10007, 1, 1, 0, 0}});
    souls({{30001, 11, 0, 1}, {30001, 12, 0, -1}, {30001, 13, 0, -1}});
    target(1);
    PropMng::getPropById(11)->isInlayed = 0;
    PropMng::getPropById(13)->isInlayed = 1;
    PropMng::getPropById(12)->isInlayed = 1;
    auto& ui = open(false);
    const std::vector<int> order = ui.beInlays();
    ASSERT_EQ(order.size(), 2u);
    ui.onYes();
    answerLast(OK);
    const auto hero = HeroMng::getHeroById(1);
    EXPECT_EQ(ids(hero->props()), order);
    EXPECT_EQ(PropMng::getPropById(11)->ownerId, PropMng::FREE);
    for (int id : order)
        EXPECT_EQ(PropMng::getPropById(id)->ownerId, 1);

    ASSERT_TRUE(ui.effectRunning());
    EXPECT_FALSE(ui.yesBtn()->enable());
    EXPECT_FALSE(ui.targetSlot()->enable);
    ASSERT_EQ(ui.clips().size(), 5u) << "one clip a hole of the card";
    EXPECT_DOUBLE_EQ(ui.targetSlot()->y(), InlayUI::TARGET_Y + 4) << "the first tick comes at once";
    EXPECT_DOUBLE_EQ(ui.clips()[0]->x(), InlayUI::TARGET_X + 211.5);
    EXPECT_DOUBLE_EQ(ui.clips()[0]->y(), InlayUI::TARGET_Y + (387 - 44) * 0.9 + 4);
    runEffect(ui);
    EXPECT_FALSE(ui.effectRunning());
    EXPECT_DOUBLE_EQ(ui.targetSlot()->y(), InlayUI::TARGET_Y);
    EXPECT_EQ(played("48"), 1);
    EXPECT_TRUE(ui.yesBtn()->enable());
    EXPECT_TRUE(ui.targetSlot()->enable);
    for (const auto& clip : ui.clips())
        EXPECT_FALSE(clip->visible());
    EXPECT_EQ(ui.beInlays(), order);
    EXPECT_TRUE(ui.isInlay());
}

// Leaving mid-shake puts the card back where it began.
TEST_F(Inlaying, LeavingMidEffectEndsAtRest) {
    heroes({{10003, 1, 1, 0, 0}});
    souls({{30001, 11, 0, -1}});
    target(1);
    PropMng::getPropById(11)->isInlayed = 1;
    auto& ui = open(false);
    ui.onYes();
    answerLast(OK);
    ASSERT_TRUE(ui.effectRunning());
    SceneMng::clearAll();
    EXPECT_FALSE(ui.effectRunning());
    EXPECT_DOUBLE_EQ(ui.targetSlot()->y(), InlayUI::TARGET_Y);
    EXPECT_TRUE(ui.yesBtn()->enable());
}

// Soul mode lists the target's souls in front (reversed), then the free souls; the limit is the hole
// count; yes keeps the pending souls, the hero chooser rebuilds from the target's souls.
TEST_F(Inlaying, SoulChooser) {
    heroes({{10003, 1, 1, 0, 0}, {10003, 2, 1, 0, 0}});
    souls({{30001, 11, 0, 1}, {30001, 12, 0, 1}, {30001, 13, 0, -1}, {30001, 14, 0, -1}, {30001, 15, 0, 2}});
    target(1);
    open();
    auto& ui = *InlayUI::Myself();
    ui.openChooser(false);
    settle();
    ASSERT_TRUE(InlayChooseUI::isPopUp());
    auto& chooser = *InlayChooseUI::Myself();
    std::vector<int> listed;
    for (const auto& item : chooser.items())
        listed.push_back(item->id);
    const auto own = ids(HeroMng::getHeroById(1)->props());
    ASSERT_EQ(listed.size(), 4u) << "the soul of hero 2 is not listed";
    EXPECT_EQ(listed[0], own[1]);
    EXPECT_EQ(listed[1], own[0]);
    EXPECT_EQ(chooser.curChooseNum(), 2);
    EXPECT_EQ(chooser.maxNum(), 3);
    chooser.toggle(PropMng::getPropById(13));
    chooser.toggle(PropMng::getPropById(14));
    EXPECT_EQ(noticeText(), LangMng::LIMIT_MAX);
    EXPECT_EQ(chooser.curChooseNum(), 3);
    SystemAlert::Myself()->onClose();
    chooser.onYes();
    settle();
    ASSERT_TRUE(InlayUI::isPopUp());
    EXPECT_FALSE(ui.isInlay());
    EXPECT_EQ(ui.beInlays().size(), 3u);

    // Back out of the hero chooser: the pending souls go, the holes show the target's souls again.
    ui.openChooser(true);
    settle();
    ASSERT_TRUE(InlayChooseUI::isPopUp());
    EXPECT_TRUE(chooser.heroMode());
    chooser.toggle(HeroMng::getHeroById(2));
    EXPECT_EQ(chooser.curChooseNum(), 1) << "the new target replaces the old";
    EXPECT_EQ(BaseChooseUI::otherOf(*HeroMng::getHeroById(1)), 0);
    chooser.onBack();
    settle();
    ASSERT_TRUE(InlayUI::isPopUp());
    EXPECT_TRUE(ui.isInlay());
    EXPECT_EQ(ui.target(), HeroMng::getHeroById(1));
    EXPECT_EQ(ui.beInlays(), own);
}

// With the inlay step due the screens lock; a chooser without a cell to point at unlocks at once.
TEST_F(Inlaying, TutorialLockReleasedOnAnEmptyList) {
    functionStepAt(6);
    heroes({{10002, 1, 1, 0, 0}});
    souls({{30001, 11, 0, -1}});
    HeroMng::getHeroById(1)->holes = 0;
    auto& ui = open();
    EXPECT_EQ(guideOverlay::word(), 24);
    EXPECT_EQ(ui.guideStep(), 1);
    EXPECT_FALSE(SceneMng::isLocked());
    ui.openChooser(true);
    settle();
    ASSERT_TRUE(InlayChooseUI::isPopUp());
    EXPECT_TRUE(InlayChooseUI::Myself()->items().empty());
    EXPECT_FALSE(SceneMng::isLocked());
    EXPECT_FALSE(GuideUI::isPopUp());
}

TEST_F(Inlaying, TeamButtonOpensIt) {
    heroes({{10003, 1, 1, 0, 0}});
    SceneMng::addMidUI(GroupUI::Myself());
    settle();
    tapBtn(GroupUI::Myself()->get<MyBtn>("inlayBtn"));
    settle();
    ASSERT_TRUE(InlayUI::isPopUp());
    tapBtn(InlayUI::Myself()->backBtn());
    settle();
    EXPECT_TRUE(GroupUI::isPopUp());
}
