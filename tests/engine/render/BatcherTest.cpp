/*
 * Draws small display trees through Batcher into a surface in memory and checks both the recorded
 * draw calls and the resulting pixels. A test builds its tree under the fixture's stage, calls
 * frame() to clear, render and flush, then reads the calls it returned or single pixels of the
 * target. The calls show how quads are merged into runs and whether they went out as blits or
 * triangles; the pixels show that neither choice changed the picture. Textures depend on the
 * renderer set on TextureRoot, so they are made after SetUp() has set it.
 */
#include "engine/render/Batcher.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Redraw.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextureAtlas.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <array>
#include <limits>
#include <optional>
#include <vector>

namespace engine {
namespace {

std::shared_ptr<Texture> solid(int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
    auto t = Texture::fromSurface(*s);
    // The surface is freed here, so callers have only the texture to hold on to.
    SDL_FreeSurface(s);
    return t;
}

// A software renderer drawing into a 64 x 64 surface.
class BatcherTest : public testing::Test {
protected:
    void SetUp() override {
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        // TextureRoot holds the renderer for all textures, not for one batcher, which is why
        // TearDown() has to take it back.
        TextureRoot::setRenderer(renderer);
        batcher = std::make_unique<Batcher>(renderer);
        batcher->setRecorder(&recorder);
        stage = Stage::create(64, 64);
    }
    void TearDown() override {
        // Taken down in reverse: the stage lets go of its tree first, TextureRoot forgets the
        // renderer before it is destroyed, and the surface goes last because the software renderer
        // draws into it.
        stage.reset();
        TextureRoot::setRenderer(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    // Returns the recorder's own list, which the next call clears and fills again. Tests that
    // compare several frames either copy it with auto or call frame() anew; a reference kept from
    // before shows the latest frame.
    const std::vector<DrawCall>& frame() {
        recorder.clear();
        // On a black background a pixel that nothing painted reads 0, which is what the checks for
        // cut or moved content rely on.
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        batcher->render(*stage);
        // SDL queues its drawing commands; without the flush pixel() could read the surface before
        // they are carried out.
        SDL_RenderFlush(renderer);
        return recorder.calls();
    }
    SDL_Color pixel(int x, int y) {
        Uint8 r, g, b, a;
        // The pitch counts bytes per row and a pixel takes four, so dividing by 4 gives the row
        // length in pixels. With a pitch of 256, pixel(1, 2) reads element 2 * 64 + 1 = 129.
        const Uint32 p = static_cast<Uint32*>(target->pixels)[y * target->pitch / 4 + x];
        SDL_GetRGBA(p, target->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
    // Without a parent the image goes on the stage. It is added last, so it is drawn over earlier
    // siblings, and the order of add() calls is the order of the expected draw calls.
    ImagePtr add(const std::shared_ptr<Texture>& t, double x = 0, double y = 0, SpritePtr parent = nullptr) {
        auto image = Image::create(t);
        image->setPosition(x, y);
        (parent ? parent : stage)->addChild(image);
        return image;
    }

    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Batcher> batcher;
    DrawRecorder recorder;
    StagePtr stage;
};

TEST_F(BatcherTest, RegionsOfOneTextureMergeAndOthersSplit) {
    auto sheetA = solid(16, 16, 255, 0, 0);
    auto sheetB = solid(16, 16, 0, 255, 0);
    auto a1 = Texture::fromTexture(sheetA, {0, 0, 8, 8});
    auto a2 = Texture::fromTexture(sheetA, {8, 8, 8, 8});
    add(a1, 0, 0);
    add(a2, 8, 0);
    auto nested = Sprite::create();
    stage->addChild(nested);
    add(a1, 16, 0, nested); // still the same run across the container
    auto calls = frame();
    ASSERT_EQ(calls.size(), 1u);
    // Three quads of four vertices and six indices each.
    EXPECT_EQ(calls[0].vertexCount, 12);
    EXPECT_EQ(calls[0].indexCount, 18);
    EXPECT_EQ(calls[0].texture, &sheetA->root());

    // The second sheet comes between two uses of the first. Drawing order must hold, so the last
    // image can't join the first run: three quads, then one, then one.
    add(sheetB, 24, 0);
    add(a2, 32, 0);
    calls = frame();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[1].texture, &sheetB->root());
    EXPECT_EQ(batcher->drawCallsLastFrame(), 3);
}

TEST_F(BatcherTest, BlendFilterAndClipSplitRuns) {
    auto sheet = solid(8, 8, 255, 255, 255);
    add(sheet, 0, 0);
    add(sheet, 0, 8)->setBlendMode(BlendMode::add);
    add(sheet, 0, 16)->setFilter(ColorFilter::grey);
    auto clipped = Sprite::create();
    // Moved to x = 20 the clip reaches from 20.5 to 30.5. It touches pixels 20 to 30, hence the
    // width of 11 expected below.
    clipped->setClipRect(Rect{0.5, 0, 10, 10});
    clipped->setPosition(20, 20);
    stage->addChild(clipped);
    add(sheet, 0, 0, clipped);
    add(sheet, 2, 0, clipped);
    // Same texture, blend mode and filter as the images before it, but outside the clip, so it
    // needs a run of its own.
    add(sheet, 40, 40);
    const auto& calls = frame();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[1].blendMode, BlendMode::add);
    EXPECT_EQ(calls[2].filter, ColorFilter::grey);
    ASSERT_TRUE(calls[3].clip.has_value());
    EXPECT_EQ(calls[3].clip->x, 20);
    EXPECT_EQ(calls[3].clip->w, 11); // every pixel the clip touches
    EXPECT_EQ(calls[3].vertexCount, 8);
    EXPECT_FALSE(calls[4].clip.has_value());
}

TEST_F(BatcherTest, NestedClipsIntersectAndEmptyClipsDrawNothing) {
    auto sheet = solid(8, 8, 255, 255, 255);
    auto outer = Sprite::create();
    auto inner = Sprite::create();
    stage->addChild(outer);
    outer->addChild(inner);
    outer->setClipRect(Rect{0, 0, 20, 20});
    // The inner clip reaches from 10 to 40 and the outer one ends at 20, which leaves 10 to 20: x
    // = 10, width 10.
    inner->setClipRect(Rect{10, 10, 30, 30});
    add(sheet, 12, 12, inner);
    auto calls = frame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].clip->x, 10);
    EXPECT_EQ(calls[0].clip->w, 10);

