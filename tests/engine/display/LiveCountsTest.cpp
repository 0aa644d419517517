#include "TestTextures.h"

#include "engine/display/Image.h"
#include "engine/display/LiveCounts.h"
#include "engine/display/Sprite.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Nodes and textures count while they exist, children and shared textures included, and the counts
// come back when the last owner lets go.
TEST(LiveCounts, FollowCreationAndRelease) {
    const std::size_t nodes = liveDisplayObjects();
    const std::size_t textures = liveTextureRoots();
    {
        auto texture = solidTexture(4, 4);
        auto root = Sprite::create();
        for (int i = 0; i < 3; ++i)
            root->addChild(Image::create(texture));
        EXPECT_EQ(liveDisplayObjects(), nodes + 4);
        EXPECT_EQ(liveTextureRoots(), textures + 1);
        texture.reset();
        EXPECT_EQ(liveTextureRoots(), textures + 1);
        root->removeChildAt(0);
        EXPECT_EQ(liveDisplayObjects(), nodes + 3);
    }
    EXPECT_EQ(liveDisplayObjects(), nodes);
    EXPECT_EQ(liveTextureRoots(), textures);
}

} // namespace
} // namespace engine
