/*
 * Checks RichText::parse against a table of markup and expected runs, then checks that escaped
 * text parses back to itself. Text outside a font tag gives a run with an empty colour. Markup the
 * parser does not accept must come back as visible text, not vanish.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct RichCase {
    const char* name;
    std::string html;
    std::vector<TextRun> runs;
};

class RichTextParse : public testing::TestWithParam<RichCase> {};

TEST_P(RichTextParse, Runs) {
    EXPECT_EQ(RichText::parse(GetParam().html), GetParam().runs);
}

// A closing tag restores the outer colour, so in the nested case a and c both get 0x111111. Line
// breaks and entities do not split a run: the br case yields a single one.
INSTANTIATE_TEST_SUITE_P(
    Table, RichTextParse,
    testing::Values(
        RichCase{"plain", "你好", {{"你好", {}}}},
        RichCase{"font", "a<font color='#FF0000'>红</font>b", {{"a", {}}, {"红", 0xFF0000u}, {"b", {}}}},
        RichCase{"doubleQuotes", "<font color=\"#00ff00\">g</font>", {{"g", 0x00FF00u}}},
        RichCase{"nested",
                 "<font color='#111111'>a<font color='#222222'>b</font>c</font>",
                 {{"a", 0x111111u}, {"b", 0x222222u}, {"c", 0x111111u}}},
        RichCase{"unclosedFontRunsToTheEnd", "<font color='#123456'>x", {{"x", 0x123456u}}},
        RichCase{"br", "a<br>b<br/>c<BR />d", {{"a\nb\nc\nd", {}}}},
        RichCase{"entities", "&lt;b&gt; &amp; &quot;q&quot; &apos;", {{"<b> & \"q\" '", {}}}},
        RichCase{"unknownEntityShown", "&nbsp;&", {{"&nbsp;&", {}}}},
        RichCase{"otherTagsShown", "<b>x</b>", {{"<b>x</b>", {}}}},
        RichCase{"badColourShown", "<font color='#12345'>x</font>", {{"<font color='#12345'>x</font>", {}}}},
        RichCase{"strayCloseShown", "x</font>", {{"x</font>", {}}}},
        RichCase{"escapedMarkupStaysText", "&lt;font color='#FF0000'&gt;", {{"<font color='#FF0000'>", {}}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Parsed without escaping, this text would open a red font and lose its tag.
TEST(RichText, EscapeRoundTrips) {
    const std::string typed = "<font color='#FF0000'>&\"";
    EXPECT_EQ(RichText::parse(RichText::escape(typed)), (std::vector<TextRun>{{typed, {}}}));
}

} // namespace
