/*
 * Checks how single JSON values and whole reply arrays are read into optional C++ values. One
 * table runs its sample values through the four free readers, so the integer, id, real and text
 * readings of a value stand side by side. The second test wraps lists and values that are no lists
 * in Reply::Fields and reads them by index, where a bad index or a wrong kind gives nullopt or an
 * empty list.
 */
#include "game/net/ReplyFields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace {

using nlohmann::json;

// The one number rule: an integer is a whole number within the field's range, whatever way the
// server wrote it; nothing is cut, wrapped or read out of text.
TEST(ReplyFieldsTest, OneRuleForEveryKindOfField) {
    // A row holds one value and its four expected readings, nullopt meaning refused. Many rows sit
    // on an edge: 2147483647 still fits an integer, while 2147483648 is an id and a real. The
    // unsigned 64-bit maximum and 9.3e18 lie above the int64 limit of about 9.22e18, so they keep
    // just the real reading.
    const struct {
        json value;
        std::optional<std::int32_t> integer;
        std::optional<std::int64_t> id;
        std::optional<double> real;
        std::optional<std::string> text;
    } cases[] = {
        {5, 5, 5, 5.0, std::nullopt},
        {-7, -7, -7, -7.0, std::nullopt},
        {5.0, 5, 5, 5.0, std::nullopt},
        {-0.0, 0, 0, 0.0, std::nullopt},
        {5.5, std::nullopt, std::nullopt, 5.5, std::nullopt},
        {1e-300, std::nullopt, std::nullopt, 1e-300, std::nullopt},
        {2147483647, 2147483647, 2147483647, 2147483647.0, std::nullopt},
        {-2147483648LL, std::numeric_limits<std::int32_t>::min(), -2147483648LL, -2147483648.0, std::nullopt},
        {2147483648LL, std::nullopt, 2147483648LL, 2147483648.0, std::nullopt},
        {3e9, std::nullopt, 3000000000LL, 3e9, std::nullopt},
        {1700000000123LL, std::nullopt, 1700000000123LL, 1700000000123.0, std::nullopt},
        {std::numeric_limits<std::uint64_t>::max(), std::nullopt, std::nullopt, 18446744073709551615.0,
         std::nullopt},
        {9.3e18, std::nullopt, std::nullopt, 9.3e18, std::nullopt},
        {1e300, std::nullopt, std::nullopt, 1e300, std::nullopt},
        {"5", std::nullopt, std::nullopt, std::nullopt, "5"},
        {"", std::nullopt, std::nullopt, std::nullopt, ""},
        {true, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {nullptr, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {json::array({5}), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
        {json::object(), std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // All rows fail at the same source line, so the dumped value is what tells which row
        // broke.
        EXPECT_EQ(Reply::integer(c.value), c.integer) << c.value.dump();
        EXPECT_EQ(Reply::id(c.value), c.id) << c.value.dump();
        EXPECT_EQ(Reply::real(c.value), c.real) << c.value.dump();
        EXPECT_EQ(Reply::text(c.value), c.text) << c.value.dump();
    }
}

// By position: a missing element, or fields that are no list at all, read as refused fields, and a
// list inside is read the same way.
TEST(ReplyFieldsTest, FieldsByPosition) {
    const json reply = json::array({7, "晨风", json::array({1, 2.5}), nullptr});
    const Reply::Fields fields(reply);
    EXPECT_TRUE(fields.isList());
    EXPECT_EQ(fields.size(), 4u);
    EXPECT_EQ(fields.integer(0), 7);
    EXPECT_EQ(fields.text(1), "晨风");
    EXPECT_EQ(fields.integer(1), std::nullopt);
    EXPECT_EQ(fields.integer(9), std::nullopt);
    EXPECT_TRUE(fields.at(9).is_null());
    const Reply::Fields inner = fields.list(2);
    EXPECT_TRUE(inner.isList());
    EXPECT_EQ(inner.integer(0), 1);
    EXPECT_EQ(inner.integer(1), std::nullopt);
    EXPECT_EQ(inner.real(1), 2.5);
    // Three different causes lead to the same empty list: index 0 holds a number, 3 holds null and
    // 9 is past the end. Since begin equals end, a range loop over such a list runs zero times.
    for (std::size_t at : {0u, 3u, 9u}) {
        const Reply::Fields none = fields.list(at);
        EXPECT_FALSE(none.isList()) << at;
        EXPECT_EQ(none.size(), 0u) << at;
        EXPECT_EQ(none.begin(), none.end()) << at;
    }
    for (const json& notAList : {json(5), json("x"), json(), json::object({{"a", 1}})}) {
        const Reply::Fields odd(notAList);
        EXPECT_FALSE(odd.isList()) << notAList.dump();
        EXPECT_EQ(odd.integer(0), std::nullopt) << notAList.dump();
        EXPECT_EQ(odd.begin(), odd.end()) << notAList.dump();
    }
}

} // namespace
