/*
 * Works out a feeding before it is sent. It picks at most one star-up material, sums experience
 * and silver over the fed items, then applies the result to a clone of the main item, so the real
 * main record keeps its level and star. The clone's own level cap tells how much experience is
 * wasted, and that part is taken off both gain and price.
 */
#include "game/modules/swallow/SwallowPreview.h"

#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/manager/ConfigMng.h"
#include "game/net/DebugMng.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

constexpr std::size_t MAX_FED = 6;

double totalOf(const BaseItem& item) {
    double total = 0;
    if (auto* hero = dynamic_cast<const Hero*>(&item)) total = hero->totalExp();
    if (auto* prop = dynamic_cast<const Prop*>(&item)) total = prop->totalExp();
    return std::isnan(total) ? 0 : total;
}

// The attributes are refreshed before `exp` is read, so the sum uses the item's present state;
// this writes to the fed record itself.
int feedExp(BaseItem& item) {
    if (auto* hero = dynamic_cast<Hero*>(&item)) {
        hero->resetAttributes();
        return hero->exp;
    }
    if (auto* prop = dynamic_cast<Prop*>(&item)) {
        prop->resetAttributes();
        return prop->exp;
    }
    return 0;
}

bool sameCard(const Hero& a, const Hero& b) {
    return a.name == b.name && a.star() == b.star() && a.isSpecial == b.isSpecial;
}

} // namespace

SwallowPreview SwallowPreview::compute(const std::shared_ptr<BaseItem>& main,
                                       const std::vector<std::shared_ptr<BaseItem>>& given, bool heroes) {
    SwallowPreview p;
    if (!main) return p;
    std::vector<std::shared_ptr<BaseItem>> fed;
    for (const auto& item : given)
        if (item && fed.size() < MAX_FED) fed.push_back(item);

    auto* mainHero = heroes ? dynamic_cast<Hero*>(main.get()) : nullptr;
    std::shared_ptr<Hero> material;
    if (mainHero) {
        // Marks from an earlier preview are cleared, so at most one fed hero ends up with `other`
        // at 1.
        for (const auto& item : fed)
            if (auto* hero = dynamic_cast<Hero*>(item.get())) hero->other = 0;
        const auto starPrice = ConfigMng::getStarLevelUpCost(mainHero->star() + 1);
        // A star-up needs both room below maxStar and a listed price for the next star.
        if (mainHero->star() < mainHero->maxStar && starPrice) {
            for (const auto& item : fed) {
                auto hero = std::dynamic_pointer_cast<Hero>(item);
                if (!hero || !sameCard(*hero, *mainHero)) continue;
                material = hero;
                material->other = 1;
                p.finalStar = mainHero->star() + 1;
                p.starMaterialId = hero->id;
                // The first match in slot order wins; further copies of the card feed as plain
                // experience.
                break;
            }
        }
        for (const auto& item : fed)
            if (auto* hero = dynamic_cast<Hero*>(item.get()))
                if (hero->quality > 2 || hero->star() > 2 || !hero->props().empty())
                    p.needHighStarAlert = true;
    }

    p.initExp = totalOf(*main);
    for (const auto& item : fed) {
        const int exp = feedExp(*item);
        // The material pays the star price and gives no experience. With three heroes worth 100
        // each, one of them the material, and a star price of 500, the gain is 200 and the cost
        // 700.
        if (material && item == material) {
            p.costSilver += ConfigMng::getStarLevelUpCost(p.finalStar).value_or(0);
            continue;
        }
        p.getExp += exp;
        p.costSilver += exp;
    }

    p.toObj = main->clone();
    if (auto* hero = dynamic_cast<Hero*>(p.toObj.get())) {
        // The mark goes in before setTotalExp(); a different, non-zero value read back from
        // `other` is taken below as the total that was kept.
        hero->other = ConfigMng::LEVEL_CAP_MARK;
        hero->setTotalExp(p.initExp + p.getExp);
        if (p.finalStar > 0) hero->setStar(p.finalStar);
        // The preview wears the main hero's souls.
        if (mainHero) hero->setProps(mainHero->props());
    } else if (auto* prop = dynamic_cast<Prop*>(p.toObj.get())) {
        prop->other = ConfigMng::LEVEL_CAP_MARK;
        prop->setTotalExp(p.initExp + p.getExp);
    }
    const int kept = [&] {
        if (auto* hero = dynamic_cast<Hero*>(p.toObj.get())) return hero->other;
        if (auto* prop = dynamic_cast<Prop*>(p.toObj.get())) return prop->other;
        return ConfigMng::LEVEL_CAP_MARK;
    }();
    p.overEat = kept != ConfigMng::LEVEL_CAP_MARK && kept != 0;
    if (p.overEat) {
        // With 900 at the start, 300 gained and 1000 kept, the excess is 200: gain and cost both
        // drop from 300 to 100.
        const double excess = p.initExp + p.getExp - kept;
        p.getExp = std::max(0.0, p.getExp - excess);
        p.costSilver = std::max(0.0, p.costSilver - excess);
    }
    if (!heroes) {
        const auto* soul = dynamic_cast<const Prop*>(main.get());
        const int quality = soul ? soul->quality : 0;
        constexpr int qualities = static_cast<int>(std::size(ConfigMng::PROP_BESWALLOWED_QUALITY_RATIO));
        if (quality < 0 || quality >= qualities)
            DebugMng::debug("吞噬魂魄品质越界:" + std::to_string(quality), "SwallowPreview", DebugMng::ERROR);
        // The index is clamped, so an out-of-range quality is logged and still priced with the
        // nearest table entry.
        const double ratio = ConfigMng::PROP_BESWALLOWED_QUALITY_RATIO[std::clamp(quality, 0, qualities - 1)];
        p.costSilver *= 100 * ratio;
    }
    return p;
}
