#include "game/manager/LangMng.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(LangMng, FillSReplacesTheFirstS) {
    EXPECT_EQ(LangMng::fillS(LangMng::OPEN_LEVEL_REQUIRED, "30"), "该功能30级开放！");
    EXPECT_EQ(LangMng::fillS(LangMng::BUY_VIGOUR_COST, "50"), "此次购买活力需要花费50金子，是否确定?");
    // A name that holds an "s" is put in as it is.
    EXPECT_EQ(LangMng::fillS(LangMng::GET_AWARDS_STATE[1], "ss"), "ss:");
    EXPECT_EQ(LangMng::fillS(LangMng::BUY_SUCCESS, "1"), LangMng::BUY_SUCCESS);
}

TEST(LangMng, FillPutsEachValueInItsPlace) {
    EXPECT_EQ(std::string(LangMng::CHAT_NOTICE) + LangMng::fill(LangMng::CHAT_JJC, '|', {"甲", "乙", "3"}),
              "[公告] 甲战胜了乙获得了竞技场第3名！");
    // A name holding the mark itself does not take the next value.
    EXPECT_EQ(LangMng::fill(LangMng::CHAT_GET, '|', {"a|b", "剑"}), "a|b获得了剑！");
    EXPECT_EQ(LangMng::fill(LangMng::BESIEGE_CITY_TIP[1], '*', {"**", "乙", "皇宫"}),
              "你被**击败了，乙占领了皇宫");
    // Missing values leave their marks; extra values are dropped.
    EXPECT_EQ(LangMng::fill(LangMng::CHAT_USER, '|', {}), "[|] ");
    EXPECT_EQ(LangMng::fill(LangMng::CHAT_USER, '|', {"甲", "乙"}), "[甲] ");
}

TEST(LangMng, Lists) {
    for (std::size_t i = 0; i < LangMng::STARS.size(); ++i)
        EXPECT_EQ(std::string(LangMng::STARS[i]), std::string(i + 1, '*'));
    EXPECT_EQ(LangMng::CHAT_TIPS.size(), 27u);
    for (const char* tip : LangMng::CHAT_TIPS)
        EXPECT_FALSE(std::string(tip).empty());
    EXPECT_STREQ(LangMng::FORBIDDEN_CITY_NAMES[6], "皇宫");
    EXPECT_STREQ(LangMng::ROB_GRAVE_TIP[5], "您触发陷阱膝盖中箭,治好花费");
}

} // namespace
