/*
 * Checks the number rules in ConfigMng: feeding experience, prices, level steps, VIP levels,
 * vigour purchases and the pocket limit. Many tests are tables whose rows sit on both sides of a
 * limit. Rules that depend on the player read the bound user, so a test signs one in and then
 * changes its counters directly between calls. A price outside its table is an empty optional,
 * which the tests keep apart from a price of 0.
 */
#include "PlayerFixture.h"

#include <cmath>
#include <limits>

#include "game/common/items/Hero.h"
#include "game/common/items/Vip.h"
#include "game/manager/LangMng.h"
#include "game/utils/NumUtil.h"

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

Hero card(int level, int quality, int star) {
    Hero h;
    h.isMonster = false;
    h.quality = quality;
    h.setStar(star);
    h.setLevel(level);
    return h;
}
} // namespace

TEST_F(PlayerTest, FeedingExperienceScalesWithThePlayerLevel) {
    // Nobody is signed in yet, and the player level then counts as 1. The two results, 46 and 461,
    // show that the fraction is cut after multiplying by the level, since cutting first would give
    // 460 at level 10.
    EXPECT_EQ(ConfigMng::getHeroBeSwallowedExp(card(35, 1, 1)), 46);
    signIn(userArray(50, 100, NOW, 10));
    EXPECT_EQ(ConfigMng::getHeroBeSwallowedExp(card(35, 1, 1)), 461);
    Prop soul;
    soul.type = Prop::SOUL;
    soul.quality = 2;
    soul.setLevel(3);
    EXPECT_EQ(ConfigMng::getPropBeSwallowedExp(soul), 8 + 3 * 2);
}

TEST_F(PlayerTest, PricesAndTheirTables) {
    // floor(2 x (1 + 1.5) x 2.2 x 3.1 x 1.5) for a level-3 quality-2 star-2 card.
    EXPECT_EQ(ConfigMng::getItemBeSoldSilver(card(3, 2, 2)), 51);
    Prop equip;
    equip.type = Prop::EQUIP;
    equip.quality = 3;
    equip.setLevel(4);
    EXPECT_EQ(ConfigMng::getItemBeSoldSilver(equip), 50); // floor(2 x (1.5 + 2) x 2.4 x 2 x 1.5)
    EXPECT_EQ(ConfigMng::getItemBeEnhancedCost(equip), 1067);
    // Outside the tables there is no price, never 0.
    EXPECT_FALSE(ConfigMng::getItemBeSoldSilver(card(3, 2, 6)));
    EXPECT_FALSE(ConfigMng::getItemBeSoldSilver(card(3, 7, 1)));
    equip.quality = 5;
    EXPECT_FALSE(ConfigMng::getItemBeEnhancedCost(equip));
    EXPECT_FALSE(card(3, 2, 6).price);
    struct Star {
        int star;
        std::optional<int> cost;
    };
    // Star costs run from 2 to 5. The rows with 1 and 6 lie just outside on either side and have
    // no cost.
    for (Star c : {Star{1, std::nullopt}, {2, 5000}, {3, 10000}, {5, 100000}, {6, std::nullopt}})
        EXPECT_EQ(ConfigMng::getStarLevelUpCost(c.star), c.cost) << c.star;
    EXPECT_FALSE(ConfigMng::getBarathrumUpRatio(5));
    EXPECT_EQ(ConfigMng::getBarathrumDownRatio(4), 80);
    EXPECT_EQ(ConfigMng::getCityOccupedExpRate(1), 1);
    EXPECT_EQ(ConfigMng::getCityOccupedExpRate(5), 2);
    EXPECT_EQ(ConfigMng::getCityOccupedExpRate(6), 3);
}

// The enhancing price is exact at every level, also where the real product falls just short of
// the whole price (50 x 137.7 is 6884.999... in binary).
TEST_F(PlayerTest, EnhancingPriceIsExactAtEveryLevel) {
    struct Case {
        int quality, level, cost;
    };
    // Fractions are still cut: quality 2 at level 5 is 688.5 and costs 688. At level 50 the same
    // rate makes exactly 6885, and cutting the binary product would lose one and give 6884.
    for (Case c : {Case{1, 10, 697},
                   {2, 5, 688},
                   {4, 1, 302},
                   {2, 50, 6885},
                   {2, 90, 12393},
                   {2, 100, 13770},
                   {3, 30, 8007},
                   {3, 50, 13345},
                   {3, 60, 16014},
                   {3, 90, 24021},
                   {3, 100, 26690},
                   {1, 0, 0}}) {
        Prop equip;
        equip.type = Prop::EQUIP;
        equip.quality = c.quality;
        equip.setLevel(c.level);
        EXPECT_EQ(ConfigMng::getItemBeEnhancedCost(equip), c.cost)
            << "quality " << c.quality << " level " << c.level;
    }
}

