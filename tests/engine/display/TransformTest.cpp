/*
 * Checks the geometry of display nodes: how pivot, shear, scale, rotation and position combine
 * into bounds, point conversion, drawn vertices and hit tests. Most tests set a few properties on
 * a Quad and compare the result with numbers worked out by hand. The parameterized test instead
 * compares the ways of asking with each other, rendering a small stage into a RecordingSupport.
 * Passing nullptr to getBounds asks for the bounds in the space of the topmost node. The last
 * tests cover values the setters must refuse or limit.
 */
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

#include "RecordingSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

namespace engine {
namespace {

// The small tolerance allows for rounding in the sines and cosines of rotated nodes.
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
    // The pivot lands on the position, so the left edge is 200 - 50 = 150 and the top is 100 - 25
    // = 75.
    expectRect(quad->getBounds(nullptr), 150, 75, 100, 50);

    quad->setScale(2);
    // Scaling grows the box around the pivot: 200 - 50 * 2 = 100 and 100 - 25 * 2 = 50.
    expectRect(quad->getBounds(nullptr), 100, 50, 200, 100);

    quad->setRotation(std::numbers::pi / 2); // clockwise on screen: the box stands up
    // The 200 x 100 box turns into 100 x 200 around the same centre (200, 100), so it starts at
    // (150, 0).
    expectRect(quad->getBounds(nullptr), 150, 0, 100, 200);
    const Point corner = quad->localToGlobal({100, 0}); // top right corner goes to bottom right
    // From the pivot the corner is (50, -25), scaled (100, -50). A quarter turn takes (x, y) to
    // (-y, x), which gives (50, 100).
    EXPECT_NEAR(corner.x, 200 + 50, 1e-9);
    EXPECT_NEAR(corner.y, 100 + 100, 1e-9);
}

// Shear acts in the node's own space before its scale: a card drawn at half size and sheared by
// k keeps its bottom edge where x minus k times its drawn height puts it, and leans at the top.
TEST(TransformTest, ShearBeforeScaleThenRotation) {
    auto quad = Quad::create(100, 200);
    quad->setScale(0.5);
    quad->setShearX(0.5);
    quad->setPosition(300 - 0.5 * 100, 50);
    const Point bottomLeft = quad->localToGlobal({0, 200});
    // The shear moves local (0, 200) to (0.5 * 200, 200) = (100, 200), and the scale halves that
    // to (50, 100). Added to the position (250, 50), this is (300, 150).
    EXPECT_NEAR(bottomLeft.x, 300, 1e-9);
    EXPECT_NEAR(bottomLeft.y, 150, 1e-9);
    // At local y 0 the shear adds nothing, so this corner is the position itself.
    const Point topLeft = quad->localToGlobal({0, 0});
    EXPECT_NEAR(topLeft.x, 250, 1e-9);
    EXPECT_NEAR(topLeft.y, 50, 1e-9);

    // With a quarter turn the sheared column lies along the y axis.
    quad->setPosition(0, 0);
    quad->setRotation(std::numbers::pi / 2);
    const Point p = quad->localToGlobal({0, 200});
    // After shear and scale the point is (50, 100), and the quarter turn makes it (-100, 50).
    EXPECT_NEAR(p.x, -100, 1e-9);
    EXPECT_NEAR(p.y, 50, 1e-9);
    // A shear that is not a number is ignored and the old one stays.
    quad->setShearX(std::nan(""));
    EXPECT_EQ(quad->shearX(), 0.5);
}

// One way to place the nodes. The name becomes part of the test's name, so it must be unique and
// hold only letters, digits and underscores.
struct DrawCase {
    std::string name;
    std::function<void(Sprite& parent, Quad& quad)> place;
};

// Carries one DrawCase into each run of the test below; it needs no setup of its own.
class DrawsWhereBoundsSay : public testing::TestWithParam<DrawCase> {};

// The vertices drawn and the bounds come from the same transform: the drawn quad's corners span
// exactly the node's bounds on the stage, and its drawn centre hits the node.
TEST_P(DrawsWhereBoundsSay, DrawnCornersSpanTheBounds) {
    auto stage = Stage::create(800, 600);
    auto parent = Sprite::create();
    auto quad = Quad::create(60, 30);
    stage->addChild(parent);
    parent->addChild(quad);
    // Runs once both nodes are in the tree, so a case may change the parent as well as the quad.
    GetParam().place(*parent, *quad);

    RecordingSupport support;
    stage->render(support, RenderState{});
    // Stops the test here if the count is wrong, as the code below reads the first quad.
    ASSERT_EQ(support.quads.size(), 1u);
    const SDL_Vertex* v = support.quads[0].v;
    float minX = v[0].position.x, maxX = minX, minY = v[0].position.y, maxY = minY;
    // Mirrored or rotated nodes can have any vertex at the far left or top, so the extremes are
    // searched among all four.
    for (int i = 0; i < 4; ++i) {
        minX = std::min(minX, v[i].position.x);
        maxX = std::max(maxX, v[i].position.x);
        minY = std::min(minY, v[i].position.y);
        maxY = std::max(maxY, v[i].position.y);
    }
    const Rect bounds = quad->getBounds(nullptr);
    // Vertices are floats while bounds are doubles, so the tolerance is wider than elsewhere.
    EXPECT_NEAR(minX, bounds.x, 1e-3);
    EXPECT_NEAR(minY, bounds.y, 1e-3);
    EXPECT_NEAR(maxX, bounds.right(), 1e-3);
    EXPECT_NEAR(maxY, bounds.bottom(), 1e-3);
    // Each drawn corner is where localToGlobal puts the corner of the quad.
    const Point corners[] = {{0, 0}, {60, 0}, {0, 30}, {60, 30}};
    // The vertex order is top left, top right, bottom left, bottom right in the quad's own space.
    for (int i = 0; i < 4; ++i) {
        const Point g = quad->localToGlobal(corners[i]);
        EXPECT_NEAR(v[i].position.x, g.x, 1e-3) << i;
        EXPECT_NEAR(v[i].position.y, g.y, 1e-3) << i;
    }
    // Vertices 0 and 3 are opposite corners, so their midpoint is the centre however the quad is
    // turned.
    const Point centre{(v[0].position.x + v[3].position.x) / 2.0, (v[0].position.y + v[3].position.y) / 2.0};
    // The hit is the quad, not the sprite or stage around it.
    EXPECT_EQ(stage->hitTest(centre), quad.get());
}

INSTANTIATE_TEST_SUITE_P(Cases, DrawsWhereBoundsSay,
                         testing::Values(DrawCase{"pivotAndScale",
                                                  [](Sprite&, Quad& q) {
                                                      // The pivot is the middle of the 60 x 30 quad, so
                                                      // the drawn 90 x 15 box is centred on (200, 100).
                                                      q.setPivot(30, 15);
                                                      q.setScale(1.5, 0.5);
                                                      q.setPosition(200, 100);
                                                  }},
                                         DrawCase{"pivotScaleAndRotation",
                                                  [](Sprite&, Quad& q) {
                                                      q.setPivot(30, 15);
                                                      q.setScale(2, 3);
                                                      q.setRotation(0.7);
                                                      q.setPosition(300, 200);
                                                  }},
                                         DrawCase{"mirroredAboutAPivot",
                                                  [](Sprite&, Quad& q) {
                                                      // With scale -2 local x 0 lands at 300 + 20 = 320
                                                      // and local x 60 at 300 - 100 = 200, so the left
                                                      // vertices are drawn on the right.
                                                      q.setPivot(10, 5);
                                                      q.setScale(-2, 1);
                                                      q.setPosition(300, 200);
                                                  }},
                                         DrawCase{"insideAPivotedScaledRotatedParent",
                                                  [](Sprite& p, Quad& q) {
                                                      // Both nodes have a pivot, a scale and a rotation,
                                                      // so a wrong order in joining the two transforms
                                                      // would show.
                                                      p.setPivot(50, 40);
                                                      p.setScale(0.8);
                                                      p.setRotation(-0.4);
                                                      p.setPosition(400, 300);
                                                      q.setPivot(30, 15);
                                                      q.setScale(1.25);
                                                      q.setRotation(std::numbers::pi / 2);
                                                      q.setPosition(20, 10);
                                                  }}),
                         [](const auto& info) { return info.param.name; });

TEST(TransformTest, NegativeScaleMirrorsAboutThePivot) {
    auto quad = Quad::create(40, 10);
    quad->setX(100);
    quad->setScaleX(-1);
    // The quad runs leftwards from its position, from 100 to 60, and its bounds still have a
    // positive width.
    expectRect(quad->getBounds(nullptr), 60, 0, 40, 10);
    EXPECT_NEAR(quad->width(), 40, 1e-9);

    quad->setPivotX(20);
    // With the pivot in the middle the box reaches 20 to each side of 100.
    expectRect(quad->getBounds(nullptr), 80, 0, 40, 10);
    const Point p = quad->localToGlobal({0, 0});
    // Local x 0 is 20 left of the pivot, and the mirror puts it 20 to the right.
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
    // Only outer lies between its own space and the root's, and it is not rotated, so sizes double
    // and x becomes 100 + 2 * x.
    EXPECT_NEAR(global.width, inOuter.width * 2, 1e-9);
    EXPECT_NEAR(global.x, 100 + inOuter.x * 2, 1e-9);
    // In its own space a node's transform plays no part.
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
    // This branch is only shifted by (-50, 20), so its coordinates are the global ones plus 50 and
    // minus 20.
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
    // The children together span 40 x 50 from the sprite's origin, which sits at (5, 5).
    expectRect(sprite->getBounds(nullptr), 5, 5, 40, 50);
    sprite->setClipRect(Rect{0, 0, 20, 20});
    // The clip is in the sprite's own space and cuts off the second child entirely.
    expectRect(sprite->getBounds(nullptr), 5, 5, 20, 20);

    auto empty = Sprite::create();
    empty->setPosition(7, 8);
    // An empty sprite still has a place: a rect of no size at its position.
    expectRect(empty->getBounds(nullptr), 7, 8, 0, 0);
}

TEST(TransformTest, SettingWidthScales) {
    auto quad = Quad::create(50, 20);
    quad->setWidth(100);
    quad->setHeight(10);
    // The setters change the scale and not the quad's own size: 100 / 50 = 2 and 10 / 20 = 0.5.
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
    // Each property keeps the last finite value it had, or its default if none was set.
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
    // NaN compares false with both limits, so a clamp made of plain comparisons can let it
    // through; the result must still be within 0 to 1.
    quad->setAlpha(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(quad->alpha(), 0);
}

} // namespace
} // namespace engine
