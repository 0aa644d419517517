/*
 * Checks the lookups that turn total experience into levels and items into prices, with small
 * tables whose sums can be worked out by hand. The tests write straight into ConfigMng's shared
 * tables and then pass in a Hero or Prop for it to fill. The player's level, which caps heroes and
 * scales feeding experience, comes from the fixture's playerLevel.
 */
#include "ItemTestSupport.h"

#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/Vip.h"

class ConfigMngTest : public ItemConfigTest {
protected:
    void SetUp() override {
        ItemConfigTest::SetUp();
        // Steps of 100 x level: the table runs out at 495000.
        ConfigMng::heroExps() = {0};
        // Entry i is the step from level i to i + 1, and entry 0 only fills the unused index. The
        // 99 steps therefore end at level 100.
        for (int i = 1; i < 100; ++i)
            ConfigMng::heroExps().push_back(100.0 * i);
    }
};

TEST_F(ConfigMngTest, HeroLevelFromTotalExperience) {
    struct Case {
        double total;
        int quality;
        int level;
        double cur, next;
        // Stays 0 until the total passes the end of the table, then holds the table's sum: 495001
        // gives 495000.
        int other;
    };
    // 350 pays for 100 and 200, leaving level 3 with 50 of 300. At the top level the last step is
    // shown as full, 9900 of 9900. For quality 2 the first step is 110 and the second 220, so a
    // total of 110 is exactly level 2.
    const Case cases[] = {
        {0, 1, 1, 0, 100, 0},
        {99, 1, 1, 99, 100, 0},
        {100, 1, 2, 0, 200, 0}, // at a boundary: next level
        {350, 1, 3, 50, 300, 0},
        {495000, 1, 100, 9900, 9900, 0},
        {495001, 1, 100, 9900, 9900, 495000},
        {110, 2, 2, 0, 220, 0}, // quality 2 scales the table by 1.1
    };
    for (const auto& c : cases) {
        Hero h;
        h.quality = c.quality;
        ConfigMng::setHeroLevel(c.total, c.quality, h);
        EXPECT_EQ(h.level(), c.level) << c.total;
        EXPECT_EQ(h.curExp, c.cur) << c.total;
        EXPECT_EQ(h.nextExp, c.next) << c.total;
        EXPECT_EQ(h.other, c.other) << c.total;
    }
}

TEST_F(ConfigMngTest, CappedHeroStopsAtThePlayerLevel) {
    playerLevel = 2;
    Hero h;
    // The mark goes in through the same field that the result comes out of, so it has to be set
    // before the call and is overwritten by it.
    h.other = ConfigMng::LEVEL_CAP_MARK;
    ConfigMng::setHeroLevel(500, 1, h);
    EXPECT_EQ(h.level(), 2);
    // 500 would reach level 3, but the hero is held one point short of it: 199 of the 200 needed
    // at level 2. The total kept in other is 100 + 199 = 299.
    EXPECT_EQ(h.curExp, 199);
    EXPECT_EQ(h.other, 299);
}

TEST_F(ConfigMngTest, SoulLevelFromTotalExperience) {
    // Same layout as the hero table: 14 steps from 10 to 140, in sum 1050, so the top level is 15.
    // A total of 35 pays for 10 and 20 and leaves 5 at level 3.
    ConfigMng::propExps() = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140};
    struct Case {
        double total;
        int level;
        double cur;
        int other;
    };
    const Case cases[] = {
        {0, 1, 0, 0}, {10, 2, 0, 0}, {35, 3, 5, 0}, {1050, 15, 140, 0}, {1051, 15, 140, 1050}};
    for (const auto& c : cases) {
        Prop p;
        p.type = Prop::SOUL;
        ConfigMng::setPropLevel(c.total, 1, p);
        EXPECT_EQ(p.level(), c.level) << c.total;
        EXPECT_EQ(p.curExp, c.cur) << c.total;
        EXPECT_EQ(p.other, c.other) << c.total;
    }
}

