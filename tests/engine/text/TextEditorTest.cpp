/*
 * Exercises TextRestrict's character patterns and then TextEditor, which holds the text, a caret
 * and an uncommitted composition. The caret is a byte offset into UTF-8 text and moves by whole
 * characters, while the length limit counts UTF-16 units. Typed and committed text passes the
 * filters, and the result of insert or commit tells whether anything was kept.
 */
#include "engine/text/TextEditor.h"
#include "engine/text/TextRestrict.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct RestrictCase {
    const char* pattern;
    // Both lists end at a zero character, so an empty one checks nothing.
    const char32_t* allowed;
    const char32_t* refused;
};

class Restrict : public testing::TestWithParam<RestrictCase> {};

TEST_P(Restrict, AcceptsAndRefuses) {
    const TextRestrict r(GetParam().pattern);
    for (const char32_t* c = GetParam().allowed; *c; ++c)
        EXPECT_TRUE(r.allows(*c)) << static_cast<int>(*c);
    for (const char32_t* c = GetParam().refused; *c; ++c)
        EXPECT_FALSE(r.allows(*c)) << static_cast<int>(*c);
}

// An empty pattern allows everything. A leading ^ allows all but what follows, a later ^ takes
// characters away from those already allowed, and a backslash makes - or ^ literal.
INSTANTIATE_TEST_SUITE_P(
    Table, Restrict,
    testing::Values(RestrictCase{"", U"a0中 ", U""}, RestrictCase{"0-9", U"059", U"a-中 "},
                    RestrictCase{"a-zA-Z", U"azAZ", U"09_中"}, RestrictCase{"^0-9", U"a中_ ", U"05"},
                    RestrictCase{"a-z^m", U"alz", U"mA"}, RestrictCase{"\\-\\^0", U"-^0", U"1a"},
                    RestrictCase{"0-9.", U"1.", U",a"}, RestrictCase{"\u4e00-\u9fa5", U"中文", U"a1"}));

TEST(TextEditor, TypesAtTheCaretAcrossMultibyteCharacters) {
    TextEditor e;
    e.setText("中文");
    e.left();
    // The text is six bytes with the caret at its end; one step left crosses the three bytes of
    // the last character.
    EXPECT_EQ(e.caret(), 3u);
    EXPECT_TRUE(e.insert("a"));
    EXPECT_EQ(e.text(), "中a文");
    e.home();
    EXPECT_TRUE(e.insert("字"));
    EXPECT_EQ(e.text(), "字中a文");
    e.end();
    EXPECT_EQ(e.caret(), e.text().size());
}

TEST(TextEditor, BackspaceAndDeleteRemoveWholeCharacters) {
    TextEditor e;
    e.setText("a中b");
    e.left();
    // The caret goes from byte 4 to byte 1, as the character removed is three bytes long.
    EXPECT_TRUE(e.backspace());
    EXPECT_EQ(e.text(), "ab");
    EXPECT_EQ(e.caret(), 1u);
    e.setText("中😀x");
    e.home();
    EXPECT_TRUE(e.deleteForward());
    EXPECT_EQ(e.text(), "😀x");
    EXPECT_TRUE(e.deleteForward());
    EXPECT_EQ(e.text(), "x");
    e.end();
    EXPECT_FALSE(e.deleteForward());
    e.home();
    EXPECT_FALSE(e.backspace());
}

TEST(TextEditor, CountsTheLimitInUtf16Units) {
    TextEditor e;
    e.setMaxChars(4);
    EXPECT_TRUE(e.insert("中文ab"));
    EXPECT_FALSE(e.insert("c"));
    EXPECT_EQ(e.text(), "中文ab");
    e.setText("");
    // An emoji takes two units: the third does not fit.
    EXPECT_TRUE(e.insert("😀a😀"));
    EXPECT_EQ(e.text(), "😀a");
}

TEST(TextEditor, FourteenCharactersAndNoFifteenth) {
    TextEditor e;
    e.setMaxChars(14);
    e.insert("abcdefghij1234");
    EXPECT_FALSE(e.insert("x"));
    EXPECT_EQ(e.text(), "abcdefghij1234");
}

TEST(TextEditor, RestrictFiltersTypedText) {
    TextEditor e;
    e.setRestrict("0-9");
    EXPECT_TRUE(e.insert("1a2中3"));
    EXPECT_EQ(e.text(), "123");
    // Nothing survives the filter, so the commit reports no change.
    EXPECT_FALSE(e.commit("abc"));
    // A program may set anything.
    e.setText("abc");
    EXPECT_EQ(e.text(), "abc");
}

TEST(TextEditor, CompositionShowsAtTheCaretUntilCommitted) {
    TextEditor e;
    e.setText("ab");
    e.left();
    e.setComposition("zhong", 2);
    EXPECT_EQ(e.text(), "ab");
    EXPECT_EQ(e.displayText(), "azhongb");
    // One byte before the composition plus the cursor's 2 inside it.
    EXPECT_EQ(e.displayCaret(), 3u);
    EXPECT_TRUE(e.commit("中"));
    EXPECT_TRUE(e.composition().empty());
    EXPECT_EQ(e.text(), "a中b");
    EXPECT_EQ(e.caret(), 4u);
}

TEST(TextEditor, CompositionIsNotCountedUntilCommitted) {
    TextEditor e;
    e.setMaxChars(2);
    e.insert("a");
    e.setComposition("zhongwen", 8);
    EXPECT_EQ(e.displayText(), "azhongwen");
    // The limit of 2 leaves room for one character, so the commit is cut short but still succeeds.
    EXPECT_TRUE(e.commit("中文"));
    EXPECT_EQ(e.text(), "a中");
}

TEST(TextEditor, EnterAndNewlinesDependOnMultiline) {
    TextEditor single;
    EXPECT_FALSE(single.enter());
    EXPECT_TRUE(single.insert("a\nb\rc"));
    EXPECT_EQ(single.text(), "abc");

    TextEditor multi;
    multi.setMultiline(true);
    multi.setRestrict("a-z");
    // The pair \r\n becomes one newline, which gets in although the pattern allows letters only.
    EXPECT_TRUE(multi.insert("a\r\nb"));
    EXPECT_TRUE(multi.enter());
    EXPECT_EQ(multi.text(), "a\nb\n");
    multi.left();
    multi.left();
    // Home and end stay within the caret's line: here b, which lies between bytes 2 and 3.
    multi.home();
    EXPECT_EQ(multi.caret(), 2u);
    multi.end();
    EXPECT_EQ(multi.caret(), 3u);
}

TEST(TextEditor, MalformedTextIsRepairedSoTheCaretStaysOnCharacters) {
    TextEditor e;
    // The literal is split because b is a hex digit and would join the escape before it. The two
    // bytes of the cut sequence become one U+FFFD each, three bytes long.
    e.setText(std::string("a\xE4\xB8") + "b");
    EXPECT_EQ(e.text(), "a\xEF\xBF\xBD\xEF\xBF\xBD"
                        "b");
    e.left();
    EXPECT_TRUE(e.backspace());
    EXPECT_EQ(e.text(), "a\xEF\xBF\xBD"
                        "b");
}

} // namespace
