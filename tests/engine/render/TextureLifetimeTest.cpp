// Pictures that let their CPU pixels go once uploaded, are unloaded whole and come back from their
// source, drawn through the batcher on a software renderer.
#include "engine/display/Image.h"
#include "engine/display/Stage.h"
#include "engine/display/Texture.h"
#include "engine/display/TextureRoot.h"
#include "engine/render/Batcher.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

using Bytes = std::vector<std::uint8_t>;

// PNG bytes of a 128 x 128 picture: the left half `left`, the right half green at half alpha.
std::shared_ptr<const Bytes> png(SDL_Color left) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 128, 32, SDL_PIXELFORMAT_RGBA32);
    const SDL_Rect halves[] = {{0, 0, 64, 128}, {64, 0, 64, 128}};
    SDL_FillRect(s, &halves[0], SDL_MapRGBA(s->format, left.r, left.g, left.b, left.a));
    SDL_FillRect(s, &halves[1], SDL_MapRGBA(s->format, 0, 200, 0, 128));
    Bytes out(256 * 1024);
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    IMG_SavePNG_RW(s, rw, 0);
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return std::make_shared<const Bytes>(std::move(out));
}

class TextureLifetime : public testing::Test {
protected:
    void SetUp() override {
        target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
        renderer = SDL_CreateSoftwareRenderer(target);
        ASSERT_NE(renderer, nullptr) << SDL_GetError();
        TextureRoot::setRenderer(renderer);
        batcher = std::make_unique<Batcher>(renderer);
        stage = Stage::create(64, 64);
        bytes = png({200, 100, 50, 255});
        sheet = Texture::fromBytes(*bytes);
        ASSERT_TRUE(sheet);
        sheet->root().setSource([this] {
            ++sourced;
            return bytes;
        });
        sheet->root().setKeepPixels(false);
        left = Texture::fromTexture(sheet, {4, 4, 8, 8});
        right = Texture::fromTexture(sheet, {70, 4, 8, 8});
    }
    void TearDown() override {
        stage.reset();
        TextureRoot::setRenderer(nullptr);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    // A frame as the app draws it.
    void frame() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        batcher->render(*stage);
        SDL_RenderFlush(renderer);
        TextureRoot::frameDrawn();
    }
    SDL_Color pixel(int x, int y) {
        Uint8 r, g, b, a;
        const Uint32 p = static_cast<Uint32*>(target->pixels)[y * target->pitch / 4 + x];
        SDL_GetRGBA(p, target->format, &r, &g, &b, &a);
        return {r, g, b, a};
    }
    ImagePtr add(const std::shared_ptr<Texture>& t, double x, ColorFilter filter = ColorFilter::none) {
        auto image = Image::create(t);
        image->setX(x);
        image->setFilter(filter);
        stage->addChild(image);
        return image;
    }
    TextureRoot& root() { return sheet->root(); }

    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<Batcher> batcher;
    StagePtr stage;
    std::shared_ptr<const Bytes> bytes;
    int sourced = 0;
    std::shared_ptr<Texture> sheet, left, right;
};

TEST_F(TextureLifetime, UploadedPicturesLetTheirPixelsGoAndFiltersReadTheirCellsBack) {
    EXPECT_NE(root().surface(), nullptr); // nothing uploaded yet
    add(left, 0);
    add(left, 10, ColorFilter::grey);
    add(right, 20, ColorFilter::grey);
    add(right, 30, ColorFilter::brightness);
    frame();
    EXPECT_EQ(root().surface(), nullptr);
    EXPECT_EQ(root().cpuBytes(), 0u);
    EXPECT_TRUE(root().loaded());
    EXPECT_EQ(pixel(1, 1).r, 200);
    const int grey = static_cast<int>(0.3 * 200 + 0.59 * 100 + 0.11 * 50 + 0.5);
    EXPECT_NEAR(pixel(11, 1).r, grey, 1);
    EXPECT_NEAR(pixel(11, 1).b, grey, 1);
    // Half alpha over black: the cells' alpha came back with their colour.
    const int greenGrey = static_cast<int>(0.59 * 200 + 0.5);
    EXPECT_NEAR(pixel(21, 1).r, (greenGrey + 1) / 2, 2);
    EXPECT_NEAR(pixel(31, 1).r, 128, 2);
    EXPECT_NEAR(pixel(31, 1).b, 128, 2);
    // Read back from the renderer's copy: the encoded picture was not decoded again.
    EXPECT_EQ(sourced, 0);
}

TEST_F(TextureLifetime, AnIdlePictureGoesAfterTheFirstFrameThatDoesNotDrawIt) {
    auto shown = add(left, 0);
    frame();
    root().unloadWhenIdle();
    // Still drawn: it stays, and waits.
    frame();
    EXPECT_TRUE(root().loaded());
    EXPECT_TRUE(root().unloadPending());
    EXPECT_EQ(pixel(1, 1).r, 200);
    shown->removeFromParent();
    frame();
    EXPECT_FALSE(root().loaded());
    EXPECT_EQ(root().uploadedBytes(), 0u);
    EXPECT_EQ(sourced, 0);

    // Drawn again, it comes back from its source, whole and with its filters.
    add(left, 0);
    add(right, 10, ColorFilter::grey);
    frame();
    EXPECT_EQ(sourced, 1);
    EXPECT_EQ(pixel(1, 1).r, 200);
    EXPECT_NEAR(pixel(11, 1).g, (static_cast<int>(0.59 * 200 + 0.5) + 1) / 2, 2);
    EXPECT_EQ(root().surface(), nullptr);

    // Made ready ahead of its frame, a pending picture is kept.
    root().unload();
    root().unloadWhenIdle();
    root().prepare();
    EXPECT_TRUE(root().loaded());
    EXPECT_FALSE(root().unloadPending());
    EXPECT_EQ(sourced, 2);
}

TEST_F(TextureLifetime, LostDeviceRestoresWhatWasLoadedThroughItsHook) {
    auto other = Texture::fromBytes(*bytes);
    other->root().setSource([this] { return bytes; });
    other->root().setKeepPixels(false);
    int restores = 0, otherRestores = 0;
    const auto blue = png({0, 0, 255, 255});
    root().setRestore([&] {
        ++restores;
        root().reload(*blue);
    });
    other->root().setRestore([&] { ++otherRestores; });
    add(left, 0);
    frame();
    other->root().unload();
    TextureRoot::restoreAll();
    EXPECT_EQ(restores, 1);
    EXPECT_EQ(otherRestores, 0); // nothing was there to restore: its source rebuilds it when used
    frame();
    EXPECT_EQ(pixel(1, 1).b, 255);
    EXPECT_EQ(root().surface(), nullptr);
    EXPECT_EQ(sourced, 0);
}

} // namespace
} // namespace engine
