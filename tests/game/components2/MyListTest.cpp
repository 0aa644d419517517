/*
 * Exercises a paged list with simulated touches and stepped frames. A press goes to the cell under
 * it and may become a tap or a long press, while sideways travel drags the list and, on release,
 * may ask for a page turn through an event. The fixture records the list's events in order, and
 * the cells count what reaches them, so each test can compare both sides of one gesture. The rest
 * covers how pages fill and align the cells, which cells are redrawn, and the slide and zoom
 * effects, whose lengths are measured in frames.
 */
#include "game/common/components/MyList.h"
#include "engine/display/Quad.h"
#include "engine/display/TouchProcessor.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/events/MyUIEvent.h"
#include "game/components/ComponentsFixture.h"
#include "game/manager/MusicMng.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

namespace {

// Three columns are 3 * 100 + 2 * 10 = 320 wide and two rows 2 * 120 + 10 = 250 high; the
// positions in the tests follow from this.
constexpr int RW = 100, RH = 120, GAP = 10;

// A cell that counts what the list routes to it.
class Cell : public MyBaseListRender {
public:
    Cell() { addChild(engine::Quad::create(RW, RH, 0x2E3A52)); }
    int clicks = 0;
    int draws = 0;
    // One entry for each call: true when the long press begins, false when it is released.
    std::vector<bool> longTouches;
    void draw() override { ++draws; }
    void onRenderClick() override { ++clicks; }
    void onLongTouched(bool v, double, double) override { longTouches.push_back(v); }
};

// A cell with an 80 x 40 button inside it, at (10, 60).
class ButtonCell : public Cell {
public:
    std::shared_ptr<MyBtn> btn;
    int pressed = 0;

protected:
    void initialize() override {
        Cell::initialize();
        btn = MyBtn::getMyBtn(AssetMng::getPicture("btn_ok"), this, 0, 0, 80, 40);
        // The button's position need not be its visible corner, so the corner is measured and the
        // button moved by the difference. If the bounds began at x -40, x would grow by 50 to
        // bring them to 10.
        const engine::Rect at = btn->getBounds(this);
        btn->setPosition(btn->x() + 10 - at.x, btn->y() + 60 - at.y);
        token_ = btn->addEventListener(MyUIEvent::TRIGGERED, [this](engine::Event& e) {
            // Stopped here, the trigger does not travel on to the cell's ancestors.
            e.stopPropagation();
            ++pressed;
        });
    }

private:
    engine::Token token_;
};

// A full-canvas screen with a ground, and on it a 2 x 3 grid of 100 x 120 cells centred at x 595,
// y 100: the cells lie at stage x 435..755, y 100..350; cell 0's centre is (485, 160).
class Lists : public Components {
protected:
    void SetUp() override {
        Components::SetUp();
        frames.stage().addChild(screen);
        // The ground fills the canvas, so that touches beside the grid, such as the swipes from
        // (300, 650), still land on the screen.
        screen->addChild(engine::Quad::create(1190, 700, 0x1B1F2A));
        list = MyList::getMyList(595, 100, 2, 3, RW, RH, GAP, GAP, MyList::renderOf<Cell>(), screen.get());
        for (const char* type : {MyUIEvent::TURN_LEFT, MyUIEvent::TURN_RIGHT,
                                 MyUIEvent::LIST_ADD_EFFECT_COMPLETE, MyUIEvent::LIST_REMOVE_EFFECT_COMPLETE})
            tokens.push_back(
                list->addEventListener(type, [this](engine::Event& e) { events.push_back(e.type()); }));
        page(6);
    }

    void page(int n) {
        std::vector<std::any> items;
        for (int i = 0; i < n; ++i)
            items.emplace_back(i);
        list->setDataProvider(items);
    }
    // The cast holds as long as the list's render class is Cell or derives from it. An index past
    // the last cell throws.
    Cell& cell(std::size_t i) { return static_cast<Cell&>(*list->listRenders().at(i)); }
    void wait(double ms) {
        // With 0 ms no frame runs, so the press and the release fall on the same moment.
        if (ms > 0) frames.run(1, ms);
    }
    // Down at (x, y), a move to the end after `ms`, up there.
    void swipe(double x, double y, double dx, double ms, double dy = 0) {
        touches.pointerDown(x, y);
        // The time passes before the move, so the speed of a swipe is its whole travel over ms.
        wait(ms);
        touches.pointerMove(x + dx, y + dy);
        touches.pointerUp(x + dx, y + dy);
    }

