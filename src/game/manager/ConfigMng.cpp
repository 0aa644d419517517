/*
 * Turns experience totals, qualities, levels and purchase counters into levels and prices, from
 * the constant tables and the level tables kept in the game context. Price formulas read their
 * factors through at(), whose NaN for a missing entry spreads through the whole product until
 * wholePrice turns it into no price. The level walks write their results straight into the hero or
 * prop, so the level tables must be filled first. The vigour purchase spans a dialog and a server
 * answer, both of which come later, so it looks the player's record up again at each step.
 */
#include "game/manager/ConfigMng.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/common/items/Vip.h"
#include "game/manager/BoxMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/Notices.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/AlertKind.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"
#include "game/utils/NumUtil.h"

class Alert;

namespace {
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// An entry outside its table has no value, so the formula that reads it gives no number.
template <std::size_t N> double at(const double (&table)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? table[index] : NaN;
}
double at(const std::vector<double>& table, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < table.size() ? table[index] : NaN;
}
template <std::size_t N> std::optional<int> priceAt(const int (&table)[N], int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N) return std::nullopt;
    return table[index];
}
// A counter beyond its table takes the top price.
template <std::size_t N> int counterPrice(const int (&table)[N], int count) {
    // Counts 0, 1 and 2 in BUY_VIGOUR_COST give 50, 100 and 150, and a count of 7 still gives 150.
    // A negative count gives the first price.
    return table[std::clamp<int>(count, 0, static_cast<int>(N) - 1)];
}
// The last entry of a level table, for a walk that ran out of it.
double lastStep(const std::vector<double>& table, int index) {
    // For an empty table the upper bound below would be -1, and std::clamp is undefined when its
    // bounds are reversed.
    if (table.empty()) return 0;
    return table[std::clamp<int>(index, 0, static_cast<int>(table.size()) - 1)];
}
// An experience that is no number or negative counts as none.
double countedExp(double total) {
    // NaN compares false with everything, so without this an uncapped level walk would never see
    // the rest drop below 0 and would end at the top level.
    return std::isnan(total) || total < 0 ? 0 : total;
}
std::optional<int> wholePrice(double value) {
    if (std::isnan(value)) return std::nullopt;
    return NumUtil::toInt32(value);
}
// The record in use; a blank one before sign-in, so the counters read 0.
const User& player() {
    static const User none;
    auto user = UserMng::bindUser();
    // The local pointer is released on return, so the reference lasts only as long as someone else
    // holds the record: use it at once and do not store it.
    return user ? *user : none;
}
} // namespace

// A level outside the table gives NaN, not 0, so test the result with std::isnan before relying on
// a comparison.
double ConfigMng::getCurLevelExp(int level) {
    return at(userExps(), level);
}

// A special experience of 1 or more replaces the formula. Otherwise a level 10 hero of quality 1
// and star 1, with the player at level 2, gives (10 + 5 * 1 * 1.1) / 1.5 * 2 = 20.67, so 20.
// Monsters skip the star table and use the factor 1.
int ConfigMng::getHeroBeSwallowedExp(const Hero& hero) {
    if (hero.specialExp >= 1) return hero.specialExp;
    const int L = hero.level();
    double base = L <= 10 ? 10 : L <= 20 ? 20 : L <= 40 ? 50 : L <= 50 ? 80 : 180;
    double starFactor = hero.isMonster ? 1 : at(HERO_BESWALLOWED_STAR_RATIO, hero.star());
    // With no player level known the factor is 1, so the result does not collapse to 0.
    const int player = userLevel()().value_or(1);
    double value =
        (base + L * 0.5 * at(HERO_BESWALLOWED_QUALITY_RATIO, hero.quality) * starFactor) / 1.5 * player;
    return NumUtil::toInt32(std::floor(value));
}

// A base by quality plus a step per level: quality 3 at level 5 gives 14 + 5 * 3 = 29.
int ConfigMng::getPropBeSwallowedExp(const Prop& prop) {
    return NumUtil::toInt32(at(PROP_BASE_BESWALLOWED_QUALITY_RATIO, prop.quality) +
                            prop.level() * at(PROP_BESWALLOWED_QUALITY_RATIO, prop.quality));
}

