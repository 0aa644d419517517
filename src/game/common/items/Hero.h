#pragma once

#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/items/Monster.h"

class Prop;

// A hero card. Its attributes follow from its configuration, level and star; its level follows
// from its total experience.
class Hero : public Monster {
public:
    static constexpr int STRENGTH = 1;
    static constexpr int AGILITY = 2;
    static constexpr int INTELIGENCE = 3;
    static constexpr int NIMBLY = 4;
    // The HP type; named apart from the HP attribute it would hide.
    static constexpr int HP_MAJOR = 5;

    Hero() = default;
    explicit Hero(const Item* item);

    int holes = 0;
    int maxStar = 0;
    bool isLocked = false;
    int other = 0;
    int exp = 0;
    // Silver a sale gives; none when the quality or star lies outside the price tables.
    std::optional<int> price;
    int specialPrice = 0;
    int specialExp = 0;
    int swallow = 0;
    int isInlayed = 0;
    double curExp = std::numeric_limits<double>::quiet_NaN();
    double nextExp = std::numeric_limits<double>::quiet_NaN();
    int strAdd = 0;
    int intAdd = 0;
    int agiAdd = 0;
    int nimAdd = 0;
    int HPAdd = 0;

    std::array<int, 5> attris() const { return {strength, intelligence, agility, nimbly, HP}; }

    std::vector<std::shared_ptr<Prop>>& props() { return props_; }
    const std::vector<std::shared_ptr<Prop>>& props() const { return props_; }
    void setProps(std::vector<std::shared_ptr<Prop>> value) { props_ = std::move(value); }
    void addProps(const std::shared_ptr<Prop>& prop, bool isAdd = true);
    // Hook for the bonuses of worn props; the hero collection fills them.
    virtual void resetAddAttributes() {}

    double totalExp() const { return totalExp_; }
    void setTotalExp(double value);

    void setStar(int value) override;
    void setLevel(int value) override;

    void resetAttributes();
    // A hero array of the server: [configuration id, instance id, star, total experience, state].
    void update(const nlohmann::json& data);

    std::shared_ptr<BaseItem> clone() const override;

protected:
    void parseDesc(std::string_view desc) override;

private:
    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

    double heroGrowth_ = UNSET, starGrowth_ = UNSET, starHPGrowth_ = UNSET;
    double oriStr_ = UNSET, oriInt_ = UNSET, oriAgi_ = UNSET, oriNim_ = UNSET, oriHP_ = UNSET;
    double strGrowth_ = UNSET, intGrowth_ = UNSET, agiGrowth_ = UNSET, nimGrowth_ = UNSET, HPGrowth_ = UNSET;
    std::vector<std::shared_ptr<Prop>> props_;
    double totalExp_ = UNSET;
};