    engine::SpritePtr screen = engine::Sprite::create();
    std::shared_ptr<MyList> list;
    engine::TouchProcessor touches{frames.stage()};
    std::vector<engine::Token> tokens;
    std::vector<std::string> events;
};

// A button in a cell: its tap is the button's alone (no cell tap, no tip, no turn), and a swipe that
// begins on it still pages the list without pressing it.
TEST_F(Lists, AButtonInACellLetsTheListPage) {
    list->setRenderClass(MyList::renderOf<ButtonCell>());
    page(6);
    // Taken after the render class was set, because the cast needs cells of the new class.
    auto& cell0 = static_cast<ButtonCell&>(cell(0));
    const engine::Rect b = cell0.btn->getBounds(nullptr);
    // The middle of the button comes to (435 + 10 + 40, 100 + 60 + 20) = (485, 180) on the stage.
    const double x = b.x + b.width / 2, y = b.y + b.height / 2;
    ASSERT_TRUE(cell0.getBounds(nullptr).contains({x, y}));
    struct Case {
        const char* what;
        double dx, ms;
        int pressed;
        std::vector<std::string> turns;
    };
    const std::vector<std::string> none, right{MyUIEvent::TURN_RIGHT}, left{MyUIEvent::TURN_LEFT};
    // The short flick covers 20 px in 10 ms, fast enough to turn the page from the ground, but on
    // a button it stays a press. The 80 px swipes turn the page and press nothing.
    for (const Case& c :
         {Case{"tap", 0, 50, 1, none}, Case{"held", 0, 400, 1, none}, Case{"swipe left", -80, 100, 0, right},
          Case{"swipe right", 80, 100, 0, left}, Case{"short flick", 20, 10, 1, none}}) {
        SCOPED_TRACE(c.what);
        events.clear();
        cell0.pressed = 0;
        swipe(x, y, c.dx, c.ms);
        EXPECT_EQ(cell0.pressed, c.pressed);
        EXPECT_EQ(events, c.turns);
        EXPECT_EQ(cell0.clicks, 0);
        EXPECT_TRUE(cell0.longTouches.empty());
        EXPECT_EQ(cell0.state(), 0);
    }
    // Beside the button the cell takes its taps as before.
    swipe(x, b.bottom() + 10, 0, 50);
    EXPECT_EQ(cell0.clicks, 1);
}

TEST_F(Lists, ReleaseTurnsByDistanceOrSpeed) {
    struct Case {
        double dx, ms;
        std::vector<std::string> turns;
    };
    const std::vector<std::string> none, left{MyUIEvent::TURN_LEFT}, right{MyUIEvent::TURN_RIGHT};
    // A slow swipe needs 60 px; 59 is too short. A shorter one turns by speed: 40 px in 100 ms is
    // 0.4 px/ms and turns, 30 px is 0.3 and does not. Moving right asks for the page on the left.
    for (const Case& c : {Case{59, 1000, none}, Case{60, 1000, left}, Case{-60, 1000, right},
                          Case{40, 100, left}, Case{-40, 100, right}, Case{30, 100, none},
                          // The same millisecond: any travel is fast, none is no turn.
                          Case{5, 0, left}, Case{-5, 0, right}, Case{0, 0, none}}) {
        SCOPED_TRACE(testing::Message() << c.dx << " px in " << c.ms << " ms");
        events.clear();
        swipe(300, 650, c.dx, c.ms);
        EXPECT_EQ(events, c.turns);
        EXPECT_EQ(list->x(), 595) << "a swipe never leaves the list displaced";
    }
}

TEST_F(Lists, FollowsTheFingerOnlyPastThirtyPixelsAndNearItsRows) {
    touches.pointerDown(485, 160);
    touches.pointerMove(515, 160);
    EXPECT_EQ(list->x(), 595);
    // Once past the limit the list takes the whole travel, not just the part beyond 30: 531 - 485
    // = 46, and 595 + 46 = 641.
    touches.pointerMove(531, 160);
    EXPECT_EQ(list->x(), 641);
    // The rows end at y 350, so the band reaches up to but not including 380.
    touches.pointerMove(560, 379); // within 30 px below the rows
    EXPECT_EQ(list->x(), 670);
    touches.pointerMove(600, 380); // outside the band: stays
    EXPECT_EQ(list->x(), 670);
    touches.pointerUp(600, 380);
    EXPECT_EQ(list->x(), 595);
}

TEST_F(Lists, TapsAndLongPressesGoToTheCell) {
    // Cell 4 is row 1, column 1 in a grid of three columns. A step across is 100 + 10, a step down
    // 120 + 10.
    touches.pointerDown(485 + 110, 160 + 130); // cell 4
    wait(100);
    touches.pointerUp(485 + 110, 160 + 130);
    EXPECT_EQ(cell(4).clicks, 1);
    EXPECT_EQ(list->selectedIndex(), 4);
    touches.pointerDown(485, 160);
    EXPECT_EQ(cell(0).state(), 1);
    // 16 frames of 17 ms make 272 ms, enough for the long press; the 100 ms of the tap above were
    // not.
    frames.run(16, 17);
    EXPECT_EQ(cell(0).state(), 2);
    touches.pointerUp(485, 160);
    EXPECT_EQ(cell(0).longTouches, (std::vector<bool>{true, false}));
    EXPECT_EQ(cell(0).clicks, 0);
    // A disabled cell takes neither the click nor the selection, which stays on cell 4.
    cell(1).enable = false;
    swipe(595, 160, 0, 50);
    EXPECT_EQ(cell(1).clicks, 0);
    EXPECT_EQ(list->selectedIndex(), 4);
}

TEST_F(Lists, ADragThatEndsOnACellIsNoTapAndShowsNoTip) {
    touches.pointerDown(485, 160);
    // 75 px sideways make this a drag for the rest of the touch. The 340 ms that follow would
    // otherwise bring the tip, and coming back to 15 px from the start does not restore the tap.
    touches.pointerMove(560, 160);
    frames.run(20, 17);
    touches.pointerMove(500, 160); // back over the cell
    touches.pointerUp(500, 160);
    EXPECT_EQ(cell(0).clicks, 0);
    EXPECT_TRUE(cell(0).longTouches.empty());
    EXPECT_EQ(cell(0).state(), 0);
    // The next plain tap is a tap again.
    swipe(485, 160, 0, 50);
    EXPECT_EQ(cell(0).clicks, 1);
}

TEST_F(Lists, AShortFastFlickTapsAndTurns) {
    // 30 px does not pass the drag limit, so the tap survives, while 30 px in 20 ms is fast enough
    // to turn. One release therefore gives both.
    swipe(485, 160, 30, 20);
    EXPECT_EQ(cell(0).clicks, 1);
    EXPECT_EQ(events, (std::vector<std::string>{MyUIEvent::TURN_LEFT}));
}

TEST_F(Lists, MovingUpOrDownCancelsTheLongPressButStillTaps) {
    touches.pointerDown(485, 160);
    // 31 px downwards ends the long press, but unlike sideways travel it does not make a drag, so
    // the release still taps.
    touches.pointerMove(485, 191);
    frames.run(20, 17);
    EXPECT_EQ(cell(0).state(), 0);
    touches.pointerUp(485, 191);
    EXPECT_TRUE(cell(0).longTouches.empty());
    EXPECT_EQ(cell(0).clicks, 1);
}

TEST_F(Lists, WithDraggingOffTheListStaysTapsPassAndTurnsStillCome) {
    list->setDragged(false);
    touches.pointerDown(485, 160);
    wait(100);
    // 60 px reaches the turning distance. As no drag begins, the cell gets its tap as well.
    touches.pointerMove(545, 160);
    EXPECT_EQ(list->x(), 595);
    touches.pointerUp(545, 160);
    EXPECT_EQ(events, (std::vector<std::string>{MyUIEvent::TURN_LEFT}));
    EXPECT_EQ(cell(0).clicks, 1);
}

TEST_F(Lists, HidingOrLockingMidDragPutsTheListBackWithoutATurn) {
    // The press is on the ground left of the cells, at a y within the 30 px below the rows, so the
    // list follows by 100.
    touches.pointerDown(300, 360);
    touches.pointerMove(400, 360);
    EXPECT_EQ(list->x(), 695);
    list->setVisible(false);
    EXPECT_EQ(list->x(), 595);
    // UNSET means no drag is in progress, so the later release has nothing to turn.
    EXPECT_EQ(list->originalX(), HorizontalDraggedList::UNSET);
    list->setVisible(true);
    touches.pointerUp(400, 360);
    EXPECT_TRUE(events.empty());
    // A screen lock cancels the touch: back in place, no turn, no tap.
    touches.pointerDown(485, 160);
    touches.pointerMove(600, 160);
    screen->setTouchable(false);
    EXPECT_EQ(list->x(), 595);
    screen->setTouchable(true);
    touches.pointerUp(600, 160);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(cell(0).clicks, 0);
}

TEST_F(Lists, PagesFillCellsAndAlignOnTheFilledOnes) {
    auto row = MyList::getMyList(595, 500, 1, 3, RW, RH, GAP, GAP, MyList::renderOf<Cell>(), screen.get(),
                                 false, false, true, true);
    struct Case {
        int items;
        double pivotX, pivotY;
        std::vector<bool> visible;
    };
    // The pivot follows the filled cells, not the grid: two items give (200 + 10) / 2 = 105, three
    // give 160, and an empty page gives 0 on both axes.
    for (const Case& c :
         {Case{2, (2 * RW + GAP) / 2, RH / 2, {true, true, false}}, Case{0, 0, 0, {false, false, false}},
          Case{3, (3 * RW + 2 * GAP) / 2, RH / 2, {true, true, true}}}) {
        SCOPED_TRACE(c.items);
        std::vector<std::any> items(static_cast<std::size_t>(c.items), std::any(1));
        row->setDataProvider(items);
        EXPECT_EQ(row->pivotX(), c.pivotX);
        EXPECT_EQ(row->pivotY(), c.pivotY);
        std::vector<bool> visible;
        for (auto& r : row->listRenders())
            visible.push_back(r->visible());
        EXPECT_EQ(visible, c.visible);
    }
    row->hCenter = row->vCenter = false;
    // Right and bottom alignment put the pivot at the far corner of the filled cells, here (210,
    // 120).
    row->hRight = row->vBottom = true;
    row->setDataProvider({1, 2});
    EXPECT_EQ(row->pivotX(), 2 * RW + GAP);
    EXPECT_EQ(row->pivotY(), RH);
    // Too long a page is cut, with a note.
    notes.clear();
    row->setDataProvider({1, 2, 3, 4});
    EXPECT_EQ(row->dataProvider().size(), 3u);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].msg, "赋值数组长度超出限定值!");
    // A centred list pivots on its full width and sits in a clip centred on the canvas.
    EXPECT_EQ(list->pivotX(), (3 * RW + 2 * GAP) / 2);
    ASSERT_TRUE(list->parent()->clipRect());
    // The clip leaves 25 px at each side of the 320 px grid: (1190 - 370) / 2 = 410 to 780. Above
    // and below the 250 px of rows it leaves 35 px, from y 65 to 385.
    EXPECT_EQ(*list->parent()->clipRect(), (engine::Rect{(1190 - 320 - 50) / 2, 65, 370, 320}));
}

