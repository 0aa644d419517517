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
    EXPECT_NEAR(fit.scaleX, c.scaleX, 5e-5) << c.width << "x" << c.height;
    EXPECT_NEAR(fit.scaleY, c.scaleY, 5e-5) << c.width << "x" << c.height;
    EXPECT_EQ(fit.x, c.x) << c.width << "x" << c.height;
    EXPECT_EQ(fit.y, c.y) << c.width << "x" << c.height;
}

INSTANTIATE_TEST_SUITE_P(Screens, CanvasFitTest,
                         ::testing::Values(FitCase{1920, 1080, 1.6134, 1.5429, 0, 0},
                                           FitCase{1280, 800, 1280 / 1190.0, 800 / 700.0, 0, 0},
                                           FitCase{1800, 1000, 1800 / 1190.0, 1000 / 700.0, 0, 0},
                                           FitCase{2160, 1080, 1.6336, 1.5429, 108, 0},
                                           FitCase{1024, 768, 0.8605, 0.9143, 0, 64},
                                           FitCase{2048, 1536, 2048 / 1190.0, 2048 / 1.6 / 700, 0, 128},
                                           FitCase{1190, 700, 1, 1, 0, 0},
                                           // Odd bands are halved downwards.
                                           FitCase{2161, 1080, 1.6336, 1.5429, 108, 0}));

TEST(CanvasFit, WideCanvasCoversTheMiddle) {
    Index::Fit fit = Index::fitCanvas(2160, 1080);
    EXPECT_EQ(fit.x, 108);
    EXPECT_NEAR(fit.x + 1190 * fit.scaleX, 2052, 1e-9);
}

} // namespace
