/*
 * Checks how an atlas built from XML orders and cuts its regions, which entries it drops and who
 * keeps the pixels alive. The atlas tests pass a small solid texture and inline XML to fromXml,
 * then ask for regions by name or prefix. A null atlas means the description as a whole could not
 * be used. The last test feeds bytes that are no image to Texture itself.
 */
#include "TestTextures.h"

#include "engine/display/TextureAtlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(TextureAtlasTest, PrefixLookupIsInPlainNameOrder) {
    auto atlas = TextureAtlas::fromXml(solidTexture(64, 64), R"(<TextureAtlas imagePath="x.png">
        <SubTexture name="x_2" x="0" y="0" width="4" height="4"/>
        <SubTexture name="x_10" x="4" y="0" width="4" height="4"/>
        <SubTexture name="x_1" x="8" y="0" width="4" height="4"/>
        <SubTexture name="y_1" x="12" y="0" width="4" height="4"/>
        <SubTexture name="x" x="16" y="0" width="4" height="4"/>
    </TextureAtlas>)");
    ASSERT_NE(atlas, nullptr);
    // Names compare character by character, not by number: x_10 comes before x_2 because '1' is
    // less than '2'.
    EXPECT_EQ(atlas->getNames("x_"), (std::vector<std::string>{"x_1", "x_10", "x_2"}));
    const auto textures = atlas->getTextures("x_");
    ASSERT_EQ(textures.size(), 3u);
    // Textures follow the order of the names, so index 1 is x_10, which starts at x 4.
    EXPECT_EQ(textures[1]->region().x, 4);
    // The bare name x matches its own prefix too: x, x_1, x_10 and x_2.
    EXPECT_EQ(atlas->getNames("x").size(), 4u);
    EXPECT_TRUE(atlas->getTextures("z").empty());
    EXPECT_EQ(atlas->getTexture("y_1")->region().x, 12);
    EXPECT_EQ(atlas->getTexture("nope"), nullptr);
}

TEST(TextureAtlasTest, FramesAndBadEntries) {
    auto atlas = TextureAtlas::fromXml(solidTexture(32, 32), R"(<TextureAtlas>
        <SubTexture name="trim" x="1" y="2" width="10" height="12" frameX="-3" frameY="-1" frameWidth="16" frameHeight="15"/>
        <SubTexture name="plain" x="0" y="0" width="5" height="5"/>
        <SubTexture x="0" y="0" width="5" height="5"/>
        <SubTexture name="zero" x="0" y="0" width="0" height="5"/>
        <SubTexture name="nan" x="nan" y="0" width="4" height="5"/>
        <SubTexture name="outside" x="40" y="40" width="4" height="4"/>
        <SubTexture name="edge" x="30" y="30" width="8" height="8"/>
    </TextureAtlas>)");
    ASSERT_NE(atlas, nullptr);
    // An entry with no name, a zero width, a NaN position or a place fully outside the 32 x 32
    // texture is dropped alone; the others still load.
    EXPECT_EQ(atlas->getNames(), (std::vector<std::string>{"edge", "plain", "trim"}));
    auto trim = atlas->getTexture("trim");
    // The frame gives the size, 16 x 15, while the region stays the 10 x 12 pixels inside the
    // texture.
    EXPECT_EQ(trim->width(), 16);
    EXPECT_EQ(trim->height(), 15);
    EXPECT_EQ(trim->region(), (Rect{1, 2, 10, 12}));
    EXPECT_EQ(atlas->getTexture("plain")->frame(), std::nullopt);
    EXPECT_EQ(atlas->getTexture("edge")->region(), (Rect{30, 30, 2, 2})); // cut to the texture
}

TEST(TextureAtlasTest, MalformedDescriptionIsAnError) {
    std::string error;
    EXPECT_EQ(TextureAtlas::fromXml(solidTexture(4, 4), "<TextureAtlas><SubTexture", &error), nullptr);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(TextureAtlas::fromXml(solidTexture(4, 4), "<Other/>", &error), nullptr);
}

TEST(TextureAtlasTest, ReleasedAtlasLeavesPixelsUnderLiveImages) {
    auto atlas = TextureAtlas::fromXml(
        solidTexture(8, 8),
        R"(<TextureAtlas><SubTexture name="a" x="0" y="0" width="4" height="4"/></TextureAtlas>)");
    auto region = atlas->getTexture("a");
    // A weak pointer watches the root without becoming one of its owners.
    std::weak_ptr<TextureRoot> root = region->sharedRoot();
    atlas.reset();
    EXPECT_FALSE(root.expired());
    // With the atlas gone, this region is the last owner of the root.
    region.reset();
    EXPECT_TRUE(root.expired());
}

TEST(TextureTest, BadBytesGiveAnError) {
    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    std::string error;
    EXPECT_EQ(Texture::fromBytes(junk, &error), nullptr);
    EXPECT_FALSE(error.empty());
}

} // namespace
} // namespace engine
