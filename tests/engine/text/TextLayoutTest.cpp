/*
 * Lays out short texts with FakeMeasure and checks line breaks, alignment, shrinking to fit and
 * colours. The expected numbers follow from its widths: a Chinese character is as wide as the font
 * size, a Latin letter or space half that, and a line is the size plus 2 high. The box loses 2 px
 * on each side, so at size 10 a box 34 wide holds three Chinese characters or six letters.
 */
#include "FakeMeasure.h"

#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The text of each laid-out line, trailing spaces dropped.
std::vector<std::string> lines(const TextLayoutResult& r) {
    std::vector<std::string> out;
    for (const LaidLine& line : r.lines) {
        std::string s;
        // Glyphs of all lines lie in one list, and a line is a range in it.
        for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g)
            utf8::append(s, r.glyphs[g].cp);
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
        out.push_back(s);
    }
    return out;
}

// Lays the text out as a single run without a colour of its own. The default height is large
// enough to keep it from mattering in the wrapping tests.
TextLayoutResult run(const std::string& text, TextFormat f, float w, float h = 1000) {
    FakeMeasure m;
    return TextLayout::layout({{text, {}}}, f, {w, h}, m);
}

struct WrapCase {
    const char* name;
    std::string text;
    float width; // of the box; 4 px of it are gutter
    std::vector<std::string> expected;
};

class Wrapping : public testing::TestWithParam<WrapCase> {};

TEST_P(Wrapping, BreaksWhereExpected) {
    TextFormat f;
    f.size = 10;
    EXPECT_EQ(lines(run(GetParam().text, f, GetParam().width)), GetParam().expected);
}

