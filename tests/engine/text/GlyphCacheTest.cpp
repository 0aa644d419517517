/*
 * Checks, with real fonts, how families resolve to faces and how text blocks turn text into quads
 * that point at cached glyph cells. The font library, the glyph cache and the SDL_ttf counters are
 * shared by the whole process, so tests take a count first and compare against it later instead of
 * expecting absolute numbers. A block is given a box, a format and a text, and asking for its
 * quads brings the result up to date. The machine running these tests needs a font with Chinese
 * glyphs.
 */
#include "engine/text/GlyphCache.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextBlock.h"
#include "engine/text/Ttf.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// A glowing, self-shrinking format; the tests vary only its size or colour.
TextFormat labelFormat(int size) {
    TextFormat f;
    f.font = "STHeitiSC-Medium";
    f.size = size;
    f.color = 0xFFCC00;
    f.glow = true;
    f.autoScale = true;
    return f;
}

TEST(FontLibrary, MissingFamiliesResolveToAChineseFace) {
    for (const char* family : {"STHeitiSC-Medium", "Verdana", "NoSuchFamily", ""}) {
        const FontFace& face = FontLibrary::instance().resolve(family, false);
        ASSERT_FALSE(face.file.empty()) << family;
        Font* font = FontLibrary::instance().font(family, 20, false);
        ASSERT_NE(font, nullptr) << family;
        // A drawable Chinese glyph is about one em wide.
        EXPECT_GT(font->advance(U'中'), 15) << family;
    }
}

TEST(FontLibrary, BoldPrefersARealBoldFace) {
    const FontFace& regular = FontLibrary::instance().resolve("Verdana", false);
    const FontFace& bold = FontLibrary::instance().resolve("Verdana", true);
    EXPECT_TRUE(bold.realBold);
    EXPECT_NE(regular.file, bold.file);
}

TEST(FontLibrary, OpensEachFontOnce) {
    // Fonts are shared by face and size: two names that lead to the same face at 33 give the same
    // pointer, while size 34 gives another font.
    Font* a = FontLibrary::instance().font("Verdana", 33, false);
    const int opened = FontLibrary::instance().openedCount();
    // Another name that lands on the same face shares the opened font.
    EXPECT_EQ(FontLibrary::instance().font("STHeitiSC-Medium", 33, false), a);
    EXPECT_EQ(FontLibrary::instance().openedCount(), opened);
    EXPECT_NE(FontLibrary::instance().font("Verdana", 34, false), a);
}

TEST(TextBlock, UnchangedTextMakesNoSdlTtfCall) {
    TextBlock block;
    block.setBox(300, 60);
    block.setFormat(labelFormat(30));
    block.setText("第二帧不再光栅化");
    // This first call does the layout and rasterising, so it must come before the counters are
    // read.
    ASSERT_FALSE(block.quads().empty());
    const auto calls = Ttf::calls();
    const auto revision = block.revision();
    // Setting equal values again must not mark the block as changed. The revision stays the same,
    // so a user that compares it has nothing to rebuild.
    block.setText("第二帧不再光栅化");
    block.setFormat(labelFormat(30));
    block.setBox(300, 60);
    EXPECT_EQ(block.quads().size(), 8u);
    EXPECT_EQ(Ttf::calls(), calls);
    EXPECT_EQ(block.revision(), revision);
}

TEST(TextBlock, EachGlyphIsRasterisedOnceAcrossBlocks) {
    TextBlock first, second;
    for (TextBlock* b : {&first, &second}) {
        b->setBox(400, 60);
        b->setFormat(labelFormat(31));
    }
    first.setText("缓存每个字一次");
    // Called for its effect: it fills the cache with the seven characters that the second text
    // uses in another order.
    first.quads();
    const auto renders = Ttf::renders();
    second.setText("每个字一次缓存");
    EXPECT_EQ(second.quads().size(), 7u);
    EXPECT_EQ(Ttf::renders(), renders);

    // Another colour composes a new glowing cell from the glyph already rasterised.
    TextFormat red = labelFormat(31);
    red.color = 0xFF0000;
    const auto slots = GlyphCache::instance().slotCount();
    second.setFormat(red);
    second.quads();
    EXPECT_EQ(Ttf::renders(), renders);
    // A glowing cell has its colour baked in, so red needs seven new slots although nothing is
    // rasterised again.
    EXPECT_EQ(GlyphCache::instance().slotCount(), slots + 7);
}

