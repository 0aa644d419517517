/*
 * Checks the helpers that strip blanks, empty JSON containers and clear display children, and the
 * bounds of the random integers from MathUtils.
 */
#include "game/utils/ToolUtil.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "game/utils/MathUtils.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(ToolUtil, TrimRemovesEveryBlankOnly) {
    EXPECT_EQ(ToolUtil::trim("  a  b  "), "ab");
    // Only the ordinary space goes; the line break, the tab and the ideographic space (E3 80 80)
    // stay.
    EXPECT_EQ(ToolUtil::trim(" a\nb\t c\xE3\x80\x80"), "a\nb\tc\xE3\x80\x80");
    EXPECT_EQ(ToolUtil::trim(""), "");
}

TEST(ToolUtil, DestroyEmptiesNestedListsInPlace) {
    nlohmann::json value = {{1, 2}, {{3}, "x"}, {{"k", 1}}};
    nlohmann::json& inner = value[1];
    // Emptying through the reference must show in the outer list, which still holds the element
    // itself. The reference must not be used once the outer list is emptied.
    ToolUtil::destroy(inner);
    EXPECT_TRUE(value[1].empty());
    ToolUtil::destroy(value);
    EXPECT_TRUE(value.is_array());
    EXPECT_TRUE(value.empty());

    nlohmann::json dic = {{"a", {1, 2}}};
    ToolUtil::destroy(dic);
    EXPECT_TRUE(dic.is_object() && dic.empty());
}

TEST(ToolUtil, ClearChildrenRemovesAllAndTakesSubtreesApart) {
    auto root = engine::Sprite::create();
    auto inner = engine::Sprite::create();
    inner->addChild(engine::Quad::create(1, 1));
    root->addChild(inner);
    root->addChild(engine::Quad::create(2, 2));

    ToolUtil::clearChildren(root.get());
    EXPECT_EQ(root->numChildren(), 0);
    // Without the flag a removed child keeps its own children; with true, below, they are removed
    // as well.
    EXPECT_EQ(inner->numChildren(), 1);
    EXPECT_EQ(inner->parent(), nullptr);

    root->addChild(inner);
    ToolUtil::clearChildren(root.get(), true);
    EXPECT_EQ(root->numChildren(), 0);
    EXPECT_EQ(inner->numChildren(), 0);
    ToolUtil::clearChildren(nullptr);
}

TEST(MathUtils, RandomStaysInRangeAndCoversIt) {
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // The upper bound comes first and is excluded, so the draws are 2, 3 and 4. With 2000 of
        // them, missing one by chance is practically impossible.
        int v = MathUtils::random(5, 2);
        ASSERT_GE(v, 2);
        ASSERT_LT(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{2, 3, 4}));
    // Equal bounds leave an empty range and give back the bound itself.
    EXPECT_EQ(MathUtils::random(7, 7), 7);
    for (int i = 0; i < 100; ++i)
        ASSERT_LT(MathUtils::random(3), 3);
}

} // namespace
