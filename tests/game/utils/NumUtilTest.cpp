#include "game/utils/NumUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
    for (const auto& c : cases)
        EXPECT_EQ(NumUtil::toInt32(c.in), c.out) << c.in;
}

TEST(NumUtil, ParseNumberIsStrict) {
    EXPECT_EQ(NumUtil::parseNumber("42"), 42.0);
    EXPECT_EQ(NumUtil::parseNumber("-3.5"), -3.5);
    EXPECT_EQ(NumUtil::parseNumber("+7"), 7.0);
    EXPECT_EQ(NumUtil::parseNumber("1e3"), 1000.0);
    for (const char* bad : {"", " 1", "1 ", "0x10", "inf", "nan", "12a", "-", "+", "--1", "+-1", "1e999"})
        EXPECT_FALSE(NumUtil::parseNumber(bad).has_value()) << bad;
    EXPECT_EQ(NumUtil::parseInt32("abc", -9), -9);
    EXPECT_EQ(NumUtil::parseInt32("4294967295"), -1);
    EXPECT_EQ(NumUtil::parseInt32("-2147483649"), 2147483647);
    EXPECT_EQ(NumUtil::parseInt32("123456789012345678"), NumUtil::toInt32(123456789012345678.0));
    EXPECT_EQ(NumUtil::parseInt32("1234567890123456789"), NumUtil::toInt32(1234567890123456789.0));
    EXPECT_EQ(NumUtil::parseInt32("-"), 0);
    EXPECT_EQ(NumUtil::parseInt32("7.9"), 7);
}
