/*
 * Checks the picture component MyImage and the solid rectangles of MyQuad by their size, quads and
 * vertices. An image is made from a texture name with an optional size, and may then be cut to a
 * fraction of its width, given another texture or greyed. Where a call should change nothing, the
 * tests compare the engine's redraw revision before and after it.
 */
#include "ComponentsFixture.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Redraw.h"
#include "engine/display/Texture.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/MyQuad.h"
#include "game/configs/AssetMng.h"

#include <span>
#include <vector>

namespace {

using Images = Components;

// "panel_small" is 480 x 300, "alert_panel" 868 x 454.
TEST_F(Images, IsMadeAtItsPlaceAndSize) {
    // A height of -1 means no height was asked for: h stays 0 and the picture keeps its own 300,
    // while the width of 480 is brought to 240.
    auto img = MyImage::getMyImage(10, 20, root.get(), "panel_small", 240, -1);
    EXPECT_EQ(img->parent(), root.get());
    EXPECT_EQ(img->x(), 10);
    EXPECT_EQ(img->y(), 20);
    EXPECT_EQ(img->w, 240);
    EXPECT_EQ(img->h, 0);
    EXPECT_DOUBLE_EQ(img->width(), 240);
    EXPECT_DOUBLE_EQ(img->height(), 300);

    // Without arguments the image has no parent and no texture, and so no quads.
    auto bare = MyImage::getMyImage();
    EXPECT_EQ(bare->parent(), nullptr);
    EXPECT_EQ(bare->numQuads(), 0u);
}

// One fraction to set and the width that must then be drawn.
struct Cut {
    double fraction;
    double width; // 0: nothing drawn
};

TEST_F(Images, ShowsTheFractionClampedToTheTexture) {
    // The full width is 240, so 0.5 gives 120, 1.5 is cut to 1 and -1 is raised to 0. 0.001 of the
    // 480 wide texture is 0.48 of a pixel, yet 0.5 is drawn, which is one texture pixel at half
    // scale.
    const Cut cuts[] = {{0.5, 120}, {1.5, 240}, {1, 240}, {-1, 0}, {0, 0}, {0.25, 60}, {0.001, 0.5}};
    auto img = MyImage::getMyImage(0, 0, root.get(), "panel_small", 240, 150);
    for (const Cut& c : cuts) {
        img->setFraction(c.fraction);
        // At fraction zero the quad is gone altogether, not merely empty. The 0.25 after it checks
        // that the quad comes back.
        if (c.width == 0) {
            EXPECT_EQ(img->numQuads(), 0u) << c.fraction;
            continue;
        }
        ASSERT_EQ(img->numQuads(), 1u) << c.fraction;
        EXPECT_NEAR(img->width(), c.width, 1e-9) << c.fraction;
        EXPECT_NEAR(img->height(), 150, 1e-9) << c.fraction;
    }
}

TEST_F(Images, TheSameFractionTwiceDrawsOnce) {
    auto img = MyImage::getMyImage(0, 0, root.get(), "panel_small");
    img->setFraction(0.3);
    const auto drawn = engine::redrawRevision();
    img->setFraction(0.3);
    EXPECT_EQ(engine::redrawRevision(), drawn);
    // NaN is unequal even to itself, so a plain comparison with the old fraction would let it
    // through. It must be ignored and leave 0.3 in place.
    img->setFraction(std::nan(""));
    EXPECT_EQ(engine::redrawRevision(), drawn);
    EXPECT_DOUBLE_EQ(img->fraction(), 0.3);
}

TEST_F(Images, AWholeImageDrawsLikeAPlainImageOfItsTexture) {
    auto img = MyImage::getMyImage(0, 0, nullptr, "panel_small", 240, 150);
    auto plain = engine::Image::create(AssetMng::getTexture("panel_small"));
    // Half of 480 x 300 is 240 x 150, the size given to the image above.
    plain->setScale(0.5);
    Recorded whole, expected, again;
    img->render(whole, {});
    plain->render(expected, {});
    ASSERT_EQ(whole.vertices.size(), 4u);
    EXPECT_TRUE(sameVertices(whole, expected));
    // Cutting and then restoring must give back the very vertices of the uncut picture, with no
    // trace of the cut left.
    img->setFraction(0.5);
    img->setFraction(1);
    img->render(again, {});
    EXPECT_TRUE(sameVertices(again, expected));
}

TEST_F(Images, AFractionOutlivesANewTexture) {
    auto sized = MyImage::getMyImage(0, 0, root.get(), "panel_small", 240, 100);
    sized->setFraction(0.4);
    sized->setData("alert_panel");
    // The asked width of 240 still holds for the new texture: 240 * 0.4 = 96.
    EXPECT_NEAR(sized->width(), 96, 1e-9);
    EXPECT_NEAR(sized->height(), 100, 1e-9);

    auto natural = MyImage::getMyImage(0, 0, root.get(), "panel_small");
    natural->setFraction(0.4);
    EXPECT_NEAR(natural->width(), 192, 1e-9);
    natural->setData("alert_panel");
    // Without an asked size the new texture's own width counts: 868 * 0.4 = 347.2.
    EXPECT_NEAR(natural->width(), 347.2, 1e-4); // float vertices
    EXPECT_NEAR(natural->height(), 454, 1e-9);
}

TEST_F(Images, AMissingTextureIsReportedAndKeepsTheDrawing) {
    auto img = MyImage::getMyImage(0, 0, root.get(), "panel_small");
    img->setData("no_such_picture");
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.back().msg, "no_such_picture texture 缺失！");
    // The old picture stays at its width of 480 when the new name is not found.
    EXPECT_DOUBLE_EQ(img->width(), 480);
}

