#include "game/modules/guide/GuideMng.h"

#include "game/common/components/MyBtn.h"
#include "game/common/items/Award.h"
#include "game/common/items/Box.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/manager/AwardsMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/GuideLinks.h"
#include "game/manager/HeroMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/copy/CopyChooseUI.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/copy/CopyIntoUIRender.h"
#include "game/modules/copy/CopyUI.h"
#include "game/modules/guide/GuideUI.h"
#include "game/modules/world/WorldUI.h"

#include <algorithm>
#include <cmath>
#include <iostream>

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
constexpr int STEP_AWARDS = 1;
constexpr int STEP_BOX = 2;
constexpr int STEP_FEED = 3;
constexpr int STEP_INLAY = 4;
constexpr int STEP_EQUIP = 5;

constexpr int WORD_TO_DUNGEONS = 0;
constexpr int WORD_FIGHT_ON = 8;
constexpr int WORD_SPLIT_SLOTS = 10;
constexpr int FIRST_SLOT_OF_TWO = 2;
constexpr int SECOND_SLOT_OF_TWO = 5;
constexpr int MAX_FED_HOLES = 3;

int level() {
    auto user = UserMng::bindUser();
    return user ? user->level() : 0;
}

bool isDungeonScreen(const BaseUI* ui) {
    if (!ui) return false;
    return dynamic_cast<const CopyUI*>(ui) || dynamic_cast<const CopyChooseUI*>(ui) ||
           dynamic_cast<const CopyIntoUI*>(ui);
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
    return static_cast<int>(std::clamp(real, 0.0, static_cast<double>(max)));
}

void GuideMng::store(const std::string& key, int value, int max) {
    const int old = stored(key, max);
    const int next = std::max(old, std::clamp(value, 0, max));
    const auto before = ShareMng::getGeneral(key);
    if (before && *before == next) return;
    ShareMng::setGeneral(key, next);
    std::cerr << "elmstride: tutorial " << key << " " << next << "\n";
}

int GuideMng::guideStep() {
    return stored(GUIDE_KEY, GUIDE_END);
}
void GuideMng::saveGuideStep(int step) {
    store(GUIDE_KEY, step, GUIDE_END);
}
bool GuideMng::sellDone() {
    return stored(SELL_KEY, 1) == 1;
}
bool GuideMng::starDone() {
    return stored(STAR_KEY, 1) == 1;
}
void GuideMng::saveSellDone() {
    store(SELL_KEY, 1, 1);
}
void GuideMng::saveStarDone() {
    store(STAR_KEY, 1, 1);
}

int GuideMng::checkCopyGuide(const BaseUI* shown) {
    if (isDungeonScreen(shown)) return GuideLinks::NOT_DUE;
    if (level() == 1) return 0;
    return guideStep() == LINE_UP_SAVED ? 1 : GuideLinks::NOT_DUE;
}

int GuideMng::checkCopyChoose() {
    const int step = guideStep();
    if (level() == 1 || step == LINE_UP_SAVED) return 1;
    if (step == FIRST_FIGHT || step == SECOND_FIGHT) return 2;
    return GuideLinks::NOT_DUE;
}

int GuideMng::checkCopyBattleChoose() {
    if (level() == 1) return 0;
    const int step = guideStep();
    if (step == FIRST_FIGHT || step == SECOND_FIGHT) return 2;
    return step == LINE_UP_SAVED ? 1 : GuideLinks::NOT_DUE;
}

int GuideMng::checkCopyInto() {
    const int lv = level();
    return lv == 1 ? 0 : lv == 2 ? 1 : GuideLinks::NOT_DUE;
}