namespace {
// Half the level counts, but at least 1, so levels 0 to 2 sell alike. Kind 1, level 10, quality
// factor 2.1 and star factor 2 give 2 * (1 + 5) * 2.1 * 2 * 1.5 = 75.6, so 75.
std::optional<int> soldSilver(double kind, int level, double quality, double star) {
    double levelFactor = std::max(1.0, level / 2.0);
    return wholePrice(std::floor(2 * (kind + levelFactor) * quality * star * 1.5));
}
} // namespace

std::optional<int> ConfigMng::getItemBeSoldSilver(const Hero& hero) {
    // The special price is taken before any table is read, so it holds even for a quality or star
    // that has no entry.
    if (hero.specialPrice >= 1) return hero.specialPrice;
    return soldSilver(1, hero.level(), at(ITEM_BESOLD_QUALITY_RATIO, hero.quality),
                      at(ITEM_BESOLD_STAR_RATIO, hero.star()));
}

std::optional<int> ConfigMng::getItemBeSoldSilver(const Prop& prop) {
    if (prop.specialPrice >= 1) return prop.specialPrice;
    // The star factor is fixed at the table's entry 1, which is 2; only type, level and quality
    // change the price of a prop.
    return soldSilver(prop.type == Prop::EQUIP ? 1.5 : 2, prop.level(),
                      at(ITEM_BESOLD_QUALITY_RATIO, prop.quality), ITEM_BESOLD_STAR_RATIO[1]);
}

std::optional<int> ConfigMng::getItemBeEnhancedCost(const Prop& prop) {
    // This table has no blank entry 0, unlike the other quality tables: quality 1 sits at index 0,
    // hence the - 1.
    const double ratio = at(ITEM_ENHANCED_QUALITY_RATIO, prop.quality - 1);
    if (std::isnan(ratio)) return std::nullopt;
    // In whole tenths: the real product slips below the whole price (50 x 137.7 gives 6884.99...).
    const std::int64_t tenths = std::llround(ratio * 10);
    // The integer division drops a leftover tenth: level 3 at quality 1 is 3 * 697 / 10 = 209. The
    // 64-bit product keeps a large level from overflowing before the division.
    return NumUtil::toInt32(static_cast<double>(static_cast<std::int64_t>(prop.level()) * tenths / 10));
}

int ConfigMng::getBuySilverCost() {
    return counterPrice(BUY_SILVER_COST, player().buySilverNum);
}

int ConfigMng::getBuyVigourCost() {
    return counterPrice(BUY_VIGOUR_COST, player().buyVigourNum);
}

// A single draw is free or costs the next table price. A batch adds up the rising prices of its
// paid draws and takes 10% off: 10 draws with 2 free and a count of 1 cost (150 + 200 + 250 + 5 *
// 270) * 0.9 = 1755. If the free draws cover the batch, the loop does not run and the cost is 0.
int ConfigMng::getLotteryCost(int num) {
    const User& user = player();
    const int free = std::max(0, user.leftFreeLotteryNum());
    // A count below 0 counts as none before the table is walked from it.
    const int paid = std::max(0, user.lotteryNum);
    if (num <= 1) return free > 0 ? 0 : counterPrice(LOTTERY_COST, paid);
    int sum = 0;
    for (int i = 0; i < num - free; ++i)
        sum += counterPrice(LOTTERY_COST, paid + i);
    return NumUtil::toInt32(sum * 0.9);
}

// Kind 0 is free while free draws are left, then follows the counter: 120, 240, 360 and 360 from
// there on. Kind 1 bills ten at 300 less the free ones, so 3 free leave 2100. The other kinds have
// flat prices that ignore free draws.
int ConfigMng::getBarathrumCost(int kind) {
    const User& user = player();
    // Free draws used beyond the day's grant leave none, never a debt that raises the price.
    const int free = std::max(0, user.leftFreeBarathrumNum());
    switch (kind) {
    case 0:
        return free > 0 ? 0 : counterPrice(BARATHRUM_COST, user.barathrumNum);
    case 1:
        // More free splits than ten leave nothing to pay, never a refund.
        return 300 * std::max(0, 10 - free);
    case 2:
        return 500;
    default:
        return 20000;
    }
}

