/*
 * Checks what a display tree hands to the renderer, by drawing it into a recorder and reading back
 * the quads, clips, colours and texture coordinates. Most tests flatten a sprite, change something
 * and draw again, to tell what the snapshot froze from what still applies live. The others cover
 * batches that copy quads, images with trimmed textures, and the alpha and filter passed down from
 * parent to child.
 */
#include "RecordingSupport.h"
#include "TestTextures.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Each call uses a new recorder and a default state, so the result holds this one draw alone. The
// root's own transform and alpha are applied as well, which is why a group at x = 100 yields
// vertices at 100.
RecordingSupport draw(DisplayObject& root) {
    RecordingSupport support;
    root.render(support, RenderState{});
    return support;
}

TEST(FlattenTest, FrozenUntilFlattenedAgain) {
    auto group = Sprite::create();
    auto quad = Quad::create(10, 10, 0xFF0000);
    group->addChild(quad);
    group->flatten();
    EXPECT_TRUE(group->isFlattened());

    quad->setX(50);
    quad->setColor(0x00FF00);
    auto second = Quad::create(5, 5);
    group->addChild(second);
    auto frozen = draw(*group);
    // Asserted, not just expected: the lines below index the vector and must not run if it is
    // empty.
    ASSERT_EQ(frozen.quads.size(), 1u);
    EXPECT_EQ(frozen.quads[0].v[0].position.x, 0);
    EXPECT_EQ(frozen.quads[0].v[0].color.r, 255);

    group->flatten();
    auto refreshed = draw(*group);
    ASSERT_EQ(refreshed.quads.size(), 2u);
    EXPECT_EQ(refreshed.quads[0].v[0].position.x, 50);
    EXPECT_EQ(refreshed.quads[0].v[0].color.g, 255);

    group->unflatten();
    // With the snapshot dropped, children are drawn live again: of the two quads the hidden one is
    // missing at once, with no new flatten.
    second->setVisible(false);
    EXPECT_EQ(draw(*group).quads.size(), 1u);
}

TEST(FlattenTest, SnapshotFollowsTheSpritesOwnTransformAndAlpha) {
    auto group = Sprite::create();
    group->addChild(Quad::create(10, 10));
    group->flatten();
    group->setPosition(100, 20);
    group->setAlpha(0.5);
    auto out = draw(*group);
    ASSERT_EQ(out.quads.size(), 1u);
    EXPECT_EQ(out.quads[0].v[0].position.x, 100);
    // Vertex 3 is the corner opposite vertex 0, so its y is the group's 20 plus the quad's height
    // of 10.
    EXPECT_EQ(out.quads[0].v[3].position.y, 30);
    // Half of 255 is 127.5, recorded as 128.
    EXPECT_EQ(out.quads[0].v[0].color.a, 128);
    // Moved again: the cached vertices are not reused.
    group->setX(0);
    EXPECT_EQ(draw(*group).quads[0].v[0].position.x, 0);
}

TEST(FlattenTest, FlatteningABatchLeavesTheBatchsOwnDrawingAsItWas) {
    auto group = Sprite::create();
    auto batch = QuadBatch::create();
    auto quad = Quad::create(10, 10);
    batch->addQuad(*quad);
    group->addChild(batch);
    RenderState shifted;
    shifted.matrix = Matrix{1, 0, 0, 1, 50, 0};
    RecordingSupport frame;
    // Drawn once with an offset of 50 before the flatten, so that a position left over in the
    // batch would leak into the snapshot and give 250 instead of 200 below.
    batch->render(frame, shifted);
    // Recorded where the batch stands in the group, not where it was last drawn.
    group->flatten();
    group->setX(200);
    auto flat = draw(*group);
    ASSERT_EQ(flat.quads.size(), 1u);
    EXPECT_EQ(flat.quads[0].v[0].position.x, 200);
    // Drawn again as before: the same place as then.
    RecordingSupport again;
    batch->render(again, shifted);
    ASSERT_EQ(again.quads.size(), 1u);
    EXPECT_EQ(again.quads[0].v[0].position.x, 50);
    EXPECT_EQ(again.quads[0].v[3].position.x, 60);
}

TEST(FlattenTest, TouchesStillReachTheChildren) {
    auto stage = Stage::create(100, 100);
    auto group = Sprite::create();
    auto button = Quad::create(10, 10);
    stage->addChild(group);
    group->addChild(button);
    group->flatten();
    // The snapshot serves drawing only; the hit test still walks the real children and finds the
    // quad under (5, 5).
    EXPECT_EQ(stage->hitTest({5, 5}), button.get());
}

TEST(FlattenTest, InnerClipsAreKeptAndFollowTheSprite) {
    auto group = Sprite::create();
    auto clipped = Sprite::create();
    clipped->setClipRect(Rect{0, 0, 4, 4});
    clipped->addChild(Quad::create(10, 10));
    group->addChild(clipped);
    group->flatten();
    group->setPosition(10, 10);
    auto out = draw(*group);
    ASSERT_EQ(out.clips.size(), 1u);
    // The clip was recorded at the group's origin and moves with the group, which was placed at
    // (10, 10) only after the flatten.
    EXPECT_EQ(out.clips[0], (Rect{10, 10, 4, 4}));
    ASSERT_EQ(out.quads.size(), 1u);
    EXPECT_EQ(out.quads[0].clipDepth, 1);
}

