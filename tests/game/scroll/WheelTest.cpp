#include "ScrollFixture.h"

#include "engine/display/Image.h"
#include "game/common/components/MyScrollChooseList.h"
#include "game/common/events/MyUIEvent.h"

namespace {

constexpr int ROW = 60;

class Wheel : public ScrollTest {
protected:
    std::shared_ptr<MyScrollChooseList> wheel(int items, int rows = 5, int rowHeight = ROW) {
        auto w =
            MyScrollChooseList::getMyScrollChooseList(100, 100, 240, rowHeight, 200, 40, rows, screen.get());
        std::vector<ListVO> data;
        const char* pictures[] = {"Tips_9", "Tips_10", "Tips_11", "Tips_12", "Tips_13"};
        for (int i = 0; i < items; ++i)
            data.push_back({pictures[i % 5], 100 + i});
        w->setDataProvider(std::move(data));
        return w;
    }
    static int visibleImages(MyScrollChooseList& w) {
        int n = 0;
        for (auto& slot : w.renders())
            n += slot->image() && slot->image()->visible();
        return n;
    }
};

// Whole rows up select the next items, down the previous ones, wrapping around.
TEST_F(Wheel, SelectsByRowsScrolled) {
    struct Case {
        double dy;
        int selected;
    };
    for (const Case& c :
         {Case{-5.0 * ROW, 1}, Case{1.0 * ROW, 3}, Case{-1.0 * ROW, 1}, Case{-4.0 * ROW, 0}}) {
        auto w = wheel(4);
        int selected = 0;
        auto s = count(*w, MyUIEvent::SELECTED, selected);
        drag(200, 200, c.dy, 5000);
        EXPECT_EQ(w->selectedIndex(), c.selected) << c.dy;
        EXPECT_EQ(w->selectedValue(), 100 + c.selected);
        EXPECT_EQ(selected, 1);
        w->removeFromParent();
    }
}

// At rest the wheel sits on a whole row, halves rounding up; a glide ends on a row too.
TEST_F(Wheel, Snaps) {
    struct Case {
        double dy, ms;
        int rest;
    };
    for (const Case& c : {Case{-1.4 * ROW, 5000, -ROW}, Case{0.5 * ROW, 5000, ROW}, Case{-0.5 * ROW, 5000, 0},
                          Case{-250, 100, -9 * ROW}, Case{0, 5000, 0}}) {
        auto w = wheel(7);
        int selected = 0;
        auto s = count(*w, MyUIEvent::SELECTED, selected);
        drag(200, 200, c.dy, c.ms);
        frames(40);
        EXPECT_FALSE(w->gliding());
        EXPECT_EQ(w->getScrollPosition(), c.rest) << c.dy;
        EXPECT_EQ(selected, 1) << c.dy;
        EXPECT_TRUE(w->isFlattened());
        w->removeFromParent();
    }
}

// Slots cut at the band's edges keep their images inside it; the wheel needs no clip.
TEST_F(Wheel, SlotsStayInsideTheBand) {
    auto w = wheel(6);
    touches.pointerDown(200, 200);
    frames(1, 500);
    touches.pointerMove(200, 200 + 25);
    for (auto& slot : w->renders()) {
        auto& img = slot->image();
        if (!img || !img->visible()) continue;
        EXPECT_GE(img->y(), 0);
        EXPECT_LE(img->y() + img->height(), 5 * ROW + 0.5);
    }
    EXPECT_EQ(visibleImages(*w), 6);
    EXPECT_FALSE(w->clipRect().has_value());
}

// One item shows in the middle row only and cannot be dragged; no items or no row height hang nothing.
TEST_F(Wheel, DegenerateWheels) {
    auto one = wheel(1);
    EXPECT_FALSE(one->enable);
    EXPECT_EQ(visibleImages(*one), 1);
    ASSERT_TRUE(one->renders()[3]->image());
    EXPECT_TRUE(one->renders()[3]->image()->visible());
    drag(200, 200, -ROW, 5000);
    EXPECT_EQ(one->getScrollPosition(), 0);
    one->removeFromParent();

    std::vector<std::string> failures;
    auto caught = engine::catchVerifyFailures([&](const std::string& m) { failures.push_back(m); });
    {
        auto none = wheel(0);
        EXPECT_EQ(none->selectedValue(), 0);
        EXPECT_EQ(visibleImages(*none), 0);
        none->removeFromParent();
        auto flat = wheel(3, 5, 0);
        drag(200, 100, 40, 100);
        frames(40);
        EXPECT_EQ(flat->selectedIndex(), 0);
    }
    EXPECT_TRUE(failures.empty());
}

} // namespace
