#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

std::vector<char32_t> decode(std::string_view s) {
    std::vector<char32_t> out;
    for (std::size_t pos = 0; pos < s.size();)
        out.push_back(utf8::next(s, pos));
    return out;
}

constexpr char32_t BAD = 0xFFFD;

// A malformed sequence reads as one U+FFFD per byte it spans, and what follows it still decodes.
TEST(Utf8Test, DecodesValidAndReplacesMalformedSequences) {
    const struct {
        const char* what;
        std::string bytes;
        std::vector<char32_t> expected;
    } cases[] = {
        {"ascii", "aZ", {'a', 'Z'}},
        {"two bytes", "\xC3\xA9", {0xE9}},
        {"three bytes", "\xE4\xB8\xAD", {0x4E2D}},
        {"four bytes", "\xF0\x9F\x98\x80", {0x1F600}},
        {"last code point", "\xF4\x8F\xBF\xBF", {0x10FFFF}},
        {"first of each length",
         std::string("\x00", 1) + "\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80",
         {0, 0x80, 0x800, 0x10000}},
        {"overlong slash", "\xC0\xAF", {BAD, BAD}},
        {"overlong C1", "\xC1\xBF", {BAD, BAD}},
        {"overlong three bytes", "\xE0\x80\xAF", {BAD, BAD, BAD}},
        {"overlong four bytes", "\xF0\x80\x80\xAF", {BAD, BAD, BAD, BAD}},
        {"first surrogate", "\xED\xA0\x80", {BAD, BAD, BAD}},
        {"last surrogate", "\xED\xBF\xBF", {BAD, BAD, BAD}},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", {BAD, BAD, BAD, BAD}},
        {"five-byte lead", "\xF8\x88\x80\x80\x80", {BAD, BAD, BAD, BAD, BAD}},
        {"lone continuation", "a\x80z", {'a', BAD, 'z'}},
        {"truncated two at end", "a\xC3", {'a', BAD}},
        {"truncated three at end", "\xE4\xB8", {BAD, BAD}},
        {"truncated four at end", "\xF0\x9F\x98", {BAD, BAD, BAD}},
        {"truncated three then text", "\xE4\xB8z", {BAD, BAD, 'z'}},
        {"truncated four then four", "\xF0\x9F\xF0\x9F\x98\x80", {BAD, BAD, 0x1F600}},
        {"0xFF", "\xFF", {BAD}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decode(c.bytes), c.expected) << c.what;
}

TEST(Utf8Test, FourByteCharactersRoundTripAndCountTwoUnits) {
    std::string s;
    for (char32_t cp : {char32_t{'a'}, char32_t{0x4E2D}, char32_t{0x1F600}, char32_t{0x10FFFF}})
        utf8::append(s, cp);
    EXPECT_EQ(s, "a\xE4\xB8\xAD\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF");
    EXPECT_EQ(utf8::utf16Length(s), 1u + 1 + 2 + 2);
    // Walking back lands on each character's first byte.
    EXPECT_EQ(utf8::prev(s, s.size()), 8u);
    EXPECT_EQ(utf8::prev(s, 8), 4u);
    EXPECT_EQ(utf8::prev(s, 4), 1u);
    // A stray continuation byte steps back alone.
    EXPECT_EQ(utf8::prev("\xE4\xB8", 2), 1u);
    // What cannot be encoded appends U+FFFD.
    std::string bad;
    utf8::append(bad, 0xD800);
    utf8::append(bad, 0x110000);
    EXPECT_EQ(bad, "\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Counting and cutting walk the text as `next` decodes it, so a cut never splits a character and
// a lead byte at the end counts once, whatever length it announces.
TEST(Utf8Test, CountsAndCutsByCodePoint) {
    const struct {
        std::string text;
        std::size_t max;
        std::size_t count;
        std::string first;
    } cases[] = {
        {"", 3, 0, ""},
        {"abc", 5, 3, "abc"},
        {"abc", 0, 3, ""},
        {"\xE5\x8C\x97\xE9\xA3\x8E"
         "a",
         1, 3, "\xE5\x8C\x97"},
        {"\xF0\x9F\x98\x80x", 1, 2, "\xF0\x9F\x98\x80"},
        {"a\xE5", 1, 2, "a"},
        {"\xE5\x8C", 1, 2, "\xE5"},
        {"\x80\x80z", 2, 3, "\x80\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8::codePoints(c.text), c.count) << c.text;
        EXPECT_EQ(utf8::firstCodePoints(c.text, c.max), c.first) << c.text;
    }
}

} // namespace
} // namespace engine
