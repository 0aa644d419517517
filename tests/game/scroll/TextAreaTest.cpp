#include "ScrollFixture.h"

#include "engine/display/TextField.h"
#include "game/common/components/MyTextArea.h"
#include "game/common/components/MyVerticalScrollBar.h"
#include "game/common/events/MyUIEvent.h"

namespace {

class TextArea : public ScrollTest {
protected:
    std::shared_ptr<MyTextArea> area(int leading = 0) {
        return MyTextArea::getMyTextArea(screen.get(), 100, 100, 400, 300, 24, 0xFFFFFF, false, leading);
    }
    static std::string lines(int n) {
        std::string s;
        for (int i = 0; i < n; ++i)
            s += "line " + std::to_string(i) + (i + 1 < n ? "\n" : "");
        return s;
    }
    // The texts of the shown line fields, top to bottom.
    static std::vector<std::string> shown(MyTextArea& a) {
        std::vector<std::pair<double, std::string>> at;
        for (int i = 0; i < a.numChildren(); ++i)
            if (auto f = std::dynamic_pointer_cast<engine::TextField>(a.childAt(i)); f && f->visible())
                at.emplace_back(f->y(), f->text());
        std::sort(at.begin(), at.end());
        std::vector<std::string> out;
        for (auto& [y, t] : at)
            out.push_back(t);
        return out;
    }
};

// Rows are spaced by line height plus leading; only the rows in view have fields, a fixed set.
TEST_F(TextArea, DrawsOnlyTheLinesInView) {
    auto a = area(4);
    a->setText(lines(500));
    ASSERT_GT(a->lineHeight(), 0);
    EXPECT_EQ(a->rowHeight(), a->lineHeight() + 4);
    EXPECT_EQ(a->lineCount(), 500);
    EXPECT_EQ(a->textHeight(), 500 * a->rowHeight());
    EXPECT_EQ(a->maxV(), 300 - a->textHeight());
    EXPECT_EQ(a->numChildren(), 300 / a->rowHeight() + 2);
    auto first = shown(*a);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "line 0");
    EXPECT_TRUE(a->isFlattened());

    // Two rows and a bit up: line 2 is the first one drawn, partly cut by the clip.
    const int dy = 2 * a->rowHeight() + 5;
    drag(200, 300, -dy, 1000);
    EXPECT_EQ(a->scrollV(), dy);
    auto after = shown(*a);
    ASSERT_FALSE(after.empty());
    EXPECT_EQ(after.front(), "line 2");
    EXPECT_LE(static_cast<int>(after.size()), a->numChildren());

    a->setTomaxV();
    EXPECT_EQ(a->scrollV(), a->textHeight() - 300);
    EXPECT_EQ(shown(*a).back(), "line 499");
}

// A new text stops the old one's glide: it stays at its top, at rest.
TEST_F(TextArea, NewTextStopsTheGlide) {
    auto a = area();
    a->setText(lines(500));
    drag(200, 380, -300, 17);
    ASSERT_TRUE(a->gliding());
    frames_.run(2, 17);
    ASSERT_GT(a->scrollV(), 300);
    a->setText(lines(400));
    EXPECT_FALSE(a->gliding());
    EXPECT_EQ(a->getScrollPosition(), 0);
    frames_.run(30, 17);
    EXPECT_EQ(a->scrollV(), 0);
    EXPECT_EQ(shown(*a).front(), "line 0");
    EXPECT_TRUE(a->isFlattened());
}

// A text shorter than the area cannot move: every drag draws the same position and tells nothing.
TEST_F(TextArea, ShortTextDoesNotScroll) {
    auto a = area();
    int scrolled = 0, changed = 0;
    auto s = count(*a, MyUIEvent::SCROLLED, scrolled);
    auto c = count(*a, MyUIEvent::TEXT_CHANGED, changed);
    a->setText("short");
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(a->maxV(), 0);
    const int before = scrolled;
    drag(200, 300, -120, 1000);
    drag(200, 300, 120, 50);
    frames(30);
    EXPECT_EQ(a->scrollV(), 0);
    EXPECT_EQ(scrolled, before);
}

// Colours come through per line, also across a wrap; other markup and plain text show as text.
TEST_F(TextArea, ShowsOnlyTheSafeMarkup) {
    auto a = area();
    a->setHtmlText("<font color='#FF9900'>金</font>币<b>x</b>&amp;<br>二");
    auto rows = shown(*a);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "<font color='#FF9900'>金</font>币&lt;b&gt;x&lt;/b&gt;&amp;");
    EXPECT_EQ(rows[1], "二");

    a->setText("<font color='#FF0000'>x</font>");
    rows = shown(*a);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], "&lt;font color=&apos;#FF0000&apos;&gt;x&lt;/font&gt;");

    std::string longRed = "<font color='#00CC00'>";
    for (int i = 0; i < 60; ++i)
        longRed += "绿";
    a->setHtmlText(longRed + "</font>");
    rows = shown(*a);
    ASSERT_GE(rows.size(), 2u);
    for (const auto& row : rows)
        EXPECT_EQ(row.rfind("<font color='#00CC00'>", 0), 0u) << row;
}

// An empty text shows nothing and keeps the earlier measurements.
TEST_F(TextArea, EmptyText) {
    auto a = area();
    a->setText(lines(40));
    const int row = a->rowHeight();
    a->setText("");
    EXPECT_TRUE(shown(*a).empty());
    EXPECT_EQ(a->rowHeight(), row);
    a->destroy();
    EXPECT_EQ(a->parent(), nullptr);
}

// The bar follows the area through its events.
TEST_F(TextArea, ScrollBarFollowsTheArea) {
    auto a = area();
    auto thumb = engine::Quad::create(8, 100, 0xF2C14E);
    screen->addChild(thumb);
    MyVerticalScrollBar bar(thumb, 300, 100);
    auto t = a->addEventListener(MyUIEvent::TEXT_CHANGED,
                                 [&](engine::Event&) { bar.setTotalHeight(a->textHeight()); });
    auto s = a->addEventListener(MyUIEvent::SCROLLED, [&](engine::Event&) { bar.setPosition(a->scrollV()); });
    a->setText(lines(60));
    EXPECT_TRUE(thumb->visible());
    drag(200, 300, -150, 1000);
    EXPECT_EQ(static_cast<int>(thumb->y()), 100 + 150 * 300 / a->textHeight());
}

TEST(ScrollBar, ThumbSizeAndPosition) {
    struct Case {
        int page, total, position;
        bool visible;
        int height, y;
    };
    for (const Case& c :
         {Case{520, 1040, 260, true, 260, 40 + 130}, Case{520, 519, 0, false, 0, 0},
          Case{520, 520, 0, true, 520, 40}, Case{0, 0, 0, false, 0, 0}, Case{520, 0, 100, false, 0, 0}}) {
        auto thumb = engine::Quad::create(8, 50, 0xFFFFFF);
        MyVerticalScrollBar bar(thumb, c.page, 40);
        EXPECT_FALSE(thumb->visible());
        bar.setPosition(c.position);
        bar.setTotalHeight(c.total);
        EXPECT_EQ(thumb->visible(), c.visible) << c.total;
        if (!c.visible) continue;
        EXPECT_EQ(static_cast<int>(thumb->height()), c.height);
        EXPECT_EQ(static_cast<int>(thumb->y()), c.y);
    }
}

} // namespace
