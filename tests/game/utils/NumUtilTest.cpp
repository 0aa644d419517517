/*
 * Pins down how NumUtil turns doubles and text into numbers: toInt32 cuts off the fraction and
 * wraps into 32 bits, parseNumber accepts only text that is a number from end to end, and
 * parseInt32 joins the two, with a fallback for text that does not parse.
 */
#include "game/utils/NumUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

TEST(NumUtil, ToInt32TruncatesAndWraps) {
    struct Case {
        double in;
        std::int32_t out;
    } cases[] = {
        {0.0, 0},
        {1.9, 1},
        {-1.9, -1},
        {2147483647.0, 2147483647},
        {2147483648.0, -2147483647 - 1},
        {4294967296.0, 0},
        {4294967297.5, 1},
        {-4294967297.0, -1},
        {std::nan(""), 0},
        {std::numeric_limits<double>::infinity(), 0},
        {-std::numeric_limits<double>::infinity(), 0},
        {1e300, 0},
    };
    // 4294967297.5 loses its fraction and then 2^32, leaving 1. 2147483648 wraps to the lowest
    // value. 1e300 is a multiple of 2^32 and so gives 0, as NaN and the infinities do.
    for (const auto& c : cases)
        EXPECT_EQ(NumUtil::toInt32(c.in), c.out) << c.in;
}

TEST(NumUtil, ParseNumberIsStrict) {
    EXPECT_EQ(NumUtil::parseNumber("42"), 42.0);
    EXPECT_EQ(NumUtil::parseNumber("-3.5"), -3.5);
    EXPECT_EQ(NumUtil::parseNumber("+7"), 7.0);
    EXPECT_EQ(NumUtil::parseNumber("1e3"), 1000.0);
    // Blanks, hex, named values, doubled signs and a number too large for a double are all
    // refused, not read in part.
    for (const char* bad : {"", " 1", "1 ", "0x10", "inf", "nan", "12a", "-", "+", "--1", "+-1", "1e999"})
        EXPECT_FALSE(NumUtil::parseNumber(bad).has_value()) << bad;
    EXPECT_EQ(NumUtil::parseInt32("abc", -9), -9);
    EXPECT_EQ(NumUtil::parseInt32("4294967295"), -1);
    EXPECT_EQ(NumUtil::parseInt32("-2147483649"), 2147483647);
    // Integers this long exceed 2^53, so they are rounded to a double before wrapping; the
    // expected values take the same path.
    EXPECT_EQ(NumUtil::parseInt32("123456789012345678"), NumUtil::toInt32(123456789012345678.0));
    EXPECT_EQ(NumUtil::parseInt32("1234567890123456789"), NumUtil::toInt32(1234567890123456789.0));
    // Without a second argument the fallback is 0.
    EXPECT_EQ(NumUtil::parseInt32("-"), 0);
    EXPECT_EQ(NumUtil::parseInt32("7.9"), 7);
}

// C text and views take the same road: plain integers directly, anything else through the real parse.
TEST(NumUtil, ParseInt32OfCTextAndViewsAgree) {
    const struct {
        const char* in;
        std::int32_t out;
    } cases[] = {{"0", 0},
                 {"-0", 0},
                 {"007", 7},
                 {"600", 600},
                 {"-42", -42},
                 {"+42", 42},
                 {"2147483648", INT32_MIN},
                 {"999999999999999", -1530494977},
                 {"1e2", 100},
                 {"", -5},
                 {"-", -5},
                 {"12 ", -5},
                 {"1234567890123456", NumUtil::toInt32(1234567890123456.0)}};
    // 999999999999999 leaves 2764472319 after whole multiples of 2^32 are removed, and as a signed
    // number that is -1530494977.
    for (const auto& c : cases) {
        EXPECT_EQ(NumUtil::parseInt32(c.in, -5), c.out) << c.in;
        EXPECT_EQ(NumUtil::parseInt32(std::string_view(c.in), -5), c.out) << c.in;
    }
    // A view ends where it says, not at a NUL.
    EXPECT_EQ(NumUtil::parseInt32(std::string_view("123abc", 3)), 123);
    // The cast selects the C text form; a null pointer counts as text that does not parse.
    EXPECT_EQ(NumUtil::parseInt32(static_cast<const char*>(nullptr), -5), -5);
}
