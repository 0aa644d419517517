/*
 * Builds a piece of equipment or a soul from its configuration text and derives its values from
 * its level. parseDesc stores the ori values, setTotalExp arrives at a level, and setLevel runs
 * resetAttributes, which scales them and then has the bonuses of the player or the owning hero
 * recomputed. attris and the text methods present the results. A NaN double attack or angriy means
 * that the prop has none.
 */
#include "game/common/items/Prop.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/common/items/Hero.h"
#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"
#include "game/manager/ConfigMng.h"
#include "game/utils/NumUtil.h"

namespace {
std::string twoDecimals(double value) {
    char buf[64];
    // Output longer than the buffer is cut, not overrun; 0.5 gives "0.50".
    std::snprintf(buf, sizeof buf, "%.2f", value);
    return buf;
}
} // namespace

Prop::Prop(const Item* item) {
    if (!item) return;
    bId = item->bid;
    parseDesc(item->desc);
}

void Prop::parseDesc(std::string_view text) {
    using namespace ItemConst;
    using F = Field<Prop>;
    // Slot i must match the order of the pointer arrays in resetAttributes.
    auto base = [](std::string_view key, std::size_t i) {
        return F{key, [i](Prop& p, const std::string& v) { p.oriBase_[i] = toInt(v); }};
    };
    auto special = [](std::string_view key, std::size_t i) {
        return F{key, [i](Prop& p, const std::string& v) { p.oriSpecial_[i] = toInt(v); }};
    };
    static const std::vector<F> fields = {
        F::text(NAME, &Prop::name),
        F::integer(PROP_TYPE, &Prop::type),
        F::role(ROLE),
        F::text(ROLE_NAME, &Prop::nameRole),
        F::integer(PROP_QUALITY, &Prop::quality),
        F::real(PROP_GROWTH, &Prop::growth),
        base(ORI_STR, 0),
        base(ORI_INT, 1),
        base(ORI_AGI, 2),
        base(ORI_NIM, 3),
        base(ORI_HP, 4),
        special(NORMAL_ATTACK_DEFENCE, 0),
        special(SKILL_ATTACK_DEFENCE, 1),
        special(NORMAL_DAMAGE, 2),
        special(SKILL_DAMAGE, 3),
        special(IGNORE_DEFENCE, 4),
        {SPECIAL_EFFECT, [](Prop& p, const std::string& v) { p.specialText_ = v; }},
        // The chances of the effect codes read just before.
        {SPECIAL_EFFECT_CHANCE,
         [](Prop& p, const std::string& value) {
             // A chance of "0" leaves the effect text in place, to be shown as a description.
             if (value == "0") return;
             // Codes and chances pair up by position, so the effect field has to come first in the
             // text. The codes are then cleared so that specialDesc does not show them. A code
             // without a chance gets UNSET, and codes other than the two below are ignored.
             auto codes = split(p.specialText_.value_or(""), "|");
             auto chances = split(value, "|");
             p.specialText_.reset();
             for (std::size_t i = 0; i < codes.size(); ++i) {
                 double chance = i < chances.size() ? toReal(chances[i]) : UNSET;
                 int code = toInt(codes[i]);
                 if (code == DOUBLE_ATTACK)
                     p.oriDoubleAttack_ = chance;
                 else if (code == ORI_ANGRY)
                     p.oriAngry_ = chance;
             }
         }},
        F::text(DESC, &Prop::desc),
        F::integer(SPECIAL_EXP, &Prop::specialExp),
        F::integer(SPECIAL_PRICE, &Prop::specialPrice),
        {SPECIAL_DESC,
         [](Prop& p, const std::string& value) {
             // Counts UTF-16 units, not bytes: a single character such as "无" takes three bytes in
             // UTF-8 but counts as 1. It clears the text, and specialDesc falls back to "无".
             if (engine::utf8::utf16Length(value) == 1)
                 p.specialText_.reset();
             else
                 p.specialText_ = value;
         }},
    };
    readFields(text, *this, fields);
}

// Compares pointers, so a clone counts as a different prop. Adding a listed prop or removing an
// unlisted one changes nothing.
void Prop::setListed(std::vector<std::shared_ptr<Prop>>& props, const std::shared_ptr<Prop>& prop,
                     bool isAdd) {
    auto it = std::find(props.begin(), props.end(), prop);
    if (isAdd && it == props.end())
        props.push_back(prop);
    else if (!isAdd && it != props.end())
        props.erase(it);
}

std::string Prop::getSpecialAttriNameByType(int type) {
    static constexpr const char* names[] = {"R", "S", "T", "U", "V", "W", "X"};
    // Types are positions in attris(): 5 gives "R", 11 gives "X", and anything outside gives an
    // empty name.
    return type >= 5 && type <= 11 ? names[type - 5] : "";
}

std::string Prop::getSpecialAttriByType(int type, double value) {
    // Type 10 is the double attack chance, kept as a fraction: 0.25 becomes "25.00%".
    return type == 10 ? twoDecimals(value * 100) + "%" : twoDecimals(value);
}