// In the mixed case 40 px are free: the first two characters and the word need 20 + 25, so the
// word moves down whole. In the punctuation case three characters fit, but the comma may not start
// a line and takes the third down with it. Filling lines greedily would leave noLonelyTail as six
// and one; it becomes four and three. A box narrower than a character still gets one per line.
INSTANTIATE_TEST_SUITE_P(
    Table, Wrapping,
    testing::Values(
        // Chinese breaks between any two characters: 3 of 10 px fit in 34 - 4.
        WrapCase{"chinese", "一二三四五六七", 34, {"一二三", "四五六", "七"}},
        WrapCase{"exactFit", "一二三", 34, {"一二三"}}, WrapCase{"oneOver", "一二三", 33, {"一二", "三"}},
        WrapCase{"latinWords", "ab cd ef", 29, {"ab cd", "ef"}},
        WrapCase{"spacesDontOverflow", "abcdef   gh", 34, {"abcdef", "gh"}},
        WrapCase{"longWordByCharacter", "abcdefghijk", 24, {"abcd", "efgh", "ijk"}},
        WrapCase{"mixed", "你好world再见", 44, {"你好", "world再", "见"}},
        WrapCase{"latinThenChinese", "ab一二三", 24, {"ab一", "二三"}},
        // Closing punctuation stays with the character before it.
        WrapCase{"punctuation", "一二三，四", 34, {"一二", "三，四"}},
        WrapCase{"newlines", "一\n二\r三\r\n四", 100, {"一", "二", "三", "四"}},
        WrapCase{"emptyLines", "a\n\nb\n", 100, {"a", "", "b", ""}},
        WrapCase{"narrowerThanOneChar", "一二", 8, {"一", "二"}},
        // A last line of one or two letters under a full line takes some of it.
        WrapCase{"noLonelyTail", "一二三四五六七", 64, {"一二三四", "五六七"}},
        WrapCase{"noLonelyPunctuated", "一二三四五六七。", 64, {"一二三四", "五六七。"}},
        WrapCase{"eachParagraph", "一二三四五六七\n一二", 64, {"一二三四", "五六七", "一二"}},
        WrapCase{"neverSplitsAWordForIt", "abcdefgh ok", 44, {"abcdefgh", "ok"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextLayout, NoWrapKeepsOneLinePerParagraph) {
    TextFormat f;
    f.size = 10;
    f.wordWrap = false;
    // The first paragraph needs 50 px and has 16, yet only the newline breaks it.
    EXPECT_EQ(lines(run("一二三四五\n六", f, 20)), (std::vector<std::string>{"一二三四五", "六"}));
}

TEST(TextLayout, NeverSplitsAUtf8Sequence) {
    TextFormat f;
    f.size = 10;
    const auto r = run("中文字", f, 24);
    for (const LaidGlyph& g : r.glyphs)
        EXPECT_TRUE(utf8::isCjk(g.cp));
    // Twenty pixels force a break after two characters; a sequence cut in its middle would show up
    // as extra glyphs.
    EXPECT_EQ(r.glyphs.size(), 3u);
}

struct AlignCase {
    HAlign h;
    VAlign v;
    float x, y; // of the text's box in a 100 x 50 field, for a 30 x 12 text
};

class Alignment : public testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, OffsetsTheText) {
    TextFormat f;
    f.size = 10;
    f.hAlign = GetParam().h;
    f.vAlign = GetParam().v;
    const auto r = run("一二三", f, 100, 50);
    EXPECT_FLOAT_EQ(r.bounds.x, GetParam().x);
    EXPECT_FLOAT_EQ(r.bounds.y, GetParam().y);
    EXPECT_FLOAT_EQ(r.bounds.width, 30);
    EXPECT_FLOAT_EQ(r.bounds.height, 12);
    EXPECT_FLOAT_EQ(r.glyphs[0].x, GetParam().x);
}

// The field inside the gutter runs from 2 to 98 and from 2 to 48. Centred, the text starts at (100
// - 30) / 2 = 35 and (50 - 12) / 2 = 19; at the far corner, at 98 - 30 = 68 and 48 - 12 = 36.
INSTANTIATE_TEST_SUITE_P(Table, Alignment,
                         testing::Values(AlignCase{HAlign::Left, VAlign::Top, 2, 2},
                                         AlignCase{HAlign::Center, VAlign::Center, 35, 19},
                                         AlignCase{HAlign::Right, VAlign::Bottom, 68, 36}));

TEST(TextLayout, CentresEachLineOnItsOwn) {
    TextFormat f;
    f.size = 10;
    // No alignment is set, so this relies on centring being the format's default. The short line
    // starts at (100 - 10) / 2 = 45.
    const auto r = run("一二三\n一", f, 100, 50);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_FLOAT_EQ(r.lines[0].x, 35);
    EXPECT_FLOAT_EQ(r.lines[1].x, 45);
}

TEST(TextLayout, ShrinkToFitPicksTheLargestSizeThatFits) {
    TextFormat f;
    f.size = 40;
    f.autoScale = true;
    f.wordWrap = false;
    // Five characters of `size` px in 104 - 4 px: 20 fits, 21 does not.
    const auto r = run("一二三四五", f, 104, 100);
    EXPECT_EQ(r.size, 20);
    EXPECT_LE(r.bounds.width, 100);
}

TEST(TextLayout, ShrinkToFitFindsTheLargestFittingSizeForAnyBox) {
    TextFormat f;
    f.size = 60;
    f.autoScale = true;
    f.wordWrap = false;
    // The sweep meets both limits: a box of 101 x 35 is bound by its width, 97 / 5 giving 19, and
    // one of 101 x 17 by its height, giving 11. Sizes are whole, so the casts round down.
    for (float w = 10; w < 400; w += 13) {
        for (float h = 8; h < 80; h += 9) {
            // Five characters of `size` px in w - 4, lines of size + 2 in h - 4.
            const int expected =
                std::max(1, std::min({60, static_cast<int>((w - 4) / 5), static_cast<int>(h - 6)}));
            EXPECT_EQ(run("一二三四五", f, w, h).size, expected) << w << " x " << h;
        }
    }
}

TEST(TextLayout, ShrinkToFitWithWrappingChecksTheHeight) {
    TextFormat f;
    f.size = 30;
    f.autoScale = true;
    // Five characters a line in 64 - 4 px; two lines of 14 px (size 12) exceed 30 - 4, of 13 px fit.
    const auto r = run("一二三四五六七八九十", f, 64, 30);
    EXPECT_EQ(r.size, 11);
    EXPECT_LE(r.bounds.height, 26);
}

TEST(TextLayout, ShrinkToFitKeepsTheAskedSizeWhenItFits) {
    TextFormat f;
    f.size = 10;
    f.autoScale = true;
    // The text would fit at a larger size too, but scaling only shrinks: the asked size is the
    // upper limit.
    EXPECT_EQ(run("一二", f, 100, 50).size, 10);
}

TEST(TextLayout, EmptyTextHasNoBounds) {
    TextFormat f;
    const auto r = run("", f, 100, 50);
    EXPECT_TRUE(r.glyphs.empty());
    // Without glyphs the bounds are empty, not one line high.
    EXPECT_FLOAT_EQ(r.bounds.width, 0);
    EXPECT_FLOAT_EQ(r.bounds.height, 0);
}

TEST(TextLayout, RunsKeepTheirColours) {
    TextFormat f;
    f.size = 10;
    f.color = 0x112233;
    FakeMeasure m;
    // A run without a colour takes the format's; the second keeps its own.
    const auto r = TextLayout::layout({{"a", {}}, {"b", 0xFF0000u}}, f, {100, 50}, m);
    ASSERT_EQ(r.glyphs.size(), 2u);
    EXPECT_EQ(r.glyphs[0].color, 0x112233u);
    EXPECT_EQ(r.glyphs[1].color, 0xFF0000u);
}

} // namespace
