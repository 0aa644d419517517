#include "game/manager/ConfigMng.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/Vip.h"
#include "game/utils/NumUtil.h"

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// An entry outside its table has no value, so the formula that reads it gives no number.
template <std::size_t N> double at(const double (&table)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : NaN;
}
double at(const std::vector<double>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[index] : NaN;
}
} // namespace

double ConfigMng::getCurLevelExp(int level) {
    return at(userExps(), level);
}

int ConfigMng::getHeroBeSwallowedExp(const Hero& hero) {
    if (hero.specialExp >= 1) return hero.specialExp;
    const int L = hero.level();
    double base = L <= 10 ? 10 : L <= 20 ? 20 : L <= 40 ? 50 : L <= 50 ? 80 : 180;
    double starFactor = hero.isMonster ? 1 : at(HERO_BESWALLOWED_STAR_RATIO, hero.star());
    const int player = userLevel()().value_or(1);
    double value =
        (base + L * 0.5 * at(HERO_BESWALLOWED_QUALITY_RATIO, hero.quality) * starFactor) / 1.5 * player;
    return NumUtil::toInt32(std::floor(value));
}

int ConfigMng::getPropBeSwallowedExp(const Prop& prop) {
    return NumUtil::toInt32(at(PROP_BASE_BESWALLOWED_QUALITY_RATIO, prop.quality) +
                            prop.level() * at(PROP_BESWALLOWED_QUALITY_RATIO, prop.quality));
}

namespace {
int soldSilver(double kind, int level, double quality, double star) {
    double levelFactor = std::max(1.0, level / 2.0);
    return NumUtil::toInt32(std::floor(2 * (kind + levelFactor) * quality * star * 1.5));
}
} // namespace

int ConfigMng::getItemBeSoldSilver(const Hero& hero) {
    if (hero.specialPrice >= 1) return hero.specialPrice;
    return soldSilver(1, hero.level(), at(ITEM_BESOLD_QUALITY_RATIO, hero.quality),
                      at(ITEM_BESOLD_STAR_RATIO, hero.star()));
}

int ConfigMng::getItemBeSoldSilver(const Prop& prop) {
    if (prop.specialPrice >= 1) return prop.specialPrice;
    return soldSilver(prop.type == Prop::EQUIP ? 1.5 : 2, prop.level(),
                      at(ITEM_BESOLD_QUALITY_RATIO, prop.quality), ITEM_BESOLD_STAR_RATIO[1]);
}

int ConfigMng::getItemBeEnhancedCost(const Prop& prop) {
    return NumUtil::toInt32(prop.level() * at(ITEM_ENHANCED_QUALITY_RATIO, prop.quality - 1));
}

void ConfigMng::setHeroLevel(double totalExp, int quality, Hero& hero) {
    const bool capped = hero.other == LEVEL_CAP_MARK;
    const int player = userLevel()().value_or(0);
    const double ratio = at(ITEM_QULITY_RATIO, quality);
    auto step = [&](int i) { return std::floor(at(heroExps(), i) * ratio); };
    double rest = totalExp;
    double kept = 0;
    bool found = false;
    for (int i = 1; static_cast<std::size_t>(i) < heroExps().size(); ++i) {
        rest -= step(i);
        if (rest < 0 || (capped && i == player)) {
            hero.setLevel(i);
            hero.nextExp = step(i);
            hero.curExp = rest < 0 ? hero.nextExp + rest : hero.nextExp - 1;
            kept += hero.curExp;
            found = true;
            break;
        }
        kept += step(i);
    }
    if (!found) {
        hero.setLevel(MAX_HERO_LEVEL);
        hero.curExp = hero.nextExp = step(MAX_HERO_LEVEL - 1);
    }
    hero.other = kept < totalExp ? NumUtil::toInt32(kept) : 0;
}

void ConfigMng::setPropLevel(double totalExp, int, Prop& prop) {
    double rest = totalExp;
    double sum = 0;
    for (int i = 1; static_cast<std::size_t>(i) < propExps().size(); ++i) {
        rest -= propExps()[i];
        if (rest < 0) {
            prop.setLevel(i);
            prop.nextExp = propExps()[i];
            prop.curExp = prop.nextExp + rest;
            prop.other = 0;
            return;
        }
        sum += propExps()[i];
    }
    prop.setLevel(MAX_LEVEL);
    prop.curExp = prop.nextExp = at(propExps(), MAX_LEVEL - 1);
    prop.other = rest > 0 ? NumUtil::toInt32(sum) : 0;
}

std::shared_ptr<Vip> ConfigMng::getVip(double value) {
    if (vips().empty()) return nullptr;
    const int top = std::min(MAX_VIP, static_cast<int>(vips().size()) - 1);
    int i = 0;
    while (i < top && !(vips()[i]->curExp <= value && value < vips()[i + 1]->curExp))
        ++i;
    vips()[i]->level = i;
    vips()[i]->nextExp = vips()[std::min(top, i + 1)]->curExp;
    return vips()[i];
}