TEST_F(ConfigMngTest, FeedingExperienceOfAHero) {
    Hero h;
    h.isMonster = false;
    h.quality = 1;
    h.setLevel(35);
    playerLevel = 1;
    EXPECT_EQ(ConfigMng::getHeroBeSwallowedExp(h), 46);
    playerLevel = 10;
    // 461, not 460: the fraction behind the 46 above is not cut before the player's level counts.
    EXPECT_EQ(ConfigMng::getHeroBeSwallowedExp(h), 461);
    h.specialExp = 500;
    // A special value replaces the computed one.
    EXPECT_EQ(ConfigMng::getHeroBeSwallowedExp(h), 500);
    // Without the user manager the level is a programmer error, and counts as level 1.
    ConfigMng::userLevel().uninstall();
    std::vector<std::string> failures;
    auto caught = engine::catchVerifyFailures([&](const std::string& m) { failures.push_back(m); });
    // Cleared first, or the special value would hide the fallback to level 1.
    h.specialExp = 0;
    EXPECT_EQ(ConfigMng::getHeroBeSwallowedExp(h), 46);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("ConfigMng::userLevel"), std::string::npos);
    h.quality = 9; // outside the table: no value
    EXPECT_EQ(ConfigMng::getHeroBeSwallowedExp(h), 0);
}

TEST_F(ConfigMngTest, SellingPrices) {
    Hero h;
    h.isMonster = false;
    h.quality = 2;
    h.setStar(3);
    // The product is 87.45 and the fraction is dropped.
    h.setLevel(3);
    // floor(2 * (1 + 1.5) * 2.2 * 5.3 * 1.5)
    EXPECT_EQ(ConfigMng::getItemBeSoldSilver(h), 87);
    Prop equip;
    equip.type = Prop::EQUIP;
    equip.quality = 1;
    equip.setLevel(0);
    // 31.5 is cut to 31; level 0 still has a price.
    EXPECT_EQ(ConfigMng::getItemBeSoldSilver(equip), static_cast<int>(2 * (1.5 + 1) * 2.1 * 2 * 1.5));
    equip.specialPrice = 7;
    EXPECT_EQ(ConfigMng::getItemBeSoldSilver(equip), 7);
    equip.quality = 2;
    equip.setLevel(3);
    // The special price of 7 is still set here, but it does not touch the cost of enhancing.
    EXPECT_EQ(ConfigMng::getItemBeEnhancedCost(equip), 413);
}

TEST_F(ConfigMngTest, VipLookup) {
    ConfigMng::vips() = {std::make_shared<Vip>()};
    for (int i = 1; i <= 10; ++i) {
        auto v = std::make_shared<Vip>();
        // Only the threshold is set. The level and nextExp checked below are filled in by getVip
        // on the table's own entry, which it returns.
        v->curExp = i * 100;
        ConfigMng::vips().push_back(v);
    }
    struct Case {
        double value;
        int level, next;
    };
    // A threshold belongs to the level it opens: 99 is level 0, 100 is level 1. The top level has
    // no next one and shows its own 1000.
    const Case cases[] = {{0, 0, 100},    {99, 0, 100},     {100, 1, 200},
                          {950, 9, 1000}, {1000, 10, 1000}, {1e9, 10, 1000}};
    for (const auto& c : cases) {
        auto v = ConfigMng::getVip(c.value);
        ASSERT_TRUE(v) << c.value;
        EXPECT_EQ(v->level, c.level) << c.value;
        EXPECT_EQ(v->nextExp, c.next) << c.value;
        EXPECT_EQ(v, ConfigMng::vips()[c.level]);
    }
    // The top level follows the table's size: three entries, counted from 0, end at level 2.
    ConfigMng::vips().resize(3);
    auto top = ConfigMng::getVip(1e9);
    ASSERT_TRUE(top);
    EXPECT_EQ(top->level, 2);
    ConfigMng::vips().clear();
    EXPECT_FALSE(ConfigMng::getVip(5));
}
