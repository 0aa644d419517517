/*
 * Decides which tutorial step is due from the stored progress, the player's level and the heroes,
 * awards, boxes and props at hand. Progress lives in ShareMng under three keys, and store() never
 * lets it fall below what stored() reads. connect() has to run first: it sets the flag that the
 * checks and saves test, and hooks the hints that follow screen switches and closed hero tips. The
 * checks for function, sell and star-up steps may also write progress, so calling them is not a
 * pure query.
 */
#include "game/modules/guide/GuideMng.h"

#include "game/GameContext.h"
#include "game/common/components/MyBtn.h"
#include "game/common/display/BaseUI.h"
#include "game/common/items/Award.h"
#include "game/common/items/Box.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/tips/TipsSignals.h"

#include <algorithm>
#include <cmath>
#include <iostream>

class CopyChooseUI;
class CopyIntoUI;
class CopyUI;
class GuideUI;
class WorldUI;

namespace {

// Progress values of the main road.
constexpr int FIRST_FIGHT = 1;
constexpr int LINE_UP_SAVED = 2;
constexpr int SECOND_FIGHT = 3;
constexpr int AWARD_TAKEN = 4;
constexpr int BOX_USED = 5;
constexpr int FED = 6;
constexpr int INLAID = 7;

// Function steps.
constexpr int STEP_LINE_UP = 0;
// GroupUI::showGuide() switches on these step numbers as literals, so both places must change
// together.
constexpr int STEP_AWARDS = 1;
constexpr int STEP_BOX = 2;
constexpr int STEP_FEED = 3;
constexpr int STEP_INLAY = 4;
constexpr int STEP_EQUIP = 5;

constexpr int WORD_TO_DUNGEONS = 0;
constexpr int WORD_FIGHT_ON = 8;
constexpr int WORD_SPLIT_SLOTS = 10;
constexpr const char* DUNGEON_BUTTON = "copyBtn";
// The formation's slots 3 and 6.
constexpr const char* FIRST_SLOT_OF_TWO = "slot3";
constexpr const char* SECOND_SLOT_OF_TWO = "slot6";
constexpr int MAX_FED_HOLES = 3;

struct Tutorial {
    // Off until the client connects it: nothing is due and no progress is read or stored.
    bool on = false;
    engine::Token afterMidSwitch, heroTipsClosed;
};

Tutorial& tutorial() {
    return GameContext::state<Tutorial>();
}

int level() {
    auto user = UserMng::bindUser();
    // Without a user the level is 0, which meets none of the tests for level 1, 2 or 4 and passes
    // no upper limit.
    return user ? user->level() : 0;
}

template <class T> bool isScreen(const BaseUI* ui) {
    return SceneMng::exists<T>() && SceneMng::screen<T>().get() == ui;
}

bool isDungeonScreen(const BaseUI* ui) {
    if (!ui) return false;
    return isScreen<CopyUI>(ui) || isScreen<CopyChooseUI>(ui) || isScreen<CopyIntoUI>(ui);
}

// A node of a built screen, or null.
template <class T> engine::DisplayObject* nodeOf(const char* name) {
    return SceneMng::exists<T>() ? SceneMng::screen<T>()->find(name).get() : nullptr;
}

bool isOneStarTaverel(const Hero& hero) {
    return hero.name == GuideMng::STAR_HERO && hero.star() == 1;
}

std::size_t deployed() {
    return HeroMng::getOutHeros().size();
}

} // namespace

int GuideMng::stored(const std::string& key, int max) {
    const auto value = ShareMng::getGeneral(key);
    if (!value || !value->is_number()) return 0;
    const double real = value->get<double>();
    // A stored real that is no whole number is no progress the client wrote.
    if (!std::isfinite(real) || std::trunc(real) != real) return 0;
    // Clamped while still a double, because converting a real beyond the range of int is
    // undefined. With max 8, a stored 9 reads as 8 and -3 as 0.
    return static_cast<int>(std::clamp(real, 0.0, static_cast<double>(max)));
}

void GuideMng::store(const std::string& key, int value, int max) {
    const int old = stored(key, max);
    // Progress cannot go back: with 4 stored, a call with 2 gives 4 again and writes nothing.
    const int next = std::max(old, std::clamp(value, 0, max));
    const auto before = ShareMng::getGeneral(key);
    // The raw value is compared, not the one stored() cleaned, so a stored 9 with max 8 is still
    // rewritten as 8.
    if (before && *before == next) return;
    ShareMng::setGeneral(key, next);
    std::cerr << "elmstride: tutorial " << key << " " << next << "\n";
}