    // Starts at 30, beyond the outer clip's end at 20. The empty overlap must drop the quad
    // altogether; treating it as no clip would draw the image in full.
    inner->setClipRect(Rect{30, 30, 5, 5});
    EXPECT_TRUE(frame().empty());
}

TEST_F(BatcherTest, NestedClipsThatDifferOnlyInHeightEachCutTheirOwnContent) {
    auto strip = solid(10, 40, 255, 255, 255);
    auto outer = Sprite::create();
    auto inner = Sprite::create();
    stage->addChild(outer);
    outer->setClipRect(Rect{0, 0, 30, 30});
    outer->addChild(inner);
    inner->setClipRect(Rect{0, 0, 30, 12});
    add(strip, 0, 0, inner);
    add(strip, 15, 0, outer); // same texture, next in line: only the clip's height tells them apart
    const auto& calls = frame();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].clip->h, 12);
    EXPECT_EQ(calls[1].clip->h, 30);
    // A height of 12 keeps rows 0 to 11, so row 12 is the first black one under the inner sprite,
    // while the outer strip goes on to row 29.
    EXPECT_EQ(pixel(5, 11).r, 255);
    EXPECT_EQ(pixel(5, 12).r, 0);
    EXPECT_EQ(pixel(20, 12).r, 255);
    EXPECT_EQ(pixel(20, 29).r, 255);
    EXPECT_EQ(pixel(20, 30).r, 0);
}

// Apart from the first, each case differs from {4, 4, 20, 20} in one side by one pixel, so a
// comparison that forgets a side fails in the case named after it.
struct ClipCase {
    const char* name;
    Rect second; // the first sibling's clip is {4, 4, 20, 20}
    std::size_t calls;
};

class BatcherClipCases : public BatcherTest, public testing::WithParamInterface<ClipCase> {};

