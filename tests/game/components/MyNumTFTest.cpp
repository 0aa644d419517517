/*
 * Checks MyNumTF, which writes text as a row of pictures, one for each character. A character and
 * a style together choose a texture name and a cell size. The cells then set the advance and the
 * pivot, even where a picture is missing. Text is laid out again only when the text or the style
 * has changed, and a new style waits for the next setText.
 */
#include "ComponentsFixture.h"

#include "engine/core/Verify.h"
#include "engine/display/Redraw.h"
#include "engine/display/Texture.h"
#include "game/common/components/text/MyNumTF.h"

namespace {

using NumTF = Components;

// What a character in a given style must resolve to: the texture name and the size of its cell.
struct Pick {
    const char* character;
    int type;
    const char* texture;
    int width, height;
};

TEST(MyNumTFGlyphs, CharactersPickTheirPictureAndCell) {
    // The cell depends on both character and style: "7" is 24 x 42 in white but 46 x 52 in gold
    // yellow. Case matters, as "c" takes a picture of the style and "C" a word picture whose name
    // has no style in it.
    const Pick picks[] = {
        {"7", MyNumTF::WHITE, "digital_white_7", 24, 42},
        {"7", MyNumTF::GOLD_YELLOW, "digital_gy_7", 46, 52},
        {"/", MyNumTF::RED, "digital_red_dif", 24, 42},
        {".", MyNumTF::SPECIAL, "digital_special_point", 50, 70},
        {"%", MyNumTF::BATTLE_ADD, "digital_add_percent", 66, 80},
        {"l", MyNumTF::BATTLE_MIN, "digital_reduce_l", 18, 42},
        {"v", MyNumTF::YELLOW, "digital_yellow_v", 28, 42},
        {"c", MyNumTF::CYAN, "digital_cyan_X", 20, 42},
        {"A", MyNumTF::GREEN, "Main_Icon_Buy", 100, 42},
        {"C", MyNumTF::WHITE, "Main_21", 110, 58},
        {"R", MyNumTF::RED, "Tips_10", 214, 40},
        {"b", MyNumTF::OTHER, "dmch_mh", 23, 42},
        // An unlisted letter falls into the first row.
        {"H", MyNumTF::THIN_BLUE, "digital_thin-blue_H", 24, 42},
    };
    for (const Pick& p : picks) {
        const auto glyph = MyNumTF::glyphOf(p.character, p.type);
        EXPECT_EQ(glyph.texture, p.texture) << p.character;
        EXPECT_EQ(glyph.width, p.width) << p.character;
        EXPECT_EQ(glyph.height, p.height) << p.character;
    }
}

// Every character that callers write has its picture in every style.
TEST_F(NumTF, EveryStyleHasEveryGlyph) {
    // "H" is left out because it has no picture. A later test uses it for just that reason.
    const std::string all = "0123456789+-/.%lvcABCDEFGIJKLMNOPQRSTUVWXYZab";
    for (int type = 0; type < static_cast<int>(MyNumTF::STYLES.size()); ++type)
        for (char c : all) {
            const auto glyph = MyNumTF::glyphOf(std::string(1, c), type);
            const auto texture = AssetMng::getTexture(glyph.texture);
            ASSERT_TRUE(texture) << glyph.texture;
            // Drawn at the cell's height, a picture's width is near its cell's.
            EXPECT_NEAR(texture->width() * glyph.height / texture->height(), glyph.width, 1) << glyph.texture;
        }
}

// The pivots and the width expected for a text in one style with the given centring.
struct Layout {
    const char* text;
    int type;
    bool hCenter, vCenter;
    double pivotX, pivotY, width;
};

TEST_F(NumTF, AdvancesByCellsAndCentres) {
    // Widths are sums of cells: "lv5" is 18 + 28 + 24 = 70, and centred its pivot is 35. The
    // vertical pivot is half the height of the last character, not of the tallest: "12C" ends in a
    // 58 high cell and gives 29, while "C12" ends in a 42 high one and gives 21.
    const Layout layouts[] = {
        {"12/30", MyNumTF::WHITE, true, false, 60, 0, 120},
        {"12/30", MyNumTF::WHITE, false, false, 0, 0, 120},
        {"lv5", MyNumTF::YELLOW, true, false, 35, 0, 70},
        {"12C", MyNumTF::WHITE, false, true, 0, 29, 158},
        {"C12", MyNumTF::WHITE, false, true, 0, 21, 158},
        {"99", MyNumTF::BATTLE_ADD, true, true, 66, 40, 132},
        {"0", MyNumTF::GOLD_YELLOW, true, true, 23, 26, 46},
    };
    for (const Layout& l : layouts) {
        auto tf = MyNumTF::getMyNumTF(0, 0, root.get(), l.type, l.hCenter, l.vCenter);
        tf->setText(l.text);
        EXPECT_EQ(tf->pivotX(), l.pivotX) << l.text;
        EXPECT_EQ(tf->pivotY(), l.pivotY) << l.text;
        EXPECT_NEAR(tf->width(), l.width, 0.5) << l.text;
        EXPECT_EQ(tf->numQuads(), std::string(l.text).size()) << l.text;
    }
    // No missing picture was reported for any of the layouts.
    EXPECT_TRUE(errors().empty());
}

TEST_F(NumTF, IsPlacedUntouchableOnItsParent) {
    auto tf = MyNumTF::getMyNumTF(30, 40, root.get());
    EXPECT_EQ(tf->parent(), root.get());
    EXPECT_EQ(tf->x(), 30);
    EXPECT_EQ(tf->y(), 40);
    EXPECT_FALSE(tf->touchable());
    // The defaults are white, centred across but not down.
    EXPECT_EQ(tf->type(), MyNumTF::WHITE);
    EXPECT_TRUE(tf->hCenter);
    EXPECT_FALSE(tf->vCenter);
    EXPECT_EQ(MyNumTF::getMyNumTF(0, 0)->parent(), nullptr);
}

TEST_F(NumTF, SameTextDrawsOnceAndANewStyleRedraws) {
    auto tf = MyNumTF::getMyNumTF(0, 0, root.get());
    // "H" has no picture, so each layout of this text reports an error. The number of errors thus
    // tells how often the text was really laid out.
    tf->setText("H1");
    ASSERT_EQ(errors(), std::vector<std::string>{"没有找到对应的数字Texture str:H type:digital_white_"});
    const auto drawn = engine::redrawRevision();
    tf->setText("H1");
    EXPECT_EQ(engine::redrawRevision(), drawn);
    tf->setType(MyNumTF::WHITE); // the same style is no change
    tf->setText("H1");
    EXPECT_EQ(engine::redrawRevision(), drawn);
    EXPECT_EQ(errors().size(), 1u);

    tf->setType(MyNumTF::RED);
    EXPECT_EQ(engine::redrawRevision(), drawn); // the style waits for the next text
    // The text is the same as before, so a check on the text alone would skip this call and leave
    // the old style on screen.
    tf->setText("H1");
    EXPECT_NE(engine::redrawRevision(), drawn);
    ASSERT_EQ(errors().size(), 2u);
    EXPECT_EQ(errors()[1], "没有找到对应的数字Texture str:H type:digital_red_");
    EXPECT_EQ(notes.back().source, "MyNumTF");
    // The missing picture still takes its cell.
    EXPECT_EQ(tf->pivotX(), 24);
    // Two cells of 24 make 48 and a pivot of 24, but only the "1" has a quad.
    EXPECT_EQ(tf->numQuads(), 1u);
}

TEST_F(NumTF, EmptyTextDrawsNothingAndKeepsTheLastHeight) {
    auto tf = MyNumTF::getMyNumTF(0, 0, root.get(), MyNumTF::WHITE, true, true);
    tf->setText("12");
    EXPECT_EQ(tf->pivotX(), 24);
    EXPECT_EQ(tf->pivotY(), 21);
    // With no characters the width and so the pivot across fall to 0, while the height of the last
    // text is kept: 42 / 2 = 21. The fresh field below has no such height and stays at 0.
    tf->setText("");
    EXPECT_EQ(tf->numQuads(), 0u);
    EXPECT_EQ(tf->pivotX(), 0);
    EXPECT_EQ(tf->pivotY(), 21);

    auto fresh = MyNumTF::getMyNumTF(0, 0, root.get(), MyNumTF::WHITE, true, true);
    fresh->setText("");
    EXPECT_EQ(fresh->numQuads(), 0u);
    EXPECT_EQ(fresh->pivotY(), 0);
}

TEST_F(NumTF, AStyleOutOfRangeIsAProgrammerError) {
    std::vector<std::string> failures;
    // Collects the failure messages in a list so that the test can compare them.
    auto catcher = engine::catchVerifyFailures([&](const std::string& m) { failures.push_back(m); });
    auto tf = MyNumTF::getMyNumTF(0, 0, root.get(), 11);
    EXPECT_EQ(failures, std::vector<std::string>{"MyNumTF: no style 11"});
    // A refused style falls back to white, and the field can still draw text afterwards.
    EXPECT_EQ(tf->type(), MyNumTF::WHITE);
    tf->setType(-1);
    tf->setText("5");
    EXPECT_EQ(tf->numQuads(), 1u);
}

} // namespace
