/*
 * Checks the controls around a paged screen: a tab row, a pager with two arrows and a label, and
 * number badges. Taps go through a touch processor to real buttons, whose triggers the tab row or
 * the pager turns into a selection or a page. The tab row reports by event, the pager by a
 * callback that gets the new page. A recording sound backend shows whether a turn made its own
 * sound or left it to the button.
 */
#include "engine/core/Verify.h"
#include "engine/display/Image.h"
#include "engine/display/TouchProcessor.h"
#include "game/EffectLog.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyTab.h"
#include "game/common/components/NumerAlertShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/events/MyUIEvent.h"
#include "game/components/ComponentsFixture.h"
#include "game/manager/MusicMng.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

// Buttons of "btn_ok" (220 x 80) on a stage with touches; tab i's corner at (100 + 240 i, 100).
class Controls : public Components {
protected:
    void SetUp() override {
        Components::SetUp();
        // From here on sounds land in the log, where the tests count them.
        MusicMng::setBackend(sounds);
        frames.stage().addChild(root);
    }
    std::shared_ptr<MyBtn> button(double x, double y) {
        return MyBtn::getMyBtn(AssetMng::getPicture("btn_ok"), root.get(), x, y);
    }
    void tap(const MyBtn& btn) {
        // The position is read at the moment of the tap, because selecting a tab moves its button.
        const double x = btn.x(), y = btn.y();
        touches.pointerDown(x, y);
        touches.pointerUp(x, y);
    }
    std::shared_ptr<EffectLog> sounds = std::make_shared<EffectLog>();
    engine::TouchProcessor touches{frames.stage()};
};

class Tabs : public Controls {
protected:
    void SetUp() override {
        Controls::SetUp();
        for (int i = 0; i < 3; ++i)
            buttons.push_back(button(100 + 240 * i, 100));
        tab = std::make_unique<MyTab>(buttons);
        token = tab->addEventListener(MyUIEvent::SELECTED, [this](engine::Event& e) {
            selected.push_back(std::any_cast<int>(e.data()));
        });
        // Counts triggers that travel up as far as the root. A tab tap is expected to add none.
        rootToken = root->addEventListener(MyUIEvent::TRIGGERED, [this](engine::Event&) { ++reachedRoot; });
    }
    std::vector<std::shared_ptr<MyBtn>> buttons;
    std::unique_ptr<MyTab> tab;
    engine::Token token, rootToken;
    std::vector<int> selected;
    int reachedRoot = 0;
};

