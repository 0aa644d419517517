#include "engine/render/Batcher.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/Redraw.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/display/TextureAtlas.h"

#include <gtest/gtest.h>

#include <SDL.h>

namespace engine {
namespace {

std::shared_ptr<Texture> solid(int w, int h, Uint8 r, Uint8 g, Uint8 b, Uint8 a = 255) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, a));
    auto t = Texture::fromSurface(*s);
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
        TextureRoot::setRenderer(renderer);
        batcher = std::make_unique<Batcher>(renderer);
        batcher->setRecorder(&recorder);
        stage = Stage::create(64, 64);
    }
    void TearDown() override {
        stage.reset();
        TextureRoot::setRenderer(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    const std::vector<DrawCall>& frame() {
        recorder.clear();
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        batcher->render(*stage);
        SDL_RenderFlush(renderer);
        return recorder.calls();
    }
    SDL_Color pixel(int x, int y) {
        Uint8 r, g, b, a;
        const Uint32 p = static_cast<Uint32*>(target->pixels)[y * target->pitch / 4 + x];
        SDL_GetRGBA(p, target->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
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
    EXPECT_EQ(calls[0].vertexCount, 12);
    EXPECT_EQ(calls[0].indexCount, 18);
    EXPECT_EQ(calls[0].texture, &sheetA->root());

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
    clipped->setClipRect(Rect{0.5, 0, 10, 10});
    clipped->setPosition(20, 20);
    stage->addChild(clipped);
    add(sheet, 0, 0, clipped);
    add(sheet, 2, 0, clipped);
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
    inner->setClipRect(Rect{10, 10, 30, 30});
    add(sheet, 12, 12, inner);
    auto calls = frame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].clip->x, 10);
    EXPECT_EQ(calls[0].clip->w, 10);

    inner->setClipRect(Rect{30, 30, 5, 5});
    EXPECT_TRUE(frame().empty());
}

TEST_F(BatcherTest, UnchangedFrameIsSubmittedAgainAndChangesAreSeen) {
    auto sheet = solid(8, 8, 255, 255, 255);
    auto image = add(sheet);
    ASSERT_EQ(frame().size(), 1u);
    ASSERT_EQ(frame().size(), 1u); // reused: same calls
    EXPECT_EQ(pixel(1, 1).r, 255);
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
    EXPECT_EQ(node->draws, 2); // the first still frame is kept, the next ones reuse it
    requestRedraw();
    frame();
    EXPECT_EQ(node->draws, 3);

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
    const int grey = static_cast<int>(0.3 * 200 + 0.59 * 100 + 0.11 * 50 + 0.5);
    EXPECT_NEAR(pixel(9, 1).r, grey, 1);
    EXPECT_NEAR(pixel(9, 1).b, grey, 1);
    EXPECT_EQ(pixel(17, 1).r, 255);
    EXPECT_EQ(pixel(17, 1).b, 255);
    EXPECT_NEAR(pixel(25, 1).r, 128, 2);
    EXPECT_EQ(pixel(33, 1).r, 200);
    EXPECT_EQ(pixel(34, 1).r, 0);
}

TEST_F(BatcherTest, RestoredTextureIsDrawnWithItsNewPixels) {
    auto texture = solid(4, 4, 255, 0, 0);
    add(texture);
    frame();
    EXPECT_EQ(pixel(1, 1).r, 255);
    int restores = 0;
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
    // Unsplit, SDL's software blitter overflows on this one and crashes.
    auto big = solid(1024, 1024, 0, 200, 0);
    auto image = add(big, -400, -400);
    image->setScale(800.0 / 1024);
    auto offTarget = add(big, 500, 500);
    const auto& calls = frame();
    ASSERT_EQ(calls.size(), 1u);
    // The 800 x 800 quad went out as a grid of which one cell covers the target; the rest and the
    // image beside the target were dropped.
    EXPECT_EQ(calls[0].vertexCount, 4);
    EXPECT_EQ(pixel(1, 1).g, 200);
    EXPECT_EQ(pixel(63, 63).g, 200);
}

TEST_F(BatcherTest, SolidQuadsShareARun) {
    auto a = Quad::create(4, 4, 0xFF0000);
    auto b = Quad::create(4, 4, 0x00FF00);
    b->setX(4);
    stage->addChild(a);
    stage->addChild(b);
    const auto& calls = frame();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].texture, nullptr);
    EXPECT_EQ(pixel(5, 1).g, 255);
}

} // namespace
} // namespace engine
