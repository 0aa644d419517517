#include "engine/app/App.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/display/TextField.h"
#include "engine/display/TextureAtlas.h"

#include <gtest/gtest.h>

#include <SDL_image.h>

#include <array>
#include <filesystem>
#include <numbers>

namespace engine {
namespace {

// A 64 x 32 sheet: a red tile with a white border on the left, a green and blue checker on the right.
std::shared_ptr<Texture> sheet() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 255, 255, 255));
    SDL_Rect red{2, 2, 28, 28};
    SDL_FillRect(s, &red, SDL_MapRGBA(s->format, 220, 40, 40, 255));
    SDL_Rect arrow{2, 12, 14, 8}; // marks the left side, so mirroring shows
    SDL_FillRect(s, &arrow, SDL_MapRGBA(s->format, 255, 220, 0, 255));
    for (int y = 0; y < 32; y += 8)
        for (int x = 32; x < 64; x += 8) {
            SDL_Rect cell{x, y, 8, 8};
            const bool even = ((x / 8) + (y / 8)) % 2 == 0;
            SDL_FillRect(s, &cell,
                         even ? SDL_MapRGBA(s->format, 40, 200, 80, 255)
                              : SDL_MapRGBA(s->format, 40, 80, 220, 255));
        }
    auto texture = Texture::fromSurface(*s);
    SDL_FreeSurface(s);
    return texture;
}

SDL_Color pixelAt(SDL_Surface* s, int x, int y) {
    const Uint32 p = *reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch + x * 4);
    SDL_Color c;
    SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

constexpr SDL_Color background{0x20, 0x28, 0x38, 255};

void expectColor(SDL_Color c, SDL_Color want, const char* where) {
    EXPECT_EQ((std::array{c.r, c.g, c.b}), (std::array{want.r, want.g, want.b})) << where;
}

TEST(ScreenshotTest, SmallSceneIsSavedAsPng) {
    App app(AppConfig{.width = 400, .height = 300, .headless = true});
    ASSERT_TRUE(app.ok()) << app.error();
    Stage& stage = app.stage();
    stage.setColor(0x202838);

    auto atlas = TextureAtlas::fromXml(sheet(), R"(<TextureAtlas>
        <SubTexture name="tile" x="0" y="0" width="32" height="32"/>
        <SubTexture name="checker" x="32" y="0" width="32" height="32"/>
    </TextureAtlas>)");
    ASSERT_NE(atlas, nullptr);
    auto tile = atlas->getTexture("tile");
    auto checker = atlas->getTexture("checker");

    // Row of images: plain, mirrored, rotated, greyed, scaled.
    auto plain = Image::create(tile);
    plain->setPosition(20, 20);
    stage.addChild(plain);
    auto mirrored = Image::create(tile);
    mirrored->setPosition(100, 20);
    mirrored->setScaleX(-1);
    stage.addChild(mirrored);
    auto rotated = Image::create(tile);
    rotated->setPivot(16, 16);
    rotated->setPosition(140, 36);
    rotated->setRotation(std::numbers::pi / 4);
    stage.addChild(rotated);
    auto grey = Image::create(tile);
    grey->setPosition(180, 20);
    grey->setFilter(ColorFilter::grey);
    stage.addChild(grey);
    auto big = Image::create(checker);
    big->setPosition(230, 20);
    big->setScale(2);
    stage.addChild(big);

    // A sprite clipped to 60 x 40 holding a 128 x 128 checker.
    auto clipped = Sprite::create();
    clipped->setPosition(20, 100);
    clipped->setClipRect(Rect{0, 0, 60, 40});
    auto inside = Image::create(checker);
    inside->setScale(4);
    clipped->addChild(inside);
    stage.addChild(clipped);

    // A white quad at half alpha over a red tile.
    auto under = Image::create(tile);
    under->setPosition(120, 100);
    under->setScale(2);
    stage.addChild(under);
    auto veil = Quad::create(40, 40, 0xFFFFFF);
    veil->setPosition(140, 120);
    veil->setAlpha(0.5);
    stage.addChild(veil);

    TextFormat format;
    format.font = "STHeitiSC-Medium";
    format.size = 32;
    format.color = 0xFFE040;
    format.glow = true;
    format.glowColor = 0x000000;
    auto text = TextField::create(360, 60, "你好，世界 Elmstride", format);
    text->setPosition(20, 200);
    stage.addChild(text);

    const std::string path = std::string(ELM_BINARY_DIR) + "/screenshots/scene.png";
    std::filesystem::remove(path);
    std::string error;
    ASSERT_TRUE(app.saveScreenshot(path, &error)) << error;

    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    EXPECT_EQ(shot->w, 400);
    EXPECT_EQ(shot->h, 300);
    EXPECT_EQ(pixelAt(shot, 44, 46).r, 220);                   // plain tile, red
    EXPECT_EQ(pixelAt(shot, 95, 36).g, 220);                   // mirrored: the yellow mark is on the right
    EXPECT_EQ(pixelAt(shot, 90, 120).r, 0x20);                 // beyond the clip: background
    EXPECT_NE(pixelAt(shot, 70, 120).r, 0x20);                 // inside the clip: checker
    EXPECT_NEAR(pixelAt(shot, 170, 150).g, (40 + 255) / 2, 3); // half-alpha white over red
    const SDL_Color g = pixelAt(shot, 190, 25);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);

    // Rotated a quarter turn's half about its centre (140, 36): a diamond. Its top corner is the
    // white border, the red lies right of the centre, and the corner of the unturned box is empty.
    expectColor(pixelAt(shot, 140, 15), {255, 255, 255}, "rotated: top corner");
    expectColor(pixelAt(shot, 149, 34), {220, 40, 40}, "rotated: red right of the centre");
    expectColor(pixelAt(shot, 124, 20), background, "rotated: outside the diamond");

    // Scaled twice: the checker's 8 px cells are 16 px, starting green at (230, 20).
    const SDL_Color green{40, 200, 80, 255}, blue{40, 80, 220, 255};
    expectColor(pixelAt(shot, 230, 20), green, "scaled: first cell");
    expectColor(pixelAt(shot, 245, 35), green, "scaled: first cell's last pixel");
    expectColor(pixelAt(shot, 246, 20), blue, "scaled: second cell");
    expectColor(pixelAt(shot, 230, 36), blue, "scaled: second row");
    expectColor(pixelAt(shot, 293, 83), green, "scaled: last pixel");
    expectColor(pixelAt(shot, 294, 40), background, "scaled: beyond its 64 px");

    // The text: yellow glyphs edged with the dark glow inside its box, nothing of it below.
    int yellow = 0, dark = 0, below = 0;
    for (int y = 200; y < 300; ++y)
        for (int x = 20; x < 380; ++x) {
            const SDL_Color c = pixelAt(shot, x, y);
            const bool isYellow = c.r > 200 && c.g > 180 && c.b < 120;
            if (y >= 260) {
                below += isYellow;
                continue;
            }
            yellow += isYellow;
            dark += c.r < 0x18 && c.g < 0x18 && c.b < 0x18;
        }
    EXPECT_GT(yellow, 300);
    EXPECT_GT(dark, 100);
    EXPECT_EQ(below, 0);
    SDL_FreeSurface(shot);
}

} // namespace
} // namespace engine