TEST(TextBlock, PlainGlyphsAreTintedAndShareOneCellPerColour) {
    TextFormat f;
    f.size = 32;
    f.color = 0x00FF00;
    TextBlock green;
    green.setBox(200, 50);
    green.setFormat(f);
    green.setText("色");
    ASSERT_EQ(green.quads().size(), 1u);
    // The quad carries the colour as ARGB with full alpha: 0x00FF00 becomes 0xFF00FF00. The cell
    // itself is colourless, so both blocks can point at the same source position.
    EXPECT_EQ(green.quads()[0].color, 0xFF00FF00u);
    f.color = 0x0000FF;
    TextBlock blue;
    blue.setBox(200, 50);
    blue.setFormat(f);
    blue.setText("色");
    ASSERT_EQ(blue.quads().size(), 1u);
    EXPECT_EQ(blue.quads()[0].color, 0xFF0000FFu);
    EXPECT_EQ(blue.quads()[0].src.x, green.quads()[0].src.x);
    EXPECT_EQ(blue.quads()[0].src.y, green.quads()[0].src.y);
}

TEST(TextBlock, ShrinksARealFontToFit) {
    TextBlock block;
    block.setBox(100, 60);
    block.setFormat(labelFormat(50));
    // Ten full-width characters at size 50 would need about 500 units in a box 100 wide, so the
    // size has to drop. The limits 96 and 56 are the box less 2 units on each side.
    block.setText("一二三四五六七八九十");
    EXPECT_LT(block.usedSize(), 50);
    const TextRect r = block.textBounds();
    EXPECT_LE(r.width, 96);
    EXPECT_LE(r.height, 56);
    EXPECT_GE(r.x, 2);
}

TEST(TextBlock, HigherResolutionRasterisesLargerButKeepsBoxUnits) {
    TextFormat f;
    f.size = 24;
    f.hAlign = HAlign::Left;
    TextBlock sharp, plain;
    for (TextBlock* b : {&sharp, &plain}) {
        b->setBox(200, 40);
        b->setFormat(f);
        b->setText("清晰");
    }
    // The resolution changes after the text was set and must still take effect. Source cells
    // become about twice as large, while positions, bounds and the used size stay in box units;
    // the tolerances allow for rounding to whole pixels.
    sharp.setResolution(2);
    ASSERT_EQ(sharp.quads().size(), 2u);
    ASSERT_EQ(plain.quads().size(), 2u);
    EXPECT_NEAR(sharp.quads()[0].src.w, 2 * plain.quads()[0].src.w, 2);
    EXPECT_NEAR(sharp.quads()[0].dst.w, plain.quads()[0].dst.w, 1);
    EXPECT_NEAR(sharp.quads()[1].dst.x, plain.quads()[1].dst.x, 1);
    EXPECT_NEAR(sharp.textBounds().width, plain.textBounds().width, 1);
    EXPECT_EQ(sharp.usedSize(), 24);
}

TEST(TextBlock, HtmlColoursRuns) {
    TextFormat f;
    f.size = 20;
    f.html = true;
    f.color = 0xFFFFFF;
    TextBlock block;
    block.setBox(300, 40);
    block.setFormat(f);
    block.setText("白<font color='#FF0000'>红</font>");
    // The tags produce no quads of their own: two visible characters give two quads, the first in
    // the format's colour and the second in the run's.
    ASSERT_EQ(block.quads().size(), 2u);
    EXPECT_EQ(block.quads()[0].color, 0xFFFFFFFFu);
    EXPECT_EQ(block.quads()[1].color, 0xFFFF0000u);
}

} // namespace
