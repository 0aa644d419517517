#include "ScrollFixture.h"

#include "game/common/components/BaseVerticalScrollSprite.h"

namespace {

class ScrollProbe : public BaseVerticalScrollSprite {
public:
    int draws = 0;
    int stops = 0;
    void draw() override {
        ++draws;
        BaseVerticalScrollSprite::draw();
    }
    void onStop() override {
        ++stops;
        BaseVerticalScrollSprite::onStop();
    }
    double speed() const { return v; }
    int steps() const { return t; }

protected:
    friend class BaseSprite;
    using BaseVerticalScrollSprite::BaseVerticalScrollSprite;
};

class ScrollBase : public ScrollTest {
protected:
    void SetUp() override {
        ScrollTest::SetUp();
        probe = BaseSprite::create<ScrollProbe>(*screen);
        probe->rect = {100, 100, 400, 400};
        screen->addChild(probe);
    }
    std::shared_ptr<ScrollProbe> probe;
};

// A slow release stops where it is; a fast one glides v² / 8 further in |v| / 4 steps.
TEST_F(ScrollBase, GlideAndStop) {
    struct Case {
        double dy, ms;
        double v;
        int rest;
        int steps;
    };
    for (const Case& c : {Case{30, 600, 1, 30, 0}, Case{200, 100, 40, 400, 10},
                          Case{-200, 100, -40, -400, 10}, Case{100, 100, 20, 150, 5}}) {
        SCOPED_TRACE(c.dy);
        drag(200, 300, c.dy, c.ms);
        EXPECT_DOUBLE_EQ(probe->speed(), c.v);
        if (c.steps == 0) {
            EXPECT_FALSE(probe->gliding());
            EXPECT_EQ(probe->stops, 1);
        } else {
            EXPECT_TRUE(probe->gliding());
            EXPECT_EQ(probe->steps(), c.steps);
            frames(c.steps + 2);
            EXPECT_FALSE(probe->gliding());
            EXPECT_EQ(probe->stops, 1);
        }
        EXPECT_EQ(probe->getScrollPosition(), c.rest);
        EXPECT_TRUE(probe->isFlattened());
        // The next case starts from 0.
        probe->removeFromParent();
        probe = BaseSprite::create<ScrollProbe>(*screen);
        probe->rect = {100, 100, 400, 400};
        screen->addChild(probe);
    }
}

// The glide's positions follow v·n + a·n²/2 and it ends exactly at its planned end.
TEST_F(ScrollBase, GlideSteps) {
    drag(200, 300, 200, 100);
    std::vector<int> seen;
    for (int i = 0; i < 12; ++i) {
        frames(1);
        seen.push_back(probe->getScrollPosition());
    }
    EXPECT_EQ(seen.front(), 200 + 40 - 2);
    EXPECT_EQ(seen[8], 200 + 40 * 9 - 2 * 81);
    EXPECT_EQ(seen.back(), 400);
}

// Same millisecond: no speed, no division by zero, the content stays where it was dragged.
TEST_F(ScrollBase, ReleaseInTheSameMillisecond) {
    std::vector<std::string> failures;
    auto caught = engine::catchVerifyFailures([&](const std::string& m) { failures.push_back(m); });
    drag(200, 300, 150, 0);
    EXPECT_TRUE(failures.empty());
    EXPECT_EQ(probe->speed(), 0);
    EXPECT_FALSE(probe->gliding());
    EXPECT_EQ(probe->getScrollPosition(), 150);
    EXPECT_EQ(probe->stops, 1);
}

// A press inside the area during a glide catches it, without coming to rest.
TEST_F(ScrollBase, PressCatchesAGlide) {
    drag(200, 300, 200, 100);
    frames(3);
    const int at = probe->getScrollPosition();
    touches.pointerDown(200, 300);
    EXPECT_FALSE(probe->gliding());
    EXPECT_EQ(probe->stops, 0);
    frames(5);
    EXPECT_EQ(probe->getScrollPosition(), at);
}

// A drag that begins outside the area does nothing even across it; a disabled or hidden widget too.
TEST_F(ScrollBase, OnlyDragsThatBeginInside) {
    drag(50, 300, 100, 600);
    EXPECT_EQ(probe->draws, 0);
    probe->enable = false;
    drag(200, 300, 100, 600);
    probe->enable = true;
    probe->setVisible(false);
    drag(200, 300, 100, 600);
    EXPECT_EQ(probe->draws, 0);
    EXPECT_EQ(probe->getScrollPosition(), 0);
}

// The canvas inside bands (wide and tall screens): the area is measured from the canvas's corner.
TEST_F(ScrollBase, AreaTestLeavesOutTheBands) {
    struct Case {
        double scaleX, scaleY, rootX, rootY;
        // Canvas points inside and outside the area that, read without the offset, swap sides.
        engine::Point in, out;
    };
    for (const Case& c :
         {Case{0.5, 0.5, 108, 0, {490, 490}, {90, 300}}, Case{0.5, 0.5, 0, 64, {490, 490}, {300, 90}}}) {
        SceneMng::SCALEX() = c.scaleX;
        SceneMng::SCALEY() = c.scaleY;
        root->setPosition(c.rootX, c.rootY);
        root->setScale(c.scaleX, c.scaleY);
        drag(c.rootX + c.in.x * c.scaleX, c.rootY + c.in.y * c.scaleY, -20, 600);
        EXPECT_EQ(probe->getScrollPosition(), -40) << c.rootX << "," << c.rootY;
        drag(c.rootX + c.out.x * c.scaleX, c.rootY + c.out.y * c.scaleY, 20, 600);
        EXPECT_EQ(probe->getScrollPosition(), -40);
        probe->removeFromParent();
        probe = BaseSprite::create<ScrollProbe>(*screen);
        probe->rect = {100, 100, 400, 400};
        screen->addChild(probe);
    }
}

// A cancelled drag (the screen locked) comes to rest where it is, without a glide.
TEST_F(ScrollBase, CancelledDragRests) {
    touches.pointerDown(200, 300);
    frames(1, 50);
    touches.pointerMove(200, 400);
    SceneMng::lockScreen(true);
    EXPECT_FALSE(probe->gliding());
    EXPECT_EQ(probe->stops, 1);
    EXPECT_EQ(probe->getScrollPosition(), 100);
}

} // namespace