// The order is relied on by the type numbers above. Unset values become 0, since a NaN would
// spread through any sum.
std::array<double, 12> Prop::attris() const {
    return {double(strength),
            double(intelligence),
            double(agility),
            double(nimbly),
            double(HP),
            normalAttackDefence,
            skillAttackDefence,
            normalDamage,
            skillDamage,
            ignoreDefence,
            std::isnan(doubleAttack) ? 0 : doubleAttack,
            std::isnan(angriy) ? 0 : angriy};
}

std::string Prop::specialDesc() const {
    std::string text;
    // The five scaled values show only above 0, but the last two show whenever they are set, even
    // at 0. The configured text appears only if no line was added.
    auto line = [&](bool show, const char* label, const std::string& value) {
        if (show) text += label + value + "\n";
    };
    line(normalAttackDefence > 0, "普通攻击防御 +", twoDecimals(normalAttackDefence));
    line(skillAttackDefence > 0, "技能防御 +", twoDecimals(skillAttackDefence));
    line(normalDamage > 0, "普通攻击伤害 +", twoDecimals(normalDamage));
    line(skillDamage > 0, "技能伤害 +", twoDecimals(skillDamage));
    line(ignoreDefence > 0, "忽视防御 +", twoDecimals(ignoreDefence));
    line(!std::isnan(doubleAttack), "二次攻击几率 +", twoDecimals(doubleAttack * 100) + "%");
    line(!std::isnan(angriy), "初始怒气值 +", twoDecimals(angriy));
    if (!text.empty()) return text;
    return specialText_.value_or("无");
}

std::string Prop::levelShow() const {
    return (type == EQUIP ? "+" : "lv") + std::to_string(level_);
}

void Prop::setTotalExp(double value) {
    if (value == totalExp_) return;
    totalExp_ = value;
    // A soul's level comes from ConfigMng by quality; for other types the total is itself the
    // level, so type and quality must be set before this call.
    if (type == SOUL)
        ConfigMng::setPropLevel(value, quality, *this);
    else
        setLevel(NumUtil::toInt32(value));
}

void Prop::setLevel(int value) {
    if (value == level_) return;
    level_ = value;
    resetAttributes();
}

void Prop::resetAttributes() {
    const double L = level_;
    // Base values grow by growth to the power of the level, plus the level itself if they are
    // above 0. With base 100, growth 1.5 and level 2 that is 100 * 2.25 + 2 = 227; a base of 0
    // stays 0. Special values get the factor without the addition.
    const double g = std::pow(growth, L);
    int* base[] = {&strength, &intelligence, &agility, &nimbly, &HP};
    for (std::size_t i = 0; i < oriBase_.size(); ++i)
        *base[i] = NumUtil::toInt32(oriBase_[i] * g + (oriBase_[i] > 0 ? L : 0));
    double* special[] = {&normalAttackDefence, &skillAttackDefence, &normalDamage, &skillDamage,
                         &ignoreDefence};
    for (std::size_t i = 0; i < oriSpecial_.size(); ++i)
        *special[i] = oriSpecial_[i] * g;
    // These two grow by a fixed step per level, counted from level 1, where the configured value
    // applies unchanged. An unset one is left alone.
    if (!std::isnan(oriDoubleAttack_)) doubleAttack = oriDoubleAttack_ + (L - 1) * DOUBLE_ATTACK_CHANCE;
    if (!std::isnan(oriAngry_)) angriy = oriAngry_ + (L - 1) * ORI_ANGRY_CHANCE;
    exp = type == SOUL ? ConfigMng::getPropBeSwallowedExp(*this) : 0;
    price = ConfigMng::getItemBeSoldSilver(*this);
    // Owner 0 is the player and a positive id a hero, whose bonuses must follow the new values. A
    // negative id notifies nobody.
    if (ownerId == 0) {
        // The first call returns a function, and the second pair of parentheses runs it.
        resetPlayerBonuses()();
    } else if (ownerId > 0) {
        if (auto owner = findOwner()(ownerId)) owner->resetAddAttributes();
    }
}

std::shared_ptr<BaseItem> Prop::clone() const {
    auto copy = std::make_shared<Prop>();
    copy->bId = bId;
    copy->id = id;
    copy->name = name;
    copy->nameRole = nameRole;
    copy->ownerId = ownerId;
    copy->exp = exp;
    copy->price = price;
    copy->specialExp = specialExp;
    copy->specialPrice = specialPrice;
    copy->role_ = role_;
    copy->type = type;
    copy->quality = quality;
    copy->growth = growth;
    copy->strength = strength;
    copy->intelligence = intelligence;
    copy->agility = agility;
    copy->nimbly = nimbly;
    copy->HP = HP;
    copy->desc = desc;
    copy->oriBase_ = oriBase_;
    copy->oriSpecial_ = oriSpecial_;
    copy->oriDoubleAttack_ = oriDoubleAttack_;
    copy->oriAngry_ = oriAngry_;
    // level_ is not copied but derived again here, so type, quality, growth and the ori values
    // must already be in place. A level change also runs resetAttributes, which notifies the owner
    // copied above.
    copy->setTotalExp(totalExp_);
    copy->specialText_ = specialText_;
    return copy;
}