TEST_F(PlayerTest, CountersPriceTodaysPurchases) {
    auto user = signIn(userArray(50, 100, NOW, 12, 0));
    struct Case {
        int count;
        int silver, vigour, lottery, bara;
    };
    // The counts pick a step in each price list. Vigour costs 150 and bara 360 at both 2 and 9, so
    // those prices stop rising after their last step.
    for (Case c : {Case{0, 10, 50, 100, 120}, {2, 40, 150, 200, 360}, {9, 300, 150, 270, 360}}) {
        user->buySilverNum = c.count;
        user->buyVigourNum = c.count;
        user->lotteryNum = c.count;
        user->barathrumNum = c.count;
        user->freeLotteryNum = 1; // no free draw left
        user->freeBarathrumNum = 1;
        EXPECT_EQ(ConfigMng::getBuySilverCost(), c.silver) << c.count;
        EXPECT_EQ(ConfigMng::getBuyVigourCost(), c.vigour) << c.count;
        EXPECT_EQ(ConfigMng::getLotteryCost(1), c.lottery) << c.count;
        EXPECT_EQ(ConfigMng::getBarathrumCost(0), c.bara) << c.count;
    }
    user->lotteryNum = 9;
    EXPECT_EQ(ConfigMng::getLotteryCost(10), 2430);
    // The free draws left are 1 minus this counter: 1 leaves none, 0 leaves one and -20 leaves 21.
    // Ten draws with one free charge nine, at 270 each and a tenth off.
    user->freeLotteryNum = 0; // one free draw: nine paid
    EXPECT_EQ(ConfigMng::getLotteryCost(1), 0);
    EXPECT_EQ(ConfigMng::getLotteryCost(10), NumUtil::toInt32(9 * 270 * 0.9));
    user->freeLotteryNum = -20; // more free draws than ten
    EXPECT_EQ(ConfigMng::getLotteryCost(10), 0);
    user->freeBarathrumNum = 1;
    EXPECT_EQ(ConfigMng::getBarathrumCost(1), 3000);
    user->freeBarathrumNum = -20; // never a refund
    EXPECT_EQ(ConfigMng::getBarathrumCost(1), 0);
    EXPECT_EQ(ConfigMng::getBarathrumCost(0), 0);
    // Kinds 2 and 7 keep their full price although free draws are left.
    EXPECT_EQ(ConfigMng::getBarathrumCost(2), 500);
    EXPECT_EQ(ConfigMng::getBarathrumCost(7), 20000);
}

TEST_F(PlayerTest, HeroLevelRuleClampsQualityAndIgnoresBadTotals) {
    const double first = ConfigMng::heroExps()[1];
    struct Case {
        double total;
        int quality;
        int level;
        double cur;
    };
    // Quality 0 is priced like the lowest one, so first is just enough for level 2. Quality 6 is
    // held to the top factor of 1.3. Quality 5 needs that much too, so with first alone the hero
    // stays at level 1 and keeps the whole amount as current experience.
    for (Case c : {Case{NaN, 1, 1, 0},
                   {-50, 1, 1, 0},
                   {first, 0, 2, 0},
                   {std::floor(first * 1.3), 6, 2, 0},
                   {first, 5, 1, first}}) {
        Hero h;
        ConfigMng::setHeroLevel(c.total, c.quality, h);
        EXPECT_EQ(h.level(), c.level) << c.total << " q" << c.quality;
        EXPECT_EQ(h.curExp, c.cur) << c.total << " q" << c.quality;
        EXPECT_FALSE(std::isnan(h.nextExp));
    }
    // A short table runs out without reading past its end.
    ConfigMng::heroExps() = {0, 10, 20};
    Hero h;
    ConfigMng::setHeroLevel(1000, 0, h);
    EXPECT_EQ(h.level(), ConfigMng::MAX_HERO_LEVEL);
    EXPECT_EQ(h.curExp, 20);
    ConfigMng::propExps() = {0, 10};
    Prop soul;
    soul.type = Prop::SOUL;
    ConfigMng::setPropLevel(NaN, 1, soul);
    EXPECT_EQ(soul.level(), 1);
    ConfigMng::setPropLevel(50, 1, soul);
    EXPECT_EQ(soul.level(), ConfigMng::MAX_LEVEL);
    EXPECT_EQ(soul.curExp, 10);
}