int GuideMng::guideStep() {
    return tutorial().on ? stored(GUIDE_KEY, GUIDE_END) : 0;
}
void GuideMng::saveGuideStep(int step) {
    if (tutorial().on) store(GUIDE_KEY, step, GUIDE_END);
}
bool GuideMng::sellDone() {
    return stored(SELL_KEY, 1) == 1;
}
bool GuideMng::starDone() {
    return stored(STAR_KEY, 1) == 1;
}
void GuideMng::saveSellDone() {
    if (tutorial().on) store(SELL_KEY, 1, 1);
}
void GuideMng::saveStarDone() {
    if (tutorial().on) store(STAR_KEY, 1, 1);
}

engine::DisplayObject* GuideMng::hubButton(const char* name) {
    return nodeOf<WorldUI>(name);
}

int GuideMng::checkCopyGuide(const BaseUI* shown) {
    // The hint leads to the dungeon screens, so it is not due when one of them is the screen just
    // shown.
    if (!tutorial().on || isDungeonScreen(shown)) return NOT_DUE;
    if (level() == 1) return 0;
    return guideStep() == LINE_UP_SAVED ? 1 : NOT_DUE;
}

int GuideMng::checkCopyChoose() {
    if (!tutorial().on) return NOT_DUE;
    const int step = guideStep();
    // The level is tested before the fight steps: level 1 with progress 1 answers 1, not 2.
    if (level() == 1 || step == LINE_UP_SAVED) return 1;
    if (step == FIRST_FIGHT || step == SECOND_FIGHT) return 2;
    return NOT_DUE;
}

int GuideMng::checkCopyBattleChoose() {
    if (!tutorial().on) return NOT_DUE;
    if (level() == 1) return 0;
    const int step = guideStep();
    if (step == FIRST_FIGHT || step == SECOND_FIGHT) return 2;
    return step == LINE_UP_SAVED ? 1 : NOT_DUE;
}

int GuideMng::checkCopyInto() {
    if (!tutorial().on) return NOT_DUE;
    const int lv = level();
    // This check goes by the level alone and ignores the stored progress.
    return lv == 1 ? 0 : lv == 2 ? 1 : NOT_DUE;
}

int GuideMng::checkFunctionGuide() {
    if (!tutorial().on) return NOT_DUE;
    if (!ShareMng::getGeneral(GUIDE_KEY)) ShareMng::setGeneral(GUIDE_KEY, 0);
    // A finished road ends here, before the awards, boxes, heroes and props are searched.
    if (guideStep() >= GUIDE_END) return NOT_DUE;
    const int lv = level();
    const auto advance = [](bool done, int to) {
        if (done) saveGuideStep(to);
    };
    // Each test sees what the ones before it stored.
    advance(lv >= 2 && guideStep() < LINE_UP_SAVED && deployed() == 5, LINE_UP_SAVED);
    // One call can pass several steps. At level 4 with progress 2, no new-player award or box
    // left, a hero with experience and a hero with a prop, the value runs 3, 4, 5, 6, 7 and stops
    // there until the player wears equipment.
    if (lv >= 4) {
        advance(guideStep() < SECOND_FIGHT, SECOND_FIGHT);
        const auto& awards = AwardsMng::myAwards();
        advance(guideStep() < AWARD_TAKEN &&
                    std::none_of(awards.begin(), awards.end(),
                                 [](const auto& a) { return a && a->bId == NEW_PLAYER_AWARD; }),
                AWARD_TAKEN);
        const auto boxes = BoxMng::getBoxesByType();
        // Tested with == because a missing box tells nothing while the award is still untaken;
        // only after that step does its absence count as used.
        advance(guideStep() == AWARD_TAKEN &&
                    std::none_of(boxes.begin(), boxes.end(),
                                 [](const auto& b) { return b && b->bId == NEW_PLAYER_BOX; }),
                BOX_USED);
        const auto heroes = HeroMng::getHerosByType();
        // Tested with <, so experience on any hero passes over the award and box steps too:
        // progress 3 goes straight to 6.
        advance(guideStep() < FED && std::any_of(heroes.begin(), heroes.end(),
                                                 [](const auto& h) { return h->totalExp() > 0; }),
                FED);
        advance(guideStep() == FED && std::any_of(heroes.begin(), heroes.end(),
                                                  [](const auto& h) { return !h->props().empty(); }),
                INLAID);
        const auto equipment = PropMng::getPropsByType(Prop::EQUIP, 0);
        advance(guideStep() == INLAID &&
                    std::any_of(equipment.begin(), equipment.end(),
                                [](const auto& p) { return p->ownerId == PropMng::PLAYER; }),
                GUIDE_END);
    }
    // Read afresh, since the advances above may have raised it.
    const int step = guideStep();
    // Four deployed heroes are one short of the five that store LINE_UP_SAVED above.
    if (lv == 2 && step < LINE_UP_SAVED && deployed() == 4) return STEP_LINE_UP;
    // The later steps are named at level 4 exactly. Above it progress still advances, but no hint
    // is due.
    if (lv != 4) return NOT_DUE;
    // Progress and step numbers differ: progress 3 leads to step 1, 4 to 2, 5 to 3, 6 to 4 and 7
    // to 5.
    switch (step) {
    case SECOND_FIGHT: {
        // Pointing at the awards before the new-player award can be claimed would lead nowhere.
        const auto& awards = AwardsMng::myAwards();
        const bool claimable = std::any_of(awards.begin(), awards.end(), [](const auto& a) {
            return a && a->bId == NEW_PLAYER_AWARD && a->enable();
        });
        return claimable ? STEP_AWARDS : NOT_DUE;
    }
    case AWARD_TAKEN:
        return STEP_BOX;
    case BOX_USED:
        // With no idle, unlocked hero the step waits: progress stays at 5 and the next call looks
        // again. The two cases below wait in the same way for their props.
        return HeroMng::getHerosByType(2).empty() ? NOT_DUE : STEP_FEED;
    case FED:
        return PropMng::getPropsByType(Prop::SOUL, 2).empty() ? NOT_DUE : STEP_INLAY;
    case INLAID:
        return PropMng::getPropsByType(Prop::EQUIP, 2).empty() ? NOT_DUE : STEP_EQUIP;
    default:
        return NOT_DUE;
    }
}