TEST_F(Images, DisablingGreysWithAPooledFilter) {
    auto img = MyImage::getMyImage(0, 0, root.get(), "panel_small");
    EXPECT_TRUE(img->enable());
    img->setEnable(false);
    EXPECT_FALSE(img->enable());
    EXPECT_EQ(img->filter(), engine::ColorFilter::grey);
    // Disabling twice does not stack: a single enable must clear the grey. Enabling once more must
    // not cause a redraw.
    img->setEnable(false);
    img->setEnable(true);
    EXPECT_EQ(img->filter(), engine::ColorFilter::none);
    const auto drawn = engine::redrawRevision();
    img->setEnable(true);
    EXPECT_EQ(engine::redrawRevision(), drawn);
}

TEST_F(Images, QuadsAreSolidRectangles) {
    // The sprite carries the place and the alpha, while the quad inside it carries the size and
    // the colour.
    auto veil = MyQuad::getMyQuadSprte(1190, 700, root.get(), 5, 6, 0x102030, 0.6);
    EXPECT_EQ(veil->parent(), root.get());
    EXPECT_TRUE(veil->isFlattened());
    EXPECT_DOUBLE_EQ(veil->alpha(), 0.6);
    EXPECT_EQ(veil->x(), 5);
    EXPECT_EQ(veil->y(), 6);
    ASSERT_EQ(veil->numChildren(), 1);
    auto inner = std::dynamic_pointer_cast<engine::Quad>(veil->childAt(0));
    ASSERT_TRUE(inner);
    EXPECT_DOUBLE_EQ(inner->width(), 1190);
    EXPECT_DOUBLE_EQ(inner->height(), 700);
    EXPECT_EQ(inner->color(), 0x102030u);

    auto area = MyQuad::getMyQuad(40, 30);
    EXPECT_EQ(area->parent(), nullptr);
    EXPECT_DOUBLE_EQ(area->alpha(), 1);
    // Here there is no sprite around it, so place, alpha and colour are all on the quad itself.
    auto placed = MyQuad::getMyQuad(40, 30, root.get(), 7, 8, 0xFF0000, 0.5);
    EXPECT_EQ(placed->parent(), root.get());
    EXPECT_EQ(placed->x(), 7);
    EXPECT_DOUBLE_EQ(placed->alpha(), 0.5);
    EXPECT_EQ(placed->color(), 0xFF0000u);
}

// A screen's backdrop covers the whole canvas from its corner, black unless told otherwise.
TEST_F(Images, BackdropCoversTheCanvas) {
    struct Case {
        double alpha;
        std::uint32_t color;
    };
    for (const Case c : {Case{0.6, 0x000000}, Case{1, 0x123456}}) {
        // A colour of 0 in the table means the argument is left out, so the first case tests that
        // the default is black.
        auto backdrop =
            c.color ? MyQuad::backdrop(root.get(), c.alpha, c.color) : MyQuad::backdrop(root.get(), c.alpha);
        EXPECT_EQ(backdrop->parent(), root.get());
        EXPECT_TRUE(backdrop->isFlattened());
        EXPECT_DOUBLE_EQ(backdrop->alpha(), c.alpha);
        EXPECT_EQ(backdrop->x(), 0);
        EXPECT_EQ(backdrop->y(), 0);
        ASSERT_EQ(backdrop->numChildren(), 1);
        auto inner = std::dynamic_pointer_cast<engine::Quad>(backdrop->childAt(0));
        ASSERT_TRUE(inner);
        EXPECT_DOUBLE_EQ(inner->width(), 1190);
        EXPECT_DOUBLE_EQ(inner->height(), 700);
        EXPECT_EQ(inner->color(), c.color);
    }
}

} // namespace