// Sibling sprites drawing the same texture share a run only when their clips agree on all four sides.
TEST_P(BatcherClipCases, SiblingClipsMergeOnlyWhenEqual) {
    auto sheet = solid(8, 8, 255, 255, 255);
    const Rect clips[] = {{4, 4, 20, 20}, GetParam().second};
    for (const Rect& clip : clips) {
        auto sprite = Sprite::create();
        sprite->setClipRect(clip);
        stage->addChild(sprite);
        add(sheet, 6, 6, sprite);
    }
    const auto& calls = frame();
    ASSERT_EQ(calls.size(), GetParam().calls);
    // The second sibling is drawn last, so the last call carries its clip, whether it has its own
    // run or shares the first one's because the clips are equal.
    const SDL_Rect last = *calls.back().clip;
    const Rect& want = GetParam().second;
    EXPECT_EQ((std::array{last.x, last.y, last.w, last.h}),
              (std::array{int(want.x), int(want.y), int(want.width), int(want.height)}));
}

INSTANTIATE_TEST_SUITE_P(Cases, BatcherClipCases,
                         testing::Values(ClipCase{"equal", {4, 4, 20, 20}, 1},
                                         ClipCase{"left", {5, 4, 20, 20}, 2},
                                         ClipCase{"top", {4, 5, 20, 20}, 2},
                                         ClipCase{"width", {4, 4, 21, 20}, 2},
                                         ClipCase{"height", {4, 4, 20, 21}, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BatcherTest, UnchangedFrameIsSubmittedAgainAndChangesAreSeen) {
    auto sheet = solid(8, 8, 255, 255, 255);
    auto image = add(sheet);
    ASSERT_EQ(frame().size(), 1u);
    ASSERT_EQ(frame().size(), 1u); // reused: same calls
    EXPECT_EQ(pixel(1, 1).r, 255);
    // Moving the image must make the kept frame stale. Were the old frame submitted again, pixel
    // (1, 1) would still be white.
    image->setX(30);
    frame();
    EXPECT_EQ(pixel(1, 1).r, 0);
    EXPECT_EQ(pixel(31, 1).r, 255);
    image->removeFromParent();
    EXPECT_TRUE(frame().empty());
}

// Counts how often the tree walk reaches it.
class CountingNode : public DisplayObject {
public:
    static std::shared_ptr<CountingNode> create() {
        return std::shared_ptr<CountingNode>(new CountingNode());
    }
    int draws = 0;

protected:
    // The quad gives each frame one draw call, so the test can tell a reused frame from one that
    // was left empty.
    void draw(RenderSupport& support, const RenderState& state) override {
        ++draws;
        support.addColorQuad(state, {0, 0, 4, 4}, 0xFFFFFF);
    }
};

TEST_F(BatcherTest, StillFramesAreKeptAndSubmittedWithoutAWalk) {
    auto node = CountingNode::create();
    stage->addChild(node);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(frame().size(), 1u);
    // Of the four frames the first two walk the tree: the first sees a change, the second finds
    // nothing new and is kept. Frames three and four submit what was kept.
    EXPECT_EQ(node->draws, 2); // the first still frame is kept, the next ones reuse it
    // The tree itself has not changed; the request alone must lead to one more walk, the third.
    requestRedraw();
    frame();
    EXPECT_EQ(node->draws, 3);

    // With reuse off each frame walks the tree again, so two frames take the count from 3 to 5.
    batcher->setFrameReuse(false);
    frame();
    frame();
    EXPECT_EQ(node->draws, 5);
}

TEST_F(BatcherTest, PixelsOfFiltersAlphaAndClip) {
    auto texture = solid(4, 4, 200, 100, 50);
    add(texture, 0, 0);
    add(texture, 8, 0)->setFilter(ColorFilter::grey);
    add(texture, 16, 0)->setFilter(ColorFilter::brightness);
    auto half = Quad::create(4, 4, 0xFFFFFF);
    half->setPosition(24, 0);
    half->setAlpha(0.5);
    stage->addChild(half);
    auto clipped = Sprite::create();
    clipped->setClipRect(Rect{0, 0, 2, 4});
    clipped->setPosition(32, 0);
    stage->addChild(clipped);
    add(texture, 0, 0, clipped);
    frame();

    EXPECT_EQ(pixel(1, 1).r, 200);
    EXPECT_EQ(pixel(1, 1).g, 100);
    // Works out to 60 + 59 + 5.5 + 0.5 = 125. The checks allow a difference of 1 for rounding in
    // the filter.
    const int grey = static_cast<int>(0.3 * 200 + 0.59 * 100 + 0.11 * 50 + 0.5);
    EXPECT_NEAR(pixel(9, 1).r, grey, 1);
    EXPECT_NEAR(pixel(9, 1).b, grey, 1);
    // The brightness filter turns any colour fully white and leaves only the alpha to tell pixels
    // apart.
    EXPECT_EQ(pixel(17, 1).r, 255);
    EXPECT_EQ(pixel(17, 1).b, 255);
    // White at alpha 0.5 over black is 127.5; the tolerance covers rounding of the alpha and of
    // the blend.
    EXPECT_NEAR(pixel(25, 1).r, 128, 2);
    // The clip is two pixels wide from x = 32, so 33 is the last column drawn and 34 stays black.
    EXPECT_EQ(pixel(33, 1).r, 200);
    EXPECT_EQ(pixel(34, 1).r, 0);
}

// A 256 x 256 picture in four coloured quadrants, the bottom right one half transparent.
std::shared_ptr<Texture> quadrants() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 256, 256, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect areas[] = {{0, 0, 128, 128}, {128, 0, 128, 128}, {0, 128, 128, 128}, {128, 128, 128, 128}};
    const SDL_Color colours[] = {{200, 0, 0, 255}, {0, 200, 0, 255}, {0, 0, 200, 255}, {200, 100, 50, 128}};
    // SDL_FillRect writes the colour as it is and does not blend, so the last quadrant really
    // holds alpha 128.
    for (int i = 0; i < 4; ++i)
        SDL_FillRect(s, &areas[i],
                     SDL_MapRGBA(s->format, colours[i].r, colours[i].g, colours[i].b, colours[i].a));
    auto t = Texture::fromSurface(*s);
    SDL_FreeSurface(s);
    return t;
}

TEST_F(BatcherTest, FiltersAreMadeOfThePartDrawnInWholeCells) {
    auto sheet = quadrants();
    TextureRoot& root = sheet->root();
    // The part is the asked area widened to whole cells of 64 texels. For "across cells", 60 to 70
    // touches columns 0 to 128 and 100 to 140 touches rows 64 to 192, which gives {0, 64, 128,
    // 128}. An end that lies on a cell edge doesn't take in the next cell, an empty range at the
    // far edge still gets the last cell, and coordinates beyond the picture are cut to it. Values
    // that are not numbers get the whole picture.
    struct Case {
        const char* name;
        float u0, v0, u1, v1; // in texels of the 256 x 256 picture
        SDL_Rect part;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Case> cases = {
        {"inside one cell", 70, 70, 90, 90, {64, 64, 64, 64}},
        {"across cells", 60, 100, 70, 140, {0, 64, 128, 128}},
        {"on cell edges", 64, 0, 128, 64, {64, 0, 64, 64}},
        {"at the far edge", 250, 256, 256, 256, {192, 192, 64, 64}},
        {"the whole picture", 0, 0, 256, 256, {0, 0, 256, 256}},
        {"beyond the picture", -300, -1, 600, 900, {0, 0, 256, 256}},
        {"not a number", nan, nan, nan, nan, {0, 0, 256, 256}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto part =
            root.filteredPart(ColorFilter::grey, c.u0 / 256, c.v0 / 256, c.u1 / 256, c.v1 / 256);
        ASSERT_NE(part.texture, nullptr);
        EXPECT_EQ((std::array{part.texels.x, part.texels.y, part.texels.w, part.texels.h}),
                  (std::array{c.part.x, c.part.y, c.part.w, c.part.h}));
        // Asked again, or for a little less of the same cells, it is the same part.
        EXPECT_EQ(
            root.filteredPart(ColorFilter::grey, c.u0 / 256, c.v0 / 256, c.u1 / 256, c.v1 / 256).texture,
            part.texture);
    }
    // Texels 70 to 80 and 65 to 90 lie in the same cell, 64 to 128, so both requests share one
    // texture. Another filter on the same cell needs its own.
    const auto small = root.filteredPart(ColorFilter::grey, 70.f / 256, 70.f / 256, 80.f / 256, 80.f / 256);
    EXPECT_EQ(small.texture,
              root.filteredPart(ColorFilter::grey, 65.f / 256, 65.f / 256, 90.f / 256, 90.f / 256).texture);
    EXPECT_NE(
        small.texture,
        root.filteredPart(ColorFilter::brightness, 70.f / 256, 70.f / 256, 80.f / 256, 80.f / 256).texture);
    // Without a renderer no filtered texture can be made, and callers must be ready for null.
    TextureRoot::setRenderer(nullptr);
    EXPECT_EQ(root.filteredPart(ColorFilter::grey, 0, 0, 1, 1).texture, nullptr);
    TextureRoot::setRenderer(renderer);
}

TEST_F(BatcherTest, FilteredRegionsOfALargePictureShowTheirOwnPixels) {
    auto sheet = quadrants();
    // Regions near each quadrant's corner, so their parts take in texels of other quadrants too.
    auto green = Texture::fromTexture(sheet, {130, 100, 8, 8});
    auto clear = Texture::fromTexture(sheet, {130, 130, 8, 8});
    add(green, 0, 0)->setFilter(ColorFilter::grey);
    add(clear, 16, 0)->setFilter(ColorFilter::brightness);
    // Eight texels at 2.5 cover 20 pixels, from 32 to 51 across and 0 to 19 down. (51, 19) is thus
    // the last pixel inside and (52, 20) the first outside.
    auto scaled = add(green, 32, 0);
    scaled->setFilter(ColorFilter::grey);
    scaled->setScale(2.5);
    const auto& calls = frame();
    ASSERT_EQ(calls.size(), 3u);
    for (const DrawCall& call : calls) {
        EXPECT_EQ(call.texture, &sheet->root()); // told as the picture and its filter
        EXPECT_EQ(call.blits, 1);                // still rectangles on the software renderer
    }
    EXPECT_EQ(calls[1].filter, ColorFilter::brightness);
    // The region is pure green at 200, so only the green weight counts: 118.
    const int grey = static_cast<int>(0.59 * 200 + 0.5);
    for (const SDL_Point at : {SDL_Point{0, 0}, SDL_Point{7, 7}, SDL_Point{32, 0}, SDL_Point{51, 19}}) {
        EXPECT_NEAR(pixel(at.x, at.y).r, grey, 1) << at.x << "," << at.y;
        EXPECT_NEAR(pixel(at.x, at.y).b, grey, 1) << at.x << "," << at.y;
    }
    EXPECT_EQ(pixel(8, 0).r, 0);
    EXPECT_EQ(pixel(52, 20).r, 0);
    // White at half alpha over black.
    EXPECT_NEAR(pixel(17, 1).r, 128, 2);
    EXPECT_NEAR(pixel(17, 1).g, 128, 2);

    // New pixels make new parts.
    SDL_Surface* pixels = sheet->root().surface();
    // Writing to the surface alone isn't noticed; markPixelsChanged() has to follow so that the
    // filtered parts made earlier are not used again. The fill is opaque, so the brightness image
    // goes from half to full white, and the grey one drops to 11.
    SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 0, 0, 100, 255));
    sheet->root().markPixelsChanged();
    frame();
    EXPECT_NEAR(pixel(1, 1).r, static_cast<int>(0.11 * 100 + 0.5), 1);
    EXPECT_EQ(pixel(17, 1).r, 255);
}

TEST_F(BatcherTest, RestoredTextureIsDrawnWithItsNewPixels) {
    auto texture = solid(4, 4, 255, 0, 0);
    add(texture);
    frame();
    EXPECT_EQ(pixel(1, 1).r, 255);
    int restores = 0;
    // The callback repaints the surface and then reports the change, in that order. It holds
    // references to the test's locals, so restoreAll() has to run while they are alive.
    texture->root().setRestore([&] {
        ++restores;
        SDL_Surface* pixels = texture->root().surface();
        SDL_FillRect(pixels, nullptr, SDL_MapRGBA(pixels->format, 0, 0, 255, 255));
        texture->root().markPixelsChanged();
    });
    TextureRoot::restoreAll();
    frame();
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(pixel(1, 1).r, 0);
    EXPECT_EQ(pixel(1, 1).b, 255);
}

TEST_F(BatcherTest, LargeTexturedQuadsDrawOnTheSoftwareRenderer) {
    // Unsplit, SDL's software triangle blitter overflows on these and crashes.
    auto big = solid(1024, 1024, 0, 200, 0);
    auto image = add(big, -400, -400);
    // Scales 1024 texels to 800 pixels, so the image reaches from -400 to 400 and covers the whole
    // target.
    image->setScale(800.0 / 1024);
    // Lies wholly beside the 64 x 64 target, yet it is still counted in the vertices and blits
    // below.
    add(big, 500, 500);
    auto calls = frame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].vertexCount, 8); // blits need no grid
    EXPECT_EQ(calls[0].blits, 2);
    EXPECT_EQ(pixel(1, 1).g, 200);
    EXPECT_EQ(pixel(63, 63).g, 200);

    // Rotated, the 800 x 800 quad goes out as a grid of which only the one cell covering the target is
    // kept; the image beside the target is still a blit.
    image->setRotation(0.001);
    calls = frame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].vertexCount, 8);
    EXPECT_EQ(calls[0].blits, 1);
    EXPECT_EQ(pixel(1, 1).g, 200);
    EXPECT_EQ(pixel(63, 63).g, 200);
}

