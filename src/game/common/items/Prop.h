#pragma once

#include <array>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Hook.h"
#include "game/GameContext.h"
#include "game/common/items/BaseItem.h"

class Hero;
class Item;

// A soul (type 1), which levels from experience and is inlaid into a card, or a piece of
// equipment (type 2), whose level is its enhance level.
class Prop : public BaseItem {
public:
    static constexpr int BOUTH = 0;
    static constexpr int SOUL = 1;
    static constexpr int EQUIP = 2;
    static constexpr int DOUBLE_ATTACK = 1;
    static constexpr int ORI_ANGRY = 2;
    static constexpr double DOUBLE_ATTACK_CHANCE = 0.003;
    static constexpr double ORI_ANGRY_CHANCE = 0.5;

    // Finds the player's hero of an instance id; the hero collection installs it.
    static engine::Hook<std::shared_ptr<Hero>(int)>& findOwner() { return hooks().findOwner; }
    // Recomputes the bonuses of the player, who wears the pieces of owner 0; the user manager
    // installs it.
    static engine::Hook<void()>& resetPlayerBonuses() { return hooks().resetPlayerBonuses; }

    Prop() = default;
    explicit Prop(const Item* item);

    int ownerId = -1;
    int type = 0;
    bool isLocked = false;
    int other = 0;
    int other2 = 0;
    int exp = 0;
    // Silver a sale gives; none when the quality lies outside the price table.
    std::optional<int> price;
    int specialPrice = 0;
    int specialExp = 0;
    int quality = 0;
    double growth = UNSET;
    int swallow = 0;
    int isInlayed = 0;
    int isEnhanced = 0;
    double curExp = UNSET;
    double nextExp = UNSET;
    int strength = 0;
    int intelligence = 0;
    int agility = 0;
    int nimbly = 0;
    int HP = 0;
    double normalAttackDefence = 0;
    double skillAttackDefence = 0;
    double normalDamage = 0;
    double skillDamage = 0;
    double ignoreDefence = 0;
    double doubleAttack = UNSET;
    double angriy = UNSET;
    std::string desc;

    // Puts the piece into a wearer's list once (`isAdd`) or takes it out of it.
    static void setListed(std::vector<std::shared_ptr<Prop>>& props, const std::shared_ptr<Prop>& prop,
                          bool isAdd);
    // The glyph letter that names a special attribute (index 5 to 11); empty for any other.
    static std::string getSpecialAttriNameByType(int type);
    static std::string getSpecialAttriByType(int type, double value);

    std::array<double, 12> attris() const;
    std::string specialDesc() const;
    std::string levelShow() const;
    int levelShowColor() const { return type == EQUIP ? 5 : 1; }

    double totalExp() const { return totalExp_; }
    void setTotalExp(double value);
    int level() const { return level_; }
    void setLevel(int value);

    void resetAttributes();

    std::shared_ptr<BaseItem> clone() const override;

protected:
    virtual void parseDesc(std::string_view desc);

private:
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    std::array<int, 5> oriBase_{};    // strength, intelligence, agility, nimbleness, HP
    std::array<int, 5> oriSpecial_{}; // the five special attributes in field order
    double oriDoubleAttack_ = UNSET;
    double oriAngry_ = UNSET;
    std::optional<std::string> specialText_;
    double totalExp_ = UNSET;
    int level_ = -1;

    struct Hooks {
        engine::Hook<std::shared_ptr<Hero>(int)> findOwner{"Prop::findOwner"};
        engine::Hook<void()> resetPlayerBonuses{"Prop::resetPlayerBonuses"};
    };
    static Hooks& hooks() { return GameContext::state<Hooks>(); }
};