bool GuideMng::checkSellGuide() {
    if (!tutorial().on || sellDone()) return false;
    // Past level 15 the tutorial is stored as done without being shown, so later calls end at the
    // first test. The star-up check does the same past level 30.
    if (level() > SELL_LEVEL) {
        saveSellDone();
        return false;
    }
    return ConfigMng::isPocketFull();
}

std::shared_ptr<Hero> GuideMng::starMainCard() {
    // The first match in line-up order is taken.
    for (const auto& hero : HeroMng::getOutHeros())
        if (isOneStarTaverel(*hero) && hero->holes >= 1) return hero;
    return nullptr;
}

std::shared_ptr<Hero> GuideMng::starFedCard() {
    // Idle and unlocked.
    for (const auto& hero : HeroMng::getHerosByType(2))
        if (isOneStarTaverel(*hero) && hero->holes <= MAX_FED_HOLES) return hero;
    return nullptr;
}

bool GuideMng::checkStarGuide() {
    if (!tutorial().on || starDone()) return false;
    if (level() > STAR_LEVEL) {
        saveStarDone();
        return false;
    }
    auto user = UserMng::bindUser();
    // Too little silver only postpones the tutorial; nothing is stored, and a later call can still
    // find it due.
    if (!user || !(user->silver >= STAR_SILVER)) return false;
    return starMainCard() && starFedCard();
}

void GuideMng::connect() {
    Tutorial& t = tutorial();
    t.on = true;
    t.afterMidSwitch = SceneMng::signals().afterMidSwitch.connect([](BaseUI* shown) {
        const int due = checkCopyGuide(shown);
        // The button belongs to the hub, so a due step is shown only while the hub is.
        if (due == NOT_DUE || !SceneMng::shown<WorldUI>()) return;
        SceneMng::show<GuideUI>(hubButton(DUNGEON_BUTTON), due == 0 ? WORD_TO_DUNGEONS : WORD_FIGHT_ON);
    });
    t.heroTipsClosed = TipsSignals::signals().heroTipsClosed.connect([] {
        // An answer of 1 means level 2, the only level at which the two formation slots are
        // pointed out.
        if (!SceneMng::shown<CopyIntoUI>() || checkCopyInto() != 1) return;
        SceneMng::show<GuideUI>(nodeOf<CopyIntoUI>(FIRST_SLOT_OF_TWO), WORD_SPLIT_SLOTS,
                                nodeOf<CopyIntoUI>(SECOND_SLOT_OF_TWO));
    });
    ScreenLinks::get().closeGuide = [] { SceneMng::close<GuideUI>(); };
    // The bag-full dialog's feeding clears the feeding marks during the star-up tutorial.
    ScreenLinks::get().starGuideDue = checkStarGuide;
}