int GuideMng::checkFunctionGuide() {
    if (!ShareMng::getGeneral(GUIDE_KEY)) ShareMng::setGeneral(GUIDE_KEY, 0);
    if (guideStep() >= GUIDE_END) return GuideLinks::NOT_DUE;
    const int lv = level();
    const auto advance = [](bool done, int to) {
        if (done) saveGuideStep(to);
    };
    // Each test sees what the ones before it stored.
    advance(lv >= 2 && guideStep() < LINE_UP_SAVED && deployed() == 5, LINE_UP_SAVED);
    if (lv >= 4) {
        advance(guideStep() < SECOND_FIGHT, SECOND_FIGHT);
        const auto& awards = AwardsMng::myAwards();
        advance(guideStep() < AWARD_TAKEN &&
                    std::none_of(awards.begin(), awards.end(),
                                 [](const auto& a) { return a && a->bId == NEW_PLAYER_AWARD; }),
                AWARD_TAKEN);
        const auto boxes = BoxMng::getBoxesByType();
        advance(guideStep() == AWARD_TAKEN &&
                    std::none_of(boxes.begin(), boxes.end(),
                                 [](const auto& b) { return b && b->bId == NEW_PLAYER_BOX; }),
                BOX_USED);
        const auto heroes = HeroMng::getHerosByType();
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
    const int step = guideStep();
    if (lv == 2 && step < LINE_UP_SAVED && deployed() == 4) return STEP_LINE_UP;
    if (lv != 4) return GuideLinks::NOT_DUE;
    switch (step) {
    case SECOND_FIGHT: {
        // Pointing at the awards before the new-player award can be claimed would lead nowhere.
        const auto& awards = AwardsMng::myAwards();
        const bool claimable = std::any_of(awards.begin(), awards.end(), [](const auto& a) {
            return a && a->bId == NEW_PLAYER_AWARD && a->enable();
        });
        return claimable ? STEP_AWARDS : GuideLinks::NOT_DUE;
    }
    case AWARD_TAKEN:
        return STEP_BOX;
    case BOX_USED:
        return HeroMng::getHerosByType(2).empty() ? GuideLinks::NOT_DUE : STEP_FEED;
    case FED:
        return PropMng::getPropsByType(Prop::SOUL, 2).empty() ? GuideLinks::NOT_DUE : STEP_INLAY;
    case INLAID:
        return PropMng::getPropsByType(Prop::EQUIP, 2).empty() ? GuideLinks::NOT_DUE : STEP_EQUIP;
    default:
        return GuideLinks::NOT_DUE;
    }
}

bool GuideMng::checkSellGuide() {
    if (sellDone()) return false;
    if (level() > SELL_LEVEL) {
        saveSellDone();
        return false;
    }
    return ConfigMng::isPocketFull();
}

std::shared_ptr<Hero> GuideMng::starMainCard() {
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
    if (starDone()) return false;
    if (level() > STAR_LEVEL) {
        saveStarDone();
        return false;
    }
    auto user = UserMng::bindUser();
    if (!user || !(user->silver >= STAR_SILVER)) return false;
    return starMainCard() && starFedCard();
}

void GuideMng::connect() {
    GuideLinks& links = GuideLinks::get();
    links.checkCopyChoose = checkCopyChoose;
    links.checkCopyBattleChoose = checkCopyBattleChoose;
    links.checkCopyInto = checkCopyInto;
    links.checkFunctionGuide = checkFunctionGuide;
    links.checkSellGuide = checkSellGuide;
    links.checkStarGuide = checkStarGuide;
    links.guideStep = guideStep;
    links.saveGuideStep = saveGuideStep;
    links.saveSellDone = saveSellDone;
    links.saveStarDone = saveStarDone;
    links.starMainCard = starMainCard;
    links.starFedCard = starFedCard;
    links.hubTarget = [](int type) -> engine::DisplayObject* {
        return WorldUI::isInited() ? WorldUI::Myself()->getBtnByType(type).get() : nullptr;
    };
    links.afterMidSwitch = [](BaseUI* shown) {
        const int due = checkCopyGuide(shown);
        if (due == GuideLinks::NOT_DUE || !WorldUI::isPopUp()) return;
        GuideUI::showGuide(WorldUI::Myself()->getBtnByType(0).get(),
                           due == 0 ? WORD_TO_DUNGEONS : WORD_FIGHT_ON);
    };
    links.heroTipsClosed = [] {
        if (!CopyIntoUI::isPopUp() || checkCopyInto() != 1) return;
        const auto& ui = CopyIntoUI::Myself();
        GuideUI::showGuide(ui->getRenders(FIRST_SLOT_OF_TWO).get(), WORD_SPLIT_SLOTS,
                           ui->getRenders(SECOND_SLOT_OF_TWO).get());
    };
    links.showGuide = [](engine::DisplayObject* target, int word) { GuideUI::showGuide(target, word); };
    links.showGuideOver = [](engine::DisplayObject* target, int word, engine::DisplayObject* second) {
        GuideUI::showGuide(target, word, second);
    };
    links.closeGuide = [] { GuideUI::closeGuide(); };
    links.guideShown = [] { return GuideUI::isPopUp(); };
    ScreenLinks::get().closeGuide = [] { GuideUI::closeGuide(); };
    // The bag-full dialog's feeding clears the feeding marks during the star-up tutorial.
    ScreenLinks::get().starGuideDue = checkStarGuide;
}