TEST_F(Tabs, TheSelectedTabIsDownRaisedAndUntouchable) {
    EXPECT_EQ(buttons[0]->state(), MyBtn::SELECTED);
    EXPECT_FALSE(buttons[0]->touchable());
    // The selected tab sits 10 px higher, at 90, and drops back to 100 when another one takes its
    // place.
    EXPECT_DOUBLE_EQ(buttons[0]->cornerY(), 90);
    tap(*buttons[2]);
    EXPECT_EQ(selected, (std::vector<int>{2}));
    EXPECT_EQ(tab->selectedIndex(), 2);
    EXPECT_EQ(buttons[0]->state(), MyBtn::UP);
    EXPECT_TRUE(buttons[0]->touchable());
    EXPECT_DOUBLE_EQ(buttons[0]->cornerY(), 100);
    EXPECT_DOUBLE_EQ(buttons[2]->cornerY(), 90);
    EXPECT_EQ(reachedRoot, 0) << "a tab's tap stops at the tab";
    tap(*buttons[2]); // untouchable now
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(Tabs, WritingTheIndexDispatchesOnlyOnAChange) {
    // Tab 0 is selected from the start, so writing 0 again is no change and sends nothing.
    tab->setSelectedIndex(0);
    EXPECT_TRUE(selected.empty());
    tab->setSelectedIndex(1);
    EXPECT_EQ(selected, (std::vector<int>{1}));
    std::vector<std::string> failures;
    auto caught = engine::catchVerifyFailures([&](const std::string& m) { failures.push_back(m); });
    // An index outside 0 to 2 is reported as a failed check, and the selection and the button
    // states stay as they were.
    tab->setSelectedIndex(3);
    tab->setSelectedIndex(-1);
    EXPECT_EQ(failures, (std::vector<std::string>{"MyTab: no tab 3", "MyTab: no tab -1"}));
    EXPECT_EQ(tab->selectedIndex(), 1);
    EXPECT_EQ(selected.size(), 1u);
    EXPECT_EQ(buttons[1]->state(), MyBtn::SELECTED);
}

TEST_F(Tabs, TypeOtherThanZeroDoesNotMove) {
    auto other = button(100, 300);
    // The second argument is the type: with 1 the selected button changes its state but keeps its
    // place.
    MyTab flat({other, button(340, 300)}, 1);
    EXPECT_DOUBLE_EQ(other->cornerY(), 300);
    EXPECT_EQ(other->state(), MyBtn::SELECTED);
}

class Pager : public Controls {
protected:
    void SetUp() override {
        Controls::SetUp();
        left = button(100, 580);
        right = button(870, 580);
        label = MyNumTF::getMyNumTF(595, 600, root.get());
        jump = std::make_unique<MyJump>(label, left, right, [this](int page) { pages.push_back(page); });
    }
    std::shared_ptr<MyBtn> left, right;
    std::shared_ptr<MyNumTF> label;
    std::unique_ptr<MyJump> jump;
    std::vector<int> pages;
};

TEST_F(Pager, ResetClampsShowsAndCallsBack) {
    struct Case {
        int page, max;
        std::string text;
        bool left, right;
    };
    // The page count is at least 1 and the page is brought into its range: 0 of 0 becomes 1/1 and
    // 7 of 3 becomes 3/3. An arrow shows when there is a page on its side.
    for (const Case& c : {Case{0, 0, "1/1", false, false}, Case{7, 3, "3/3", true, false},
                          Case{2, 5, "2/5", true, true}, Case{1, 4, "1/4", false, true}}) {
        SCOPED_TRACE(c.text);
        pages.clear();
        jump->reset(c.page, c.max);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(left->visible(), c.left);
        EXPECT_EQ(right->visible(), c.right);
        // One callback for each reset, with the page after clamping.
        EXPECT_EQ(pages, (std::vector<int>{jump->curPage}));
    }
}

TEST_F(Pager, TurnsSoundOnlyWhenAPageIsThere) {
    jump->reset(4, 5);
    pages.clear();
    jump->turnRight();
    EXPECT_EQ(sounds->played.size(), 1u);
    // Page 5 is the last, so this turn gives neither a callback nor a sound.
    jump->turnRight();
    EXPECT_EQ(pages, (std::vector<int>{5}));
    EXPECT_EQ(sounds->played.size(), 1u);
    // Passing false turns the page without the pager's own sound.
    jump->turnLeft(false);
    EXPECT_EQ(pages, (std::vector<int>{5, 4}));
    EXPECT_EQ(sounds->played.size(), 1u);
    jump->reset(1, 5);
    pages.clear();
    jump->turnLeft();
    EXPECT_TRUE(pages.empty());
}

TEST_F(Pager, ArrowsTurnSilentlyWithTheirOwnClick) {
    jump->reset(2, 3);
    pages.clear();
    // Cleared so that the count below covers the two taps alone. If the pager added its own sound
    // to the button's click, it would be four.
    sounds->played.clear();
    tap(*right);
    EXPECT_EQ(pages, (std::vector<int>{3}));
    EXPECT_FALSE(right->visible());
    tap(*left);
    EXPECT_EQ(pages, (std::vector<int>{3, 2}));
    // Only the buttons' own clicks.
    EXPECT_EQ(sounds->played.size(), 2u);
}

TEST_F(Pager, LastPageBringsTheScreenBackOrToTheNewEnd) {
    jump->reset(4, 5);
    // The remembered page 4 no longer exists among 2 pages, so the reset ends on page 2.
    jump->reset(jump->lastPage(), 2);
    EXPECT_EQ(jump->curPage, 2);
    jump->reset(4, 5);
    // This stores a page for the next reset to ask for; the page on show stays.
    jump->setLastPage(1);
    EXPECT_EQ(jump->curPage, 4) << "remembering shows nothing";
    jump->reset(jump->lastPage(), 5);
    EXPECT_EQ(jump->curPage, 1);
    jump->setVisible(false);
    EXPECT_FALSE(right->visible());
    // Showing the pager again goes by the current page: on page 1 of 5 the left arrow stays
    // hidden.
    jump->setVisible(true);
    EXPECT_TRUE(right->visible());
    EXPECT_FALSE(left->visible());
}

TEST_F(Controls, BadgesShowPositiveCountsAboveEveryBackground) {
    auto badges = NumerAlertShow::getAlertShow(root.get(), {{100, 100}, {300, 100}, {500, 100}});
    // The three backgrounds come first and the three numbers after them. Later children draw on
    // top, so no background covers a neighbour's number. Badge i is made of children i and i + 3.
    ASSERT_EQ(badges->numChildren(), 6);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(std::dynamic_pointer_cast<engine::Image>(badges->childAt(i))) << i;
    auto first = std::dynamic_pointer_cast<MyNumTF>(badges->childAt(3));
    ASSERT_TRUE(first);
    EXPECT_TRUE(badges->childAt(0)->visible());
    EXPECT_EQ(first->text(), "");
    EXPECT_DOUBLE_EQ(badges->childAt(0)->x(), 90);
    EXPECT_FALSE(badges->touchable());
    // A count of zero or less hides both parts of its badge, so of the six children just 0 and 3
    // remain visible.
    badges->setData({12, 0, -3});
    EXPECT_EQ(first->text(), "12");
    std::vector<bool> shown;
    for (int i = 0; i < 6; ++i)
        shown.push_back(badges->childAt(i)->visible());
    EXPECT_EQ(shown, (std::vector<bool>{true, false, false, true, false, false}));
    EXPECT_TRUE(badges->isFlattened());
    // Fewer counts keep the others; more than positions change nothing.
    badges->setData({0});
    EXPECT_FALSE(badges->childAt(0)->visible());
    std::vector<std::string> failures;
    auto caught = engine::catchVerifyFailures([&](const std::string& m) { failures.push_back(m); });
    // Too many counts are refused as a whole: badge 0 stays hidden although its count would be 1,
    // and its text is still the earlier 12.
    badges->setData({1, 2, 3, 4});
    EXPECT_EQ(failures, (std::vector<std::string>{"NumerAlertShow: 4 counts for 3 badges"}));
    EXPECT_FALSE(badges->childAt(0)->visible());
    EXPECT_EQ(first->text(), "12");
}

} // namespace
