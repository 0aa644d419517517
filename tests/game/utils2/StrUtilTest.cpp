/*
 * Checks the text helpers of StrUtil: the font tag, replacing all matches, and the formatting of
 * durations and of the time left until a given moment. The time-left tests share a fixture that
 * freezes the wall clock, since their results depend on the distance from now.
 */
#include "game/utils/StrUtil.h"
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(StrUtil, ChangeToHtmlWrapsInFontTag) {
    EXPECT_EQ(StrUtil::changeToHtml("金子", "#ff0000"), "<font color='#ff0000'>金子</font>");
}

struct ReplaceCase {
    const char* source;
    const char* find;
    const char* replacement;
    const char* expected;
};

TEST(StrUtil, StringReplaceAll) {
    // The bytes E2 80 86 form one UTF-8 character, which an empty replacement removes while the
    // ordinary space beside it stays.
    const ReplaceCase cases[] = {
        {"a\r\nb\r\nc", "\r\n", "\n", "a\nb\nc"},
        {"aaa", "a", "aa", "aaaaaa"}, // inserted text is not rescanned
        {"aaaa", "aa", "b", "bb"},    // left to right, no overlaps
        {"名 字\xE2\x80\x86", "\xE2\x80\x86", "", "名 字"},
        {"abc", "", "x", "abc"}, // an empty search text changes nothing
        {"", "a", "b", ""},
        {"abc", "d", "e", "abc"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrUtil::StringReplaceAll(c.source, c.find, c.replacement), c.expected) << c.source;
}

TEST(StrUtil, GetTimeStrWritesTwoDigitMinutes) {
    const std::pair<std::int32_t, const char*> cases[] = {
        {65000, "01b05"},  {600000, "10b00"}, {0, "00b00"},
        {599999, "09b59"}, {9000, "00b09"},   {70000, "01b10"},
    };
    // Milliseconds are cut to whole seconds, never rounded up: 599999 is 599 seconds and gives
    // 09b59, not 10b00.
    for (const auto& [ms, expected] : cases)
        EXPECT_EQ(StrUtil::getTimeStr(ms), expected) << ms;
}

class LeftTime : public ::testing::Test {
protected:
    static constexpr std::int64_t NOW = 1'700'000'000'000;
    void SetUp() override {
        engine::setWallClock([] { return NOW; });
    }
    // Hands the clock an empty function, so the frozen time does not reach later tests.
    void TearDown() override { engine::setWallClock({}); }
    // Turns minutes from now into an end time in milliseconds: 10.5 gives NOW + 630000. Negative
    // minutes give a moment already past.
    static double in(double minutes) { return static_cast<double>(NOW) + minutes * 60000; }
};

TEST_F(LeftTime, ByType) {
    struct Case {
        double minutes;
        const char* type0;
        const char* type1;
        const char* type2;
    };
    // In the first row 1565.5 minutes are 26 hours and 5 whole minutes, or 1 day, 2 hours and 5
    // minutes. Leading units that are zero are dropped, yet a time already past writes them all,
    // so it reads differently from exactly 0 left.
    const Case cases[] = {
        {1440 + 120 + 5.5, "26M5N", "26", "1天2时5分"},
        {45.2, "45N", "0", "45分"},
        {60, "1M0N", "1", "1时0分"},
        {10.5, "10N", "0", "10分"},
        {0, "0N", "0", "0分"},
        {-0.01, "0M0N", "0", "0天0时0分"},
        {-5000, "0M0N", "0", "0天0时0分"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StrUtil::getLeftTimeStr(in(c.minutes), 0), c.type0) << c.minutes;
        EXPECT_EQ(StrUtil::getLeftTimeStr(in(c.minutes), 1), c.type1) << c.minutes;
        EXPECT_EQ(StrUtil::getLeftTimeStr(in(c.minutes), 2), c.type2) << c.minutes;
    }
}

TEST_F(LeftTime, NotANumberIsNoTimeLeft) {
    // The result is the short text of exactly 0 left, not the longer "0M0N" of a past time.
    EXPECT_EQ(StrUtil::getLeftTimeStr(std::nan(""), 0), "0N");
    EXPECT_EQ(StrUtil::getLeftTimeStr(std::numeric_limits<double>::infinity(), 1), "0");
}

} // namespace
