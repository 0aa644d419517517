#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

#include <gtest/gtest.h>

#include <numbers>

namespace engine {
namespace {

void expectRect(const Rect& r, double x, double y, double w, double h) {
    EXPECT_NEAR(r.x, x, 1e-9);
    EXPECT_NEAR(r.y, y, 1e-9);
    EXPECT_NEAR(r.width, w, 1e-9);
    EXPECT_NEAR(r.height, h, 1e-9);
}

TEST(TransformTest, PivotScaleRotationThenPosition) {
    auto quad = Quad::create(100, 50);
    quad->setPivot(50, 25);
    quad->setPosition(200, 100);
    expectRect(quad->getBounds(nullptr), 150, 75, 100, 50);

    quad->setScale(2);
    expectRect(quad->getBounds(nullptr), 100, 50, 200, 100);

    quad->setRotation(std::numbers::pi / 2); // clockwise on screen: the box stands up
    expectRect(quad->getBounds(nullptr), 150, 0, 100, 200);
    const Point corner = quad->localToGlobal({100, 0}); // top right corner goes to bottom right
    EXPECT_NEAR(corner.x, 200 + 50, 1e-9);
    EXPECT_NEAR(corner.y, 100 + 100, 1e-9);
}

TEST(TransformTest, NegativeScaleMirrorsAboutThePivot) {
    auto quad = Quad::create(40, 10);
    quad->setX(100);
    quad->setScaleX(-1);
    expectRect(quad->getBounds(nullptr), 60, 0, 40, 10);
    EXPECT_NEAR(quad->width(), 40, 1e-9);

    quad->setPivotX(20);
    expectRect(quad->getBounds(nullptr), 80, 0, 40, 10);
    const Point p = quad->localToGlobal({0, 0});
    EXPECT_NEAR(p.x, 120, 1e-9);
}

TEST(TransformTest, BoundsInAnySpaceAndRoundTrip) {
    auto root = Sprite::create();
    auto outer = Sprite::create();
    auto inner = Sprite::create();
    auto quad = Quad::create(10, 10);
    root->addChild(outer);
    outer->addChild(inner);
    inner->addChild(quad);
    outer->setPosition(100, 0);
    outer->setScale(2);
    inner->setPosition(5, 5);
    inner->setRotation(0.3);
    quad->setPosition(1, 2);

    const Rect inOuter = quad->getBounds(outer.get());
    const Rect global = quad->getBounds(nullptr);
    EXPECT_NEAR(global.width, inOuter.width * 2, 1e-9);
    EXPECT_NEAR(global.x, 100 + inOuter.x * 2, 1e-9);
    expectRect(quad->getBounds(quad.get()), 0, 0, 10, 10);

    const Point g = quad->localToGlobal({3, 4});
    const Point back = quad->globalToLocal(g);
    EXPECT_NEAR(back.x, 3, 1e-9);
    EXPECT_NEAR(back.y, 4, 1e-9);

    // A sibling space: from the quad to another branch.
    auto other = Sprite::create();
    root->addChild(other);
    other->setPosition(-50, 20);
    const Rect inOther = quad->getBounds(other.get());
    EXPECT_NEAR(inOther.x, global.x + 50, 1e-9);
    EXPECT_NEAR(inOther.y, global.y - 20, 1e-9);
}

TEST(TransformTest, SpriteBoundsUniteChildrenAndRespectTheClip) {
    auto sprite = Sprite::create();
    auto a = Quad::create(10, 10);
    auto b = Quad::create(10, 10);
    b->setPosition(30, 40);
    sprite->addChild(a);
    sprite->addChild(b);
    sprite->setPosition(5, 5);
    expectRect(sprite->getBounds(nullptr), 5, 5, 40, 50);
    sprite->setClipRect(Rect{0, 0, 20, 20});
    expectRect(sprite->getBounds(nullptr), 5, 5, 20, 20);

    auto empty = Sprite::create();
    empty->setPosition(7, 8);
    expectRect(empty->getBounds(nullptr), 7, 8, 0, 0);
}

TEST(TransformTest, SettingWidthScales) {
    auto quad = Quad::create(50, 20);
    quad->setWidth(100);
    quad->setHeight(10);
    EXPECT_DOUBLE_EQ(quad->scaleX(), 2);
    EXPECT_DOUBLE_EQ(quad->scaleY(), 0.5);
    quad->setWidth(std::numeric_limits<double>::quiet_NaN());
    EXPECT_DOUBLE_EQ(quad->scaleX(), 2);
}

TEST(TransformTest, NonFiniteGeometryIsIgnored) {
    auto quad = Quad::create(1, 1);
    quad->setPosition(3, 4);
    quad->setScale(2);
    const double bad[] = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (double v : bad) {
        quad->setX(v);
        quad->setScaleY(v);
        quad->setRotation(v);
        quad->setPivotX(v);
    }
    EXPECT_EQ(quad->x(), 3);
    EXPECT_EQ(quad->scaleY(), 2);
    EXPECT_EQ(quad->rotation(), 0);
    EXPECT_EQ(quad->pivotX(), 0);
}

TEST(TransformTest, AlphaIsClamped) {
    auto quad = Quad::create(1, 1);
    quad->setAlpha(3);
    EXPECT_EQ(quad->alpha(), 1);
    quad->setAlpha(-1);
    EXPECT_EQ(quad->alpha(), 0);
    quad->setAlpha(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(quad->alpha(), 0);
}

} // namespace
} // namespace engine
