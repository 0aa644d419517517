/*
 * Takes objects from PoolMng by kind, gives them back and checks what the next request returns.
 * getObject answers with a variant, so each test names the expected alternative through std::get,
 * which throws if the pool holds another one. Images are reused last in, first out, with position
 * and scale reset.
 */
#include "game/manager/PoolMng.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "game/GameTestContext.h"
#include "game/configs/AssetMng.h"

#include <gtest/gtest.h>

namespace {

using ImagePtr = std::shared_ptr<engine::Image>;

class Pool : public GameTest {
protected:
    void SetUp() override {
        AssetMng::init();
        PoolMng::init();
    }
};

TEST_F(Pool, RecycledImageComesBackReset) {
    auto image = std::get<ImagePtr>(PoolMng::getObject(PoolMng::IMG));
    ASSERT_TRUE(image);
    auto parent = engine::Sprite::create();
    parent->addChild(image);
    image->setPosition(30, 40);
    image->setScale(2);
    image->setAlpha(0.5);
    PoolMng::recycle(PoolMng::IMG, image);

    auto again = std::get<ImagePtr>(PoolMng::getObject(PoolMng::IMG));
    EXPECT_EQ(again, image);
    EXPECT_EQ(again->x(), 0);
    EXPECT_EQ(again->y(), 0);
    EXPECT_EQ(again->scaleX(), 1);
    EXPECT_EQ(again->scaleY(), 1);
    // Parent and other settings are the user's.
    EXPECT_EQ(again->parent(), parent.get());
    EXPECT_EQ(again->alpha(), 0.5);
    // The recycled image is in use again, so a further request must yield a different one.
    EXPECT_NE(std::get<ImagePtr>(PoolMng::getObject(PoolMng::IMG)), image);
}

TEST_F(Pool, LastInFirstOut) {
    auto a = std::get<ImagePtr>(PoolMng::getObject(PoolMng::IMG));
    auto b = std::get<ImagePtr>(PoolMng::getObject(PoolMng::IMG));
    PoolMng::recycle(PoolMng::IMG, a);
    PoolMng::recycle(PoolMng::IMG, b);
    EXPECT_EQ(std::get<ImagePtr>(PoolMng::getObject(PoolMng::IMG)), b);
    EXPECT_EQ(std::get<ImagePtr>(PoolMng::getObject(PoolMng::IMG)), a);
}

TEST_F(Pool, FiltersAndIgnoredObjects) {
    EXPECT_EQ(std::get<engine::ColorFilter>(PoolMng::getObject(PoolMng::DISABLE_FILTER)),
              engine::ColorFilter::grey);
    EXPECT_EQ(std::get<engine::ColorFilter>(PoolMng::getObject(PoolMng::BRIGHTNESS_FILTER)),
              engine::ColorFilter::brightness);
    // A null image, a filter under the image kind and an unknown kind must all be dropped. Had the
    // null been kept, the next image request would return it, being the last in.
    PoolMng::recycle(PoolMng::IMG, ImagePtr());
    PoolMng::recycle(PoolMng::IMG, engine::ColorFilter::grey);
    PoolMng::recycle(7, engine::ColorFilter::grey);
    EXPECT_TRUE(std::get<ImagePtr>(PoolMng::getObject(PoolMng::IMG)));
    // An unknown kind yields an empty image pointer, not an exception.
    EXPECT_FALSE(std::get<ImagePtr>(PoolMng::getObject(9)));
}

} // namespace