// The target's pixel as SDL reads it back.
SDL_Color readPixel(SDL_Renderer* renderer, int x, int y) {
    const SDL_Rect at{x, y, 1, 1};
    Uint8 p[4] = {}; // RGBA32 is these bytes in this order
    // The last argument is the length of a row in bytes: one pixel of four.
    SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_RGBA32, p, 4);
    return {p[0], p[1], p[2], p[3]};
}

TEST_F(BatcherTest, RectanglesAreBlitWithTheirTrianglesPixels) {
    // A green region amid red texels, at an offset whose texture coordinate times the width falls short.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 23, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 0, 0, 255));
    // The region starts at column 7 of 23. Should 7 / 23 * 23 come out just under 7, cutting off
    // the fraction would pick column 6, which is red. The probes therefore check red as well as
    // green.
    const SDL_Rect region{7, 0, 7, 4};
    SDL_FillRect(s, &region, SDL_MapRGBA(s->format, 0, 255, 0, 255));
    auto sheet = Texture::fromSurface(*s);
    SDL_FreeSurface(s);
    auto green = Texture::fromTexture(sheet, {7, 0, 7, 4});
    struct Probe {
        int x, y;
        Uint8 green; // and no red, which the texels beside the region have
    };
    // Each case probes the last pixels inside an edge and the first ones outside. Scaled by 4, the
    // 7 x 4 region covers 28 x 16 pixels, from (10, 10) to (37, 25). From x = -15 it ends before
    // 13, so column 12 is the last. At 10.75 the right edge is 17.75, and the floor of both edges
    // leaves columns 10 to 16.
    struct Case {
        const char* name;
        double x, y, scale, alpha;
        std::optional<Rect> clip;
        std::vector<Probe> probes;
    };
    const std::vector<Case> cases = {
        {"plain", 10, 10, 1, 1, {}, {{10, 10, 255}, {16, 13, 255}, {17, 10, 0}, {9, 10, 0}}},
        {"scaled", 10, 10, 4, 1, {}, {{10, 10, 255}, {37, 25, 255}, {38, 10, 0}, {10, 26, 0}}},
        // Edges fill from their floor, as the triangles did.
        {"fractional", 10.75, 10.25, 1, 1, {}, {{10, 10, 255}, {16, 13, 255}, {17, 10, 0}, {10, 14, 0}}},
        {"half alpha", 10, 10, 1, 0.5, {}, {{11, 11, 128}}},
        {"clipped", 10, 10, 4, 1, Rect{0, 0, 22, 21.5}, {{21, 21, 255}, {22, 10, 0}, {10, 22, 0}}},
        {"off the left", -15, 10, 4, 1, {}, {{0, 10, 255}, {12, 25, 255}, {13, 10, 0}}},
        {"off the bottom right", 50, 55, 4, 1, {}, {{63, 63, 255}, {50, 55, 255}, {49, 55, 0}, {50, 54, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stage is shared by all cases, so the last case's image must go or it would add to
        // the calls and pixels.
        stage->removeChildren();
        auto parent = Sprite::create();
        // Most cases carry no rectangle here, which leaves the sprite unclipped.
        parent->setClipRect(c.clip);
        stage->addChild(parent);
        auto image = add(green, c.x, c.y, parent);
        image->setScale(c.scale);
        image->setAlpha(c.alpha);
        const auto& calls = frame();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].blits, 1);
        for (const Probe& p : c.probes) {
            const SDL_Color got = readPixel(renderer, p.x, p.y);
            EXPECT_LE(got.r, 2) << p.x << "," << p.y;
            EXPECT_NEAR(got.g, p.green, 2) << p.x << "," << p.y;
        }
    }
}

// Draws the four given vertices with its texture.
class VertexNode : public DisplayObject {
public:
    static std::shared_ptr<VertexNode> create(std::shared_ptr<Texture> texture, std::array<SDL_Vertex, 4> v) {
        return std::shared_ptr<VertexNode>(new VertexNode(std::move(texture), v));
    }

protected:
    VertexNode(std::shared_ptr<Texture> texture, std::array<SDL_Vertex, 4> v)
        : texture_(std::move(texture)), v_(v) {}
    // Ignores the render state, so the vertices are taken as target pixels and reach the batcher
    // exactly as the test wrote them.
    void draw(RenderSupport& support, const RenderState&) override {
        support.addQuads(v_, &texture_->root(), BlendMode::normal, ColorFilter::none);
    }

private:
    // addQuads() gets a bare pointer to the texture's root; this reference keeps the texture alive
    // as long as the node.
    std::shared_ptr<Texture> texture_;
    std::array<SDL_Vertex, 4> v_;
};

TEST_F(BatcherTest, QuadsThatAreNoPlainRectangleStayTriangles) {
    auto white = solid(4, 4, 255, 255, 255);
    const SDL_Color w{255, 255, 255, 255}, red{255, 0, 0, 255};
    // Corners are given as top left, top right, bottom left, bottom right. Each quad below breaks
    // this plain layout in its positions or in its colours.
    auto v = [](float x, float y, SDL_Color c, float u, float t) { return SDL_Vertex{{x, y}, c, {u, t}}; };
    struct Case {
        const char* name;
        std::array<SDL_Vertex, 4> quad;
        std::optional<SDL_Point> blank; // inside the quad's bounds, outside the quad
    };
    // The first two quads don't fill their bounds, so blitting the bounds would paint the blank
    // point. The mirrored one runs from right to left while its texture runs from left to right,
    // and the shaded one changes colour from top to bottom, which a blit with a single colour
    // can't show.
    const std::vector<Case> cases = {
        {"rotated",
         {v(20, 0, w, 0, 0), v(40, 20, w, 1, 0), v(0, 20, w, 0, 1), v(20, 40, w, 1, 1)},
         SDL_Point{2, 2}},
        {"skewed",
         {v(0, 0, w, 0, 0), v(20, 0, w, 1, 0), v(20, 20, w, 0, 1), v(40, 20, w, 1, 1)},
         SDL_Point{2, 18}},
        {"mirrored", {v(20, 0, w, 0, 0), v(0, 0, w, 1, 0), v(20, 20, w, 0, 1), v(0, 20, w, 1, 1)}, {}},
        {"shaded", {v(0, 0, w, 0, 0), v(20, 0, w, 1, 0), v(0, 20, red, 0, 1), v(20, 20, red, 1, 1)}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage->removeChildren();
        stage->addChild(VertexNode::create(white, c.quad));
        const auto& calls = frame();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].blits, 0);
        EXPECT_EQ(calls[0].vertexCount, 4);
        // (15, 10) lies inside all four quads. White and red both have full red, so the same check
        // holds for the shaded one.
        EXPECT_EQ(readPixel(renderer, 15, 10).r, 255);
        if (c.blank) {
            EXPECT_EQ(readPixel(renderer, c.blank->x, c.blank->y).r, 0);
        }
    }
}

TEST_F(BatcherTest, SolidQuadsShareARun) {
    auto a = Quad::create(4, 4, 0xFF0000);
    auto b = Quad::create(4, 4, 0x00FF00);
    b->setX(4);
    stage->addChild(a);
    stage->addChild(b);
    const auto& calls = frame();
    // The colour travels with the vertices, so red and green quads need no separate runs. Without
    // a texture the call reports null.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].texture, nullptr);
    EXPECT_EQ(pixel(5, 1).g, 255);
}

} // namespace
} // namespace engine