std::optional<int> ConfigMng::getBarathrumUpRatio(int level) {
    return priceAt(BARATHRUM_LEVEL_UP_RATIO, level == -1 ? player().baraLevel : level);
}

std::optional<int> ConfigMng::getBarathrumDownRatio(int level) {
    return priceAt(BARATHRUM_LEVEL_DOWN_RATIO, level == -1 ? player().baraLevel : level);
}

std::optional<int> ConfigMng::getStarLevelUpCost(int star) {
    // The table starts at star 2: star 2 reads 5000 and star 5 reads 100000, while star 1 or 6 has
    // no price.
    return priceAt(STAR_LEVLE_UP_COST, star - 2);
}

int ConfigMng::getCityOccupedExpRate(int index) {
    return index <= 1 ? 1 : index <= 5 ? 2 : 3;
}

// Takes level steps off the total until the rest goes negative. With steps 100 and 200 and a total
// of 150, the rest is 50, then -150: level 2 with 50 of 200. For a capped hero and a player at
// level 1 the walk stops at level 1 with 99 of 100, and `other` becomes 99, the part that was
// counted.
void ConfigMng::setHeroLevel(double totalExp, int quality, Hero& hero) {
    totalExp = countedExp(totalExp);
    // Must be read before the end of the method, where `other` is overwritten with the result.
    const bool capped = hero.other == LEVEL_CAP_MARK;
    // The walk starts at level 1, so a player level of 0 never matches and an unknown level sets
    // no cap.
    const int player = userLevel()().value_or(0);
    // Qualities beyond the scaled range take the nearest scale, as the quality colours do.
    const double ratio =
        ITEM_QULITY_RATIO[std::clamp(quality, 1, static_cast<int>(std::size(ITEM_QULITY_RATIO)) - 1)];
    auto step = [&](int i) { return std::floor(at(heroExps(), i) * ratio); };
    double rest = totalExp;
    double kept = 0;
    bool found = false;
    for (int i = 1; static_cast<std::size_t>(i) < heroExps().size(); ++i) {
        rest -= step(i);
        if (rest < 0 || (capped && i == player)) {
            hero.setLevel(i);
            hero.nextExp = step(i);
            // A negative rest is what the level still lacks, so adding it to the step gives the
            // progress inside the level. A hero stopped by the cap stays one point short of the
            // next level.
            hero.curExp = rest < 0 ? hero.nextExp + rest : hero.nextExp - 1;
            kept += hero.curExp;
            found = true;
            break;
        }
        kept += step(i);
    }
    // The total outran the table: top level and a full bar. A table that holds only its entry 0
    // also ends here, since the walk has no step to take.
    if (!found) {
        hero.setLevel(MAX_HERO_LEVEL);
        hero.curExp = hero.nextExp = std::floor(lastStep(heroExps(), MAX_HERO_LEVEL - 1) * ratio);
    }
    hero.other = kept < totalExp ? NumUtil::toInt32(kept) : 0;
}

// The same walk as for heroes, without quality scaling or a player cap: steps 50 and 100 with a
// total of 70 give level 2 with 20 of 100.
void ConfigMng::setPropLevel(double totalExp, int, Prop& prop) {
    totalExp = countedExp(totalExp);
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
    prop.curExp = prop.nextExp = lastStep(propExps(), MAX_LEVEL - 1);
    // Only experience beyond the whole table leaves its sum here; a total that matches the sum
    // exactly leaves 0.
    prop.other = rest > 0 ? NumUtil::toInt32(sum) : 0;
}