TEST_F(Lists, RedrawsAllCellsWithDataOrThoseOfOneItem) {
    auto a = std::make_shared<int>(1), b = std::make_shared<int>(2);
    list->setDataProvider({a, b, a});
    std::vector<int> before;
    // Filling the page may draw cells too, so the counts are compared with the ones taken here.
    for (std::size_t i = 0; i < 6; ++i)
        before.push_back(cell(i).draws);
    list->reDrawRender(a);
    EXPECT_EQ(cell(0).draws, before[0] + 1);
    EXPECT_EQ(cell(1).draws, before[1]);
    EXPECT_EQ(cell(2).draws, before[2] + 1);
    list->reDrawRender();
    EXPECT_EQ(cell(1).draws, before[1] + 1);
    // Cell 3 has no item, and a redraw without an argument passes it by.
    EXPECT_EQ(cell(3).draws, before[3]);
}

TEST_F(Lists, SlideInStepsAndCompletes) {
    auto jump = std::make_shared<MyJump>(nullptr, nullptr, nullptr, [](int) {});
    list->showOutInEffect(true, jump);
    // Columns 0 and 1 come from the left, column 2 from the right.
    EXPECT_EQ(cell(0).x(), -595);
    EXPECT_EQ(cell(2).x(), 220 + 595);
    std::vector<double> xs;
    int steps = 0;
    // The loop ends with the first event; the limit of 40 keeps an effect that never completes
    // from hanging the test.
    for (int i = 0; i < 40 && events.empty(); ++i) {
        const double before = cell(0).x();
        frames.run(1, 17);
        if (cell(0).x() != before) xs.push_back(cell(0).x());
        ++steps;
    }
    ASSERT_EQ(xs.size(), 16u);
    // Whole-number division: 595 / 16 is 37, so the first step ends at -558. Sixteen steps move
    // the cell, and the seventeenth frame reports completion.
    EXPECT_EQ(xs.front(), -595 + 595 / 16);
    EXPECT_EQ(xs.back(), 0);
    EXPECT_EQ(cell(4).x(), 110);
    EXPECT_EQ(steps, 17);
    EXPECT_EQ(events, (std::vector<std::string>{MyUIEvent::LIST_ADD_EFFECT_COMPLETE}));
}

