/*
 * Pins the readers that turn "#key:value#" text into values. One reader walks through a record and
 * hands each field to a callback. The pattern matchers pick out a single field and are stricter
 * about blanks. The remaining cases cover the number and list converters and the colour table, and
 * no state is shared between the tests.
 */
#include <cmath>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/common/items/ItemConst.h"
#include "game/configs/ConfigConst.h"

namespace {
using Fields = std::vector<std::pair<std::string, std::string>>;

// Keeps repeated keys and their order, so a case can tell a field that was reported twice from one
// that was reported once.
Fields fieldsOf(std::string_view desc) {
    Fields out;
    ItemConst::forEachField(desc, [&](std::string_view k, const std::string& v) { out.emplace_back(k, v); });
    return out;
}
} // namespace

TEST(ItemConstTest, FieldReading) {
    struct Case {
        const char* desc;
        Fields expected;
    };
    const Case cases[] = {
        {"#名称:狼王##等级:5#", {{"名称", "狼王"}, {"等级", "5"}}},
        {"#名称:狼王#等级:5#", {{"名称", "狼王"}}},                      // one shared "#": the first only
        {"#名称:狼 王 #\n#等级: 5#", {{"名称", "狼王"}, {"等级", "5"}}}, // blanks removed, line feed between
        {"#名称:   ##等级:5#", {{"等级", "5"}}},                         // blank value skipped
        {"#名称:##等级:5#", {{"等级", "5"}}},                            // empty value skipped
        {"#名 称:a#", {{"名 称", "a"}}},                                 // key kept as written
        {"#a:1:2#", {{"a", "1:2"}}},                                     // split at the first ":"
        {"#a:\t1#", {{"a", "\t1"}}},                                     // tabs stay
        {"#noColon##a:1#", {{"a", "1"}}},
        {"##a:1#", {{"a", "1"}}},
        {"#a:1", {}},
        {"#a:1##a:2#", {{"a", "1"}, {"a", "2"}}}, // both reach the record, the later overwrites
    };
    for (const auto& c : cases)
        EXPECT_EQ(fieldsOf(c.desc), c.expected) << c.desc;
}

TEST(ItemConstTest, TableFieldsTakeTheFirstMatchWithoutSpaces) {
    using namespace ItemConst;
    // The digits must fill the value up to its closing "#": " 120" and "12a" give no match. A
    // field that fails is passed over, so "经验:x" yields to the later "经验:7".
    EXPECT_EQ(matchDigits("#等级:1##升级所需求经验:120#", LEVEL_NEED_EXP), 120);
    EXPECT_FALSE(matchDigits("#升级所需求经验: 120#", LEVEL_NEED_EXP));
    EXPECT_FALSE(matchDigits("#升级所需求经验:12a#", LEVEL_NEED_EXP));
    EXPECT_EQ(matchDigits("#经验:x##经验:7#", EXP_MATCH), 7);
    EXPECT_EQ(matchText("#名称:卡牌 变化##比例:1.5#", NAME_MATCH), "卡牌 变化");
}

TEST(ItemConstTest, ValueReaders) {
    using namespace ItemConst;
    // The fraction is cut towards zero, and large values wrap to 32 bits: 4294967297 is 2^32 + 1
    // and reads as 1.
    EXPECT_EQ(toInt("12.9"), 12);
    EXPECT_EQ(toInt("-12.9"), -12);
    EXPECT_EQ(toInt("abc"), 0);
    EXPECT_EQ(toInt("4294967297"), 1);
    // NaN compares unequal even to itself, so EXPECT_EQ could not check it.
    EXPECT_TRUE(std::isnan(toReal("x")));
    EXPECT_EQ(splitDot("1,2，3|4"), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(split("a||b", "|"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(ConfigConstTest, QualityColoursClampToTheTable) {
    EXPECT_EQ(ConfigConst::qualityColor(1), 0xFFFFFFu);
    EXPECT_EQ(ConfigConst::qualityColor(6), 0xFF0000u);
    EXPECT_EQ(ConfigConst::qualityColor(0), 0xFFFFFFu);
    EXPECT_EQ(ConfigConst::qualityColor(99), 0xFF0000u);
    EXPECT_STREQ(ConfigConst::qualityChatColor(3), "#0066ff");
}