TEST(FlattenTest, SnapshotKeepsItsTexturesAlive) {
    auto group = Sprite::create();
    auto texture = solidTexture(4, 4);
    // A weak pointer watches the texture root without keeping it alive itself.
    std::weak_ptr<TextureRoot> root = texture->sharedRoot();
    auto image = Image::create(texture);
    group->addChild(image);
    group->flatten();
    // The child, the image and the local texture are let go one after another, which leaves the
    // snapshot as the last owner; unflatten then frees the root.
    group->removeChildren();
    image.reset();
    texture.reset();
    EXPECT_FALSE(root.expired());
    EXPECT_EQ(draw(*group).quads.size(), 1u);
    group->unflatten();
    EXPECT_TRUE(root.expired());
}

TEST(QuadBatchTest, AddsImagesWithTheirTransformsAndFlips) {
    auto texture = solidTexture(10, 20);
    auto image = Image::create(texture);
    auto batch = QuadBatch::create();
    batch->addImage(*image);
    // Flipped around its own origin and moved to 30, the 10 wide image covers x 20 to 30.
    image->setScaleX(-1);
    image->setX(30);
    batch->addImage(*image);
    image->setX(999); // later changes do not show
    auto quad = Quad::create(5, 5, 0x123456);
    batch->addQuad(*quad, Matrix{1, 0, 0, 1, 40, 0}, 0.5);
    EXPECT_EQ(batch->numQuads(), 3u);

    auto out = draw(*batch);
    ASSERT_EQ(out.quads.size(), 3u);
    // Mirrored copy: its left edge (u = 0) sits at x = 30, its right edge at x = 20.
    EXPECT_EQ(out.quads[1].v[0].position.x, 30);
    EXPECT_EQ(out.quads[1].v[1].position.x, 20);
    EXPECT_EQ(out.quads[1].v[0].tex_coord.x, 0);
    EXPECT_EQ(out.quads[2].texture, nullptr);
    EXPECT_EQ(out.quads[2].v[0].color.a, 128);
    // The plain quad, 5 wide at x = 40, sets the right edge at 45; the images set the height of
    // 20.
    EXPECT_EQ(batch->getBounds(nullptr), (Rect{0, 0, 45, 20}));

    batch->clear();
    EXPECT_TRUE(draw(*batch).quads.empty());
}

TEST(ImageTest, NewTextureTakesItsSizeAndTrimmedFramesKeepTheirBox) {
    auto sheet = solidTexture(64, 64);
    auto small = Texture::fromTexture(sheet, {0, 0, 8, 8});
    // The region is 10 x 12 in the sheet, but its frame describes a 16 x 16 box in which the
    // region starts at (3, 2), the negated frame origin.
    auto trimmed = Texture::fromTexture(sheet, {8, 0, 10, 12}, Rect{-3, -2, 16, 16});
    auto image = Image::create(small);
    image->setScale(2);
    EXPECT_EQ(image->width(), 16);

    image->setTexture(trimmed);
    EXPECT_EQ(image->width(), 32); // scale kept, size from the new frame
    image->setScale(1);
    EXPECT_EQ(image->getBounds(image.get()), (Rect{0, 0, 16, 16}));
    auto out = draw(*image);
    ASSERT_EQ(out.quads.size(), 1u);
    EXPECT_EQ(out.quads[0].v[0].position.x, 3);
    EXPECT_EQ(out.quads[0].v[0].position.y, 2);
    // The drawn quad covers the region alone: from x = 3 it is 10 wide and ends at 13, though the
    // bounds report the full 16.
    EXPECT_EQ(out.quads[0].v[3].position.x, 13);
    EXPECT_FLOAT_EQ(out.quads[0].v[0].tex_coord.x, 8.0f / 64);
    EXPECT_FLOAT_EQ(out.quads[0].v[3].tex_coord.y, 12.0f / 64);
}

TEST(RenderStateTest, AlphaMultipliesAndFiltersInherit) {
    auto outer = Sprite::create();
    auto inner = Sprite::create();
    auto image = Image::create(solidTexture(2, 2));
    outer->addChild(inner);
    inner->addChild(image);
    outer->setAlpha(0.5);
    inner->setAlpha(0.5);
    outer->setFilter(ColorFilter::grey);
    auto out = draw(*outer);
    ASSERT_EQ(out.quads.size(), 1u);
    // Both alphas multiply: 0.5 * 0.5 * 255 is 63.75, recorded as 64.
    EXPECT_EQ(out.quads[0].v[0].color.a, 64);
    EXPECT_EQ(out.quads[0].filter, ColorFilter::grey);

    inner->setVisible(false);
    EXPECT_TRUE(draw(*outer).quads.empty());
    inner->setVisible(true);
    inner->setAlpha(0);
    // A subtree with alpha 0 sends no quads at all, just like a hidden one.
    EXPECT_TRUE(draw(*outer).quads.empty());
}

} // namespace
} // namespace engine
