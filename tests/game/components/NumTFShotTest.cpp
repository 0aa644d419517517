/*
 * Draws sample texts in all styles into one picture, saves it, and reads the file back to check
 * that the red digits came out red. The test sets up its assets by itself: the packaged root is
 * set first, then the managers are started and the base atlas is loaded, and after that the text
 * is drawn.
 */
#include "ComponentsFixture.h"

#include "engine/display/Quad.h"
#include "game/ShotStage.h"
#include "game/common/components/text/MyNumTF.h"

#include <SDL_image.h>

namespace {

// Every style's glyph row and some word pictures, saved for a person to look at.
TEST(NumTFShot, EveryStyleDrawn) {
    GameTestContext gameContext;
    // The root is shared by the whole program, so the old one is kept to be put back at the end.
    const auto savedRoot = engine::PackagedFiles::root();
    engine::PackagedFiles::setRoot(ELM_BINARY_DIR);
    AssetMng::init();
    ItemMng::initClientConfig();
    PoolMng::init();
    AssetMng::loadTmpTextureAtlas("base");

    {
        ShotStage shotStage(1100, 880, ShotStage::Root::Unscaled);
        ASSERT_TRUE(shotStage.ok()) << shotStage.error();
        auto& stage = *shotStage.root();
        stage.addChild(engine::Quad::create(1100, 880, 0x1D2B4A));
        double y = 8;
        for (int type = 0; type < static_cast<int>(MyNumTF::STYLES.size()); ++type) {
            auto tf = MyNumTF::getMyNumTF(12, y, nullptr, type, false);
            tf->setText("0123456789+-/.%lvc");
            stage.addChild(tf);
            // Each row moves down by its own style's height plus 4, so the first, 42 high at 8, is
            // followed by one at 54.
            y += MyNumTF::STYLES[static_cast<std::size_t>(type)].height + 4;
        }
        for (const char* words : {"A25B30C8", "lv9D3E100G", "7IJKQ12M30N", "O5P3R+20", "Z999a01b05"}) {
            auto tf = MyNumTF::getMyNumTF(12, y, nullptr, MyNumTF::WHITE, false);
            tf->setText(words);
            stage.addChild(tf);
            y += 46;
        }
        shotStage.shoot("numtf", gameContext.clock(), 0);
        const std::string path = shotStage.path("numtf");

        // The red row's first digit shows red ink over the blue ground.
        SDL_Surface* loaded = IMG_Load(path.c_str());
        ASSERT_NE(loaded, nullptr);
        // RGBA32 fixes the byte order, so p[0], p[1] and p[2] below are red, green and blue on any
        // machine.
        SDL_Surface* shot = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        int red = 0;
        // The area is the first cell, 24 x 42 from 12, 8. The ground's red is only 0x1D, so it
        // cannot pass for ink.
        for (int py = 8; py < 50; ++py)
            for (int px = 12; px < 36; ++px) {
                const auto* p = static_cast<const std::uint8_t*>(shot->pixels) + py * shot->pitch + px * 4;
                if (p[0] > 180 && p[1] < 140 && p[2] < 140) ++red;
            }
        SDL_FreeSurface(shot);
        EXPECT_GT(red, 40);
    }
    engine::PackagedFiles::setRoot(savedRoot);
}

} // namespace