// Needs thresholds in rising order. With 10 and 50 for levels 1 and 2, a value of 20 gives level 1
// and next threshold 50. The level and threshold are written into the list's own record, which
// every holder shares.
std::shared_ptr<Vip> ConfigMng::getVip(double value) {
    if (vips().empty()) return nullptr;
    const int top = std::min(MAX_VIP, static_cast<int>(vips().size()) - 1);
    int i = 0;
    // Below the first threshold, negative or no number: the blank level 0.
    if (top > 0 && value >= vips()[1]->curExp) {
        while (i < top && !(vips()[i]->curExp <= value && value < vips()[i + 1]->curExp))
            ++i;
    }
    vips()[i]->level = i;
    // At the top level there is no next record, so its own threshold is used again.
    vips()[i]->nextExp = vips()[std::min(top, i + 1)]->curExp;
    return vips()[i];
}

bool ConfigMng::isPocketFull() {
    auto user = UserMng::bindUser();
    if (!user) return false;
    // Kind 0 filters nothing, so deployed and locked heroes take up pocket room too.
    const std::size_t used = HeroMng::getHerosByType(0).size() +
                             PropMng::getPropsByType(Prop::BOUTH, 1).size() + BoxMng::getBoxesByType().size();
    return static_cast<int>(used) >= user->maxPocketNum();
}

void ConfigMng::guideVigourGuy() {
    auto user = UserMng::bindUser();
    if (!user) return;
    if (user->curVigour >= user->totalVigour) {
        Notices::signals().told.emit(LangMng::BUY_VIGOUR_FORBIDDEN);
        return;
    }
    const int vipLevel = user->vip ? user->vip->level : 0;
    // At MAX_VIP the purchase limit is not checked here.
    if (vipLevel < MAX_VIP && user->buyVigourNum >= user->maxBuyVigourNum()) {
        Notices::signals().told.emit(LangMng::BUY_VIGOUR_NUM_LIMIT);
        return;
    }
    const int cost = getBuyVigourCost();
    // A weak pointer lets the dialog outlive the record without keeping it alive. The cost is
    // captured too, so the price shown is the price charged below.
    std::weak_ptr<User> asked = user;
    SceneMng::show<Alert>(
        AlertKind::YES, LangMng::fillS(LangMng::BUY_VIGOUR_COST, std::to_string(cost)), [asked, cost] {
            auto buyer = asked.lock();
            if (!buyer) return;
            // Gold is checked on confirmation, not on opening, because it may change while the
            // dialog is up.
            if (cost > buyer->gold) {
                guideGoldBuy(cost);
                return;
            }
            // Sends the number of the purchase being made, one above the count so far: the first
            // one sends 1.
            NetMng::sendServerMsg(
                NetSendCmd::BUY_VIGOUR, {buyer->buyVigourNum + 1}, [asked, cost](int state) {
                    auto bought = asked.lock();
                    // A later sign-in replaced the record: the purchase was not its.
                    if (state != NetState::SET_SUCCESS || !bought || bought != UserMng::bindUser()) return;
                    MusicMng::playEffect(MusicMng::BUY_VIGOUR);
                    Notices::signals().told.emit(LangMng::BUY_SUCCESS);
                    // From the record as it stands now: updates may have come while the dialog was up.
                    UserMng::update({2, bought->gold - cost});
                    UserMng::update({16, bought->buyVigourNum + 1});
                });
        });
}

void ConfigMng::guideGoldBuy(int gold, const std::string& text) {
    // A text given by the caller replaces the standard sentence, and the amount is then not shown.
    const std::string shown =
        text.empty() ? LangMng::fillS(LangMng::GOLD_NOT_ENOUGH, std::to_string(gold)) : text;
    SceneMng::show<Alert>(AlertKind::YES, shown, [] { ScreenLinks::tell(ScreenLinks::get().unipay); });
}

void ConfigMng::guideSilverBuy(const std::string& text) {
    // There is no standard sentence here, so the caller's text is shown as it is.
    SceneMng::show<Alert>(AlertKind::YES, text, [] { ScreenLinks::tell(ScreenLinks::get().showBuySilver); });
}