TEST_F(Lists, SlideOutStepsAndCompletes) {
    list->showOutInEffect(false);
    int steps = 0;
    while (events.empty() && steps < 40) {
        frames.run(1, 17);
        ++steps;
    }
    EXPECT_EQ(steps, 9);
    EXPECT_EQ(cell(0).x(), -595);
    EXPECT_EQ(cell(1).x(), 110 - 595);
    EXPECT_EQ(cell(5).x(), 220 + 595);
    EXPECT_EQ(events, (std::vector<std::string>{MyUIEvent::LIST_REMOVE_EFFECT_COMPLETE}));
}

TEST_F(Lists, ACloseDuringTheSlideInEndsOutsideAndBothComplete) {
    list->showOutInEffect(true);
    frames.run(5, 17);
    // Going by the two tests above, the slide-out takes 9 frames and ends on frame 14, ahead of
    // the slide-in on frame 17. Hence its event comes first.
    list->showOutInEffect(false);
    frames.run(20, 17);
    EXPECT_EQ(events, (std::vector<std::string>{MyUIEvent::LIST_REMOVE_EFFECT_COMPLETE,
                                                MyUIEvent::LIST_ADD_EFFECT_COMPLETE}));
    // Both steps work on the same targets: the cells end where the slide-out sends them.
    EXPECT_EQ(cell(0).x(), cell(0).toX);
    EXPECT_LT(cell(0).x(), -300);
    EXPECT_GT(cell(2).x(), 220 + 300);
}

TEST_F(Lists, ADestroyedListLeavesNoStepBehind) {
    list->showOutInEffect(true);
    frames.run(3, 17);
    // The screen and the fixture both hold the list, so both must let go for it to be destroyed in
    // the middle of its effect.
    screen->removeChildren();
    tokens.clear();
    list.reset();
    frames.run(20, 17);
    EXPECT_TRUE(events.empty());
}

TEST_F(Lists, ZoomGrowsFromATenthToFullSize) {
    list->showZoomEffect();
    EXPECT_DOUBLE_EQ(list->scaleX(), 0.1);
    frames.run(9, 17);
    EXPECT_DOUBLE_EQ(list->scaleX(), 1);
    // Further frames must not carry the scale past 1.
    frames.run(3, 17);
    EXPECT_DOUBLE_EQ(list->scaleY(), 1);
    EXPECT_TRUE(events.empty());
}

} // namespace
