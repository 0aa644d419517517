/*
 * Checks that a texture decodes PNG bytes and can be reloaded in place under its regions, and that
 * a tween lets go of a destroyed node. The PNG input is made in memory by pngBytes, so the tests
 * need no image files.
 */
#include "RecordingSupport.h"
#include "TestTextures.h"

#include "engine/core/Juggler.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<std::uint8_t> pngBytes(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    // A memory stream can't grow, so the buffer starts with room for the raw pixels plus 1024
    // bytes and is cut down afterwards.
    std::vector<std::uint8_t> out(static_cast<std::size_t>(w * h * 4 + 1024));
    SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
    IMG_SavePNG_RW(s, rw, 0);
    // The stream's position is the length of the written PNG, so it is read before the stream is
    // closed.
    out.resize(static_cast<std::size_t>(SDL_RWtell(rw)));
    SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

TEST(TextureTest, PngBytesDecodeAndReloadKeepsRegions) {
    auto texture = Texture::fromBytes(pngBytes(16, 8));
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->width(), 16);
    EXPECT_EQ(texture->height(), 8);
    auto region = Texture::fromTexture(texture, {8, 0, 8, 8});
    // The region starts at pixel 8 of 16, so u0 is 0.5; after the reload it is 8 of 32, or 0.25.
    EXPECT_FLOAT_EQ(static_cast<float>(region->u0()), 0.5f);

    // A restore that reads the file again: the same regions, the new pixels.
    ASSERT_TRUE(texture->root().reload(pngBytes(32, 8)));
    EXPECT_EQ(texture->root().width(), 32);
    EXPECT_FLOAT_EQ(static_cast<float>(region->u0()), 0.25f);
    std::string error;
    const std::uint8_t junk[] = {0x89, 'P', 'N', 'G'};
    EXPECT_FALSE(texture->root().reload(junk, &error));
    EXPECT_EQ(texture->root().width(), 32); // a failed reload keeps the old pixels
}

TEST(NodeTweenTest, TweenOfADestroyedNodeIsDropped) {
    Juggler juggler;
    auto node = Sprite::create();
    bool completed = false;
    juggler.tween(
        node, {.durationMs = 100, .to = {{TweenProperty::x, 50}}, .onComplete = [&] { completed = true; }});
    juggler.advanceTime(50);
    // Half of the 100 ms has passed, so x is halfway from 0 to 50.
    EXPECT_DOUBLE_EQ(node->x(), 25);
    node.reset();
    // This step goes past the end of the tween, yet onComplete must not run for a node that is
    // gone.
    juggler.advanceTime(100);
    EXPECT_FALSE(completed);
}

} // namespace
} // namespace engine
