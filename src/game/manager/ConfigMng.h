#pragma once

#include "engine/core/Hook.h"
#include "game/GameContext.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class Hero;
class Prop;
class Vip;

// The client's game rules: level tables and the level of a total experience, the VIP lookup,
// and the feeding and selling formulas the records show.
class ConfigMng {
public:
    static constexpr bool TEST = false;
    static constexpr const char* CHANNEL = "Harloandroid";
    static constexpr const char* VERSION = "1.0.1";
    static constexpr const char* ATFVERSION = "pc/";
    static constexpr int MAX_BUY_POCKET_NUM = 10;
    static constexpr int BUY_POCKET_COST = 120;
    static constexpr int MAX_VIP = 10;
    static constexpr int MAX_HOLES = 5;
    static constexpr int MAX_HERO_LEVEL = 100;
    static constexpr int MAX_LEVEL = 15;
    // The `other` value that asks the hero-level rule to stop at the player's level.
    static constexpr int LEVEL_CAP_MARK = 2147483647;

    static constexpr double ITEM_QULITY_RATIO[] = {0, 1, 1.1, 1.2, 1.3};
    static constexpr double HERO_BESWALLOWED_QUALITY_RATIO[] = {0, 1, 1.2, 1.5, 1.8};
    static constexpr double HERO_BESWALLOWED_STAR_RATIO[] = {0, 1.1, 1.3, 1.6, 2, 2.5};
    static constexpr double PROP_BASE_BESWALLOWED_QUALITY_RATIO[] = {0, 6, 8, 14, 18};
    static constexpr double PROP_BESWALLOWED_QUALITY_RATIO[] = {0, 1, 2, 3, 4};
    static constexpr double ITEM_BESOLD_QUALITY_RATIO[] = {0, 2.1, 2.2, 2.4, 2.7, 1, 1};
    static constexpr double ITEM_BESOLD_STAR_RATIO[] = {0, 2, 3.1, 5.3, 7.6, 9};
    static constexpr double ITEM_ENHANCED_QUALITY_RATIO[] = {69.7, 137.7, 266.9, 302.6};
    static constexpr int BUY_SILVER_COST[] = {10, 20, 40, 80, 160, 300};
    static constexpr int BUY_VIGOUR_COST[] = {50, 100, 150};
    static constexpr int LOTTERY_COST[] = {100, 150, 200, 250, 270};
    static constexpr int BARATHRUM_COST[] = {120, 240, 360};
    static constexpr int BARATHRUM_LEVEL_UP_RATIO[] = {90, 60, 50, 30, 0};
    static constexpr int BARATHRUM_LEVEL_DOWN_RATIO[] = {0, 10, 20, 50, 80};
    static constexpr int STAR_LEVLE_UP_COST[] = {5000, 10000, 30000, 100000};

    // Level tables: index N holds the requirement of level N, index 0 is 0.
    static std::vector<double>& userExps() { return state().userExps; }
    static std::vector<double>& heroExps() { return state().heroExps; }
    static std::vector<double>& propExps() { return state().propExps; }
    // Index = VIP level; index 0 is the blank record.
    static std::vector<std::shared_ptr<Vip>>& vips() { return state().vips; }

    // The signed-in player's level and dungeon marks; the user manager installs these.
    static engine::Hook<std::optional<int>()>& userLevel() { return state().userLevel; }
    static engine::Hook<int()>& userLastCopyPassed() { return state().userLastCopyPassed; }

    static int getMaxLevelByType(const Hero&) { return MAX_HERO_LEVEL; }
    static int getMaxLevelByType(const Prop&) { return MAX_LEVEL; }
    static double getCurLevelExp(int level);
    static int getHeroBeSwallowedExp(const Hero& hero);
    static int getPropBeSwallowedExp(const Prop& prop);
    // Prices are none when a quality or star lies outside its table: the action has no price.
    static std::optional<int> getItemBeSoldSilver(const Hero& hero);
    static std::optional<int> getItemBeSoldSilver(const Prop& prop);
    static std::optional<int> getItemBeEnhancedCost(const Prop& prop);
    static int getBuySilverCost();
    static int getBuyVigourCost();
    static int getLotteryCost(int num);
    static int getBarathrumCost(int kind);
    // At the player's soul-split level for -1; none outside the table.
    static std::optional<int> getBarathrumUpRatio(int level = -1);
    static std::optional<int> getBarathrumDownRatio(int level = -1);
    static std::optional<int> getStarLevelUpCost(int star);
    static int getCityOccupedExpRate(int index);
    static void setHeroLevel(double totalExp, int quality, Hero& hero);
    static void setPropLevel(double totalExp, int quality, Prop& prop);
    // The VIP record of a VIP experience, with its level and next threshold written; null while
    // the VIP list is empty.
    static std::shared_ptr<Vip> getVip(double value);
    static bool isPocketFull();
    // The buy-vigour flow, the not-enough-gold prompt and the not-enough-silver prompt.
    static void guideVigourGuy();
    static void guideGoldBuy(int gold, const std::string& text = "");
    static void guideSilverBuy(const std::string& text);

private:
    struct State {
        std::vector<double> userExps{0};
        std::vector<double> heroExps{0};
        std::vector<double> propExps{0};
        std::vector<std::shared_ptr<Vip>> vips;
        engine::Hook<std::optional<int>()> userLevel{"ConfigMng::userLevel"};
        engine::Hook<int()> userLastCopyPassed{"ConfigMng::userLastCopyPassed"};
    };
    static State& state() { return GameContext::state<State>(); }
};