TEST_F(PlayerTest, CappedHeroStopsAtThePlayerLevel) {
    signIn(userArray(50, 100, NOW, 2));
    Hero h;
    // The field works in both directions: the mark asks for the cap, and afterwards other holds
    // the total that was accepted.
    h.other = ConfigMng::LEVEL_CAP_MARK;
    const double steps = ConfigMng::heroExps()[1] + ConfigMng::heroExps()[2];
    // This total would be enough for level 3. The player has level 2, so the hero stops there one
    // point short of the next step, and the accepted total is steps minus 1.
    ConfigMng::setHeroLevel(steps + 500, 1, h);
    EXPECT_EQ(h.level(), 2);
    EXPECT_EQ(h.curExp, ConfigMng::heroExps()[2] - 1);
    EXPECT_EQ(h.other, steps - 1);
}

TEST_F(PlayerTest, VipLevelsNeverFallThroughToTheTop) {
    struct Case {
        double value;
        int level;
    };
    // NaN compares false with any threshold, so a plain search for the first larger one would run
    // on to the top level. It must give level 0 instead. The pairs 9 and 10, and 19999 and 20000,
    // sit on both sides of a threshold.
    for (Case c :
         {Case{-5, 0}, {NaN, 0}, {0, 0}, {9, 0}, {10, 1}, {150, 2}, {19999, 9}, {20000, 10}, {1e9, 10}}) {
        auto vip = ConfigMng::getVip(c.value);
        ASSERT_TRUE(vip);
        EXPECT_EQ(vip->level, c.level) << c.value;
    }
    EXPECT_EQ(ConfigMng::getVip(5)->nextExp, 10);
    // There is no level above 10, so nextExp stays at the last threshold.
    EXPECT_EQ(ConfigMng::getVip(25000)->nextExp, 20000);
}

TEST_F(PlayerTest, BuyVigourRefusesAtOrAboveTheLimit) {
    auto user = signIn(userArray(100, 100, -1, 12, 0));
    user->curVigour = 120; // over the limit counts as full
    ConfigMng::guideVigourGuy();
    user->curVigour = 10;
    user->buyVigourNum = 1; // VIP 0 buys once a day
    ConfigMng::guideVigourGuy();
    // The whole list is compared, so this also shows that neither refusal sent out a change of
    // vigour or numbers.
    EXPECT_EQ(calls, (std::vector<std::string>{std::string("notice ") + LangMng::BUY_VIGOUR_FORBIDDEN,
                                               std::string("notice ") + LangMng::BUY_VIGOUR_NUM_LIMIT}));
}

TEST_F(PlayerTest, PocketFullCountsCardsFreePropsAndBoxes) {
    auto user = signIn(userArray(50, 100, NOW, 12, 0));
    // Empty lists for all three collections make the count start from zero.
    HeroMng::setAllHeros({nlohmann::json::array()});
    PropMng::setMyProps({nlohmann::json::array()});
    BoxMng::setMyBoxes({nlohmann::json::array()});
    EXPECT_FALSE(ConfigMng::isPocketFull());
    nlohmann::json boxes = nlohmann::json::array();
    // One box fewer than the pocket holds, each with its own id, so a single further item decides.
    for (int i = 0; i < user->maxPocketNum() - 1; ++i)
        boxes.push_back({140001, 500 + i});
    BoxMng::setMyBoxes(nlohmann::json::array({boxes}));
    PropMng::setMyProps({{{30101, 1, 0, 0}}}); // worn by the player: not in the bag
    EXPECT_FALSE(ConfigMng::isPocketFull());
    // The same prop with just its owner changed from 0 to -1 now lies in the bag and fills the
    // last place.
    PropMng::setMyProps({{{30101, 1, 0, -1}}});
    EXPECT_TRUE(ConfigMng::isPocketFull());
}
