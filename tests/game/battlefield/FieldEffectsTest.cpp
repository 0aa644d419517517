/*
 * Checks the battle screen's two overlay animations by handing them frame numbers directly and
 * reading the resulting positions, alphas, scales and visibility. The fixture prepares the
 * packaged art and the battle atlas before each test body, and each test creates its own layer.
 * The curtain and flash tests jump straight to chosen frames, while the banner test plays each
 * frame in turn and compares at the rows of its table. Both layers are also initialised a second
 * time, to show that they return to their starting state with the same number of children.
 */
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "game/FrameFixture.h"
#include "game/PackagedArt.h"
#include "game/configs/AssetMng.h"
#include "game/modules/battle/InterludeAnimationScene.h"
#include "game/modules/battle/ScreenEffectScene.h"

#include <gtest/gtest.h>

namespace {

class FieldEffects : public ::testing::Test {
protected:
    // The banner test looks pictures up by name through AssetMng, so the art and then the atlas
    // are set up before any layer exists.
    void SetUp() override {
        art = std::make_unique<PackagedArt>();
        AssetMng::loadTmpTextureAtlas("battleUI");
    }
    HeadlessFrames frames;
    // Declared after frames, so it is destroyed first.
    std::unique_ptr<PackagedArt> art;
};

// Expected y of the upper and lower halves once setBlack has been given this frame.
struct CurtainCase {
    int frame;
    double top;
    double bottom;
};

// The halves close by a sixth of their height a frame to meet at frame 6, then open the same way;
// frames past 12 leave them open.
TEST_F(FieldEffects, CurtainFramesCloseAndOpen) {
    auto layer = BaseSprite::create<ScreenEffectScene>();
    layer->init();
    EXPECT_FALSE(layer->visible());
    EXPECT_FALSE(layer->white()->visible());
    EXPECT_EQ(layer->topBlack()->y(), -350);
    EXPECT_EQ(layer->bottomBlack()->y(), 700);
    EXPECT_FALSE(layer->touchable());
    // The distance travelled is cut to whole pixels. After 5 of 6 steps a half has moved 350 * 5 /
    // 6 = 291.67, taken as 291, so the top stands at -350 + 291 = -59 and the bottom at 700 - 291
    // = 409. Opening counts from the middle, so frame 7 gives -58 and 408, not a mirror of frame
    // 5.
    const CurtainCase cases[] = {{1, -292, 642},
                                 {3, -175, 525},
                                 {5, -59, 409},
                                 {6, 0, 350},
                                 {7, -58, 408},
                                 {9, -175, 525},
                                 {12, -350, 700},
                                 // The finishing blow's curtain runs on to frame 15.
                                 {13, -350, 700},
                                 {15, -350, 700}};
    for (const auto& c : cases) {
        // Frames 2 and 4 are skipped, so a position has to follow from the frame number alone, not
        // from earlier calls.
        layer->setBlack(c.frame);
        // Holds from frame 12 on as well, when both halves are back off the canvas: the layer
        // stays shown until init hides it.
        EXPECT_TRUE(layer->visible()) << c.frame;
        EXPECT_EQ(layer->topBlack()->y(), c.top) << c.frame;
        EXPECT_EQ(layer->bottomBlack()->y(), c.bottom) << c.frame;
    }
    // init again puts the halves back off the canvas and hides the layer, without new quads.
    const auto top = layer->topBlack();
    layer->init();
    EXPECT_EQ(layer->topBlack(), top);
    EXPECT_EQ(layer->numChildren(), 3);
    EXPECT_FALSE(layer->visible());
}

TEST_F(FieldEffects, WhiteFlashGrowsToFull) {
    auto layer = BaseSprite::create<ScreenEffectScene>();
    layer->init();
    layer->setWhite(1);
    EXPECT_TRUE(layer->visible());
    EXPECT_TRUE(layer->white()->visible());
    // Alpha is the frame divided by 50, so frame 1 gives 0.02 and frame 25 gives 0.5.
    EXPECT_DOUBLE_EQ(layer->white()->alpha(), 0.02);
    layer->setWhite(25);
    EXPECT_DOUBLE_EQ(layer->white()->alpha(), 0.5);
    layer->setWhite(50);
    EXPECT_DOUBLE_EQ(layer->white()->alpha(), 1);
}

// State of the three pictures after this frame; frame 0 is what init leaves before any frame is
// played.
struct BannerCase {
    int frame;
    bool round, ready, go;
    double roundX, readyY, readyAlpha, goAlpha, goScale;
};

// The whole banner played frame by frame, checked where each part changes.
TEST_F(FieldEffects, BannerFramesMoveFadeAndWiden) {
    auto banner = BaseSprite::create<InterludeAnimationScene>();
    banner->init(2);
    ASSERT_TRUE(banner->roundImg() && banner->readyImg() && banner->goImg());
    EXPECT_EQ(banner->roundImg()->texture(), AssetMng::getTexture("War_Prepare_round2"));
    const BannerCase cases[] = {
        {0, true, false, false, -355, -102, 1, 0, 1},      {1, true, false, false, -165, -102, 1, 0, 1},
        {5, true, false, false, 595, -102, 1, 0, 1},       {25, true, false, false, 595, -102, 1, 0, 1},
        {30, true, false, false, 1545, -102, 1, 0, 1},     {31, false, true, false, 1545, -38, 1, 0, 1},
        {35, false, true, false, 1545, 218, 1, 0, 1},      {56, false, true, false, 1545, 218, 0.8, 0, 1},
        {60, false, true, false, 1545, 218, 0, 0, 1},      {61, false, false, true, 1545, 218, 0, 0.2, 1},
        {65, false, false, true, 1545, 218, 0, 1, 1},      {86, false, false, true, 1545, 218, 0, 0.8, 1.04},
        {89, false, false, true, 1545, 218, 0, 0.2, 1.16}, {90, false, false, false, 1545, 218, 0, 0, 1.2},
    };
    int played = 0;
    for (const auto& c : cases) {
        // Plays every frame up to the row's own, so the rows must stay in ascending order. The
        // plate moves 190 a frame in frames 1 to 5, from -355 to 595, rests, then leaves by the
        // same step in frames 26 to 30.
        while (played < c.frame)
            banner->excute(++played);
        EXPECT_EQ(banner->roundImg()->visible(), c.round) << c.frame;
        EXPECT_EQ(banner->readyImg()->visible(), c.ready) << c.frame;
        EXPECT_EQ(banner->goImg()->visible(), c.go) << c.frame;
        EXPECT_EQ(banner->roundImg()->x(), c.roundX) << c.frame;
        EXPECT_EQ(banner->readyImg()->y(), c.readyY) << c.frame;
        // The fades go in steps of 0.2, which binary fractions can't hold exactly, hence the
        // tolerance.
        EXPECT_NEAR(banner->readyImg()->alpha(), c.readyAlpha, 1e-9) << c.frame;
        EXPECT_NEAR(banner->goImg()->alpha(), c.goAlpha, 1e-9) << c.frame;
        EXPECT_NEAR(banner->goImg()->scaleX(), c.goScale, 1e-9) << c.frame;
    }
    // Another round swaps the plate's picture and starts over.
    banner->init(3);
    EXPECT_EQ(banner->roundImg()->texture(), AssetMng::getTexture("War_Prepare_round3"));
    EXPECT_TRUE(banner->roundImg()->visible());
    EXPECT_EQ(banner->roundImg()->x(), -355);
    // The first run left the scale at 1.2, so init has to reset it.
    EXPECT_EQ(banner->goImg()->scaleX(), 1);
    EXPECT_EQ(banner->numChildren(), 3);
}

} // namespace
