/*
 * Checks how the 1190 by 700 canvas is fitted to a window: the scale of each axis, the offset of
 * the centred bands, and the move of a rectangle from one fit to another. A table of window sizes
 * feeds the parameterised test.
 */
#include "game/Index.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    int width;
    int height;
    double scaleX;
    double scaleY;
    int x;
    int y;
};

class CanvasFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(CanvasFitTest, ScalesAndBands) {
    const FitCase& c = GetParam();
    Index::Fit fit = Index::fitCanvas(c.width, c.height);
    // The table gives some scales rounded to four decimals, so half a unit of the last place is
    // allowed. The offsets are whole pixels and must match exactly.
    EXPECT_NEAR(fit.scaleX, c.scaleX, 5e-5) << c.width << "x" << c.height;
    EXPECT_NEAR(fit.scaleY, c.scaleY, 5e-5) << c.width << "x" << c.height;
    EXPECT_EQ(fit.x, c.x) << c.width << "x" << c.height;
    EXPECT_EQ(fit.y, c.y) << c.width << "x" << c.height;
}

// The picture's ratio stays between 1.6 and 1.8. At 2160x1080 the width used is 1080 x 1.8 = 1944,
// which leaves 216, or 108 a side; at 1024x768 the height used is 1024 / 1.6 = 640, which leaves
// 128, or 64 above and below.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasFitTest,
                         ::testing::Values(FitCase{1920, 1080, 1.6134, 1.5429, 0, 0},
                                           FitCase{1280, 800, 1280 / 1190.0, 800 / 700.0, 0, 0},
                                           FitCase{1800, 1000, 1800 / 1190.0, 1000 / 700.0, 0, 0},
                                           FitCase{2160, 1080, 1.6336, 1.5429, 108, 0},
                                           FitCase{1024, 768, 0.8605, 0.9143, 0, 64},
                                           FitCase{2048, 1536, 2048 / 1190.0, 2048 / 1.6 / 700, 0, 128},
                                           FitCase{1190, 700, 1, 1, 0, 0},
                                           // Odd bands are halved downwards.
                                           FitCase{2161, 1080, 1.6336, 1.5429, 108, 0},
                                           // Fractional bands: 2000 - 1081 x 1.8 = 54.2, cut to 54.
                                           FitCase{2000, 1081, 1081 * 1.8 / 1190, 1081 / 700.0, 27, 0},
                                           // 1000 - 1599 / 1.6 = 0.625: no band at all.
                                           FitCase{1599, 1000, 1599 / 1190.0, 1599 / 1.6 / 700, 0, 0},
                                           FitCase{1601, 1200, 1601 / 1190.0, 1601 / 1.6 / 700, 0, 99}));

TEST(CanvasFit, RefitPlacesAScreenRectangleByTheNewFit) {
    const Index::Fit small = Index::fitCanvas(1190, 700);
    const Index::Fit wide = Index::fitCanvas(2160, 1080);
    const SDL_Rect field = Index::refitRect({100, 50, 200, 30}, small, wide);
    EXPECT_EQ(field.x, 108 + static_cast<int>(100 * wide.scaleX));
    EXPECT_EQ(field.y, static_cast<int>(50 * wide.scaleY));
    EXPECT_EQ(field.w, static_cast<int>(200 * wide.scaleX));
    EXPECT_EQ(field.h, static_cast<int>(30 * wide.scaleY));
    const SDL_Rect back = Index::refitRect(field, wide, small);
    // Cutting to whole pixels on the way out can cost up to one unit on the way back.
    EXPECT_NEAR(back.x, 100, 1);
    EXPECT_NEAR(back.w, 200, 1);
}

TEST(CanvasFit, WideCanvasCoversTheMiddle) {
    Index::Fit fit = Index::fitCanvas(2160, 1080);
    EXPECT_EQ(fit.x, 108);
    // 2052 is 2160 - 108, so the right band is as wide as the left.
    EXPECT_NEAR(fit.x + 1190 * fit.scaleX, 2052, 1e-9);
}

} // namespace
