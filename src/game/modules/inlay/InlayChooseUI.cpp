/*
 * Runs one chooser in two modes, picking either the target hero or the souls for its holes. show()
 * stores the mode and the target id, and the overrides derive the limit, the list and the flag
 * from them. The choice is kept as `isInlayed` on the records themselves, where the inlaying
 * screen finds it again after the return.
 */
#include "game/modules/inlay/InlayChooseUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/display/TutorialHook.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/manager/HeroMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/inlay/InlayChooseUIRender.h"
#include "game/modules/inlay/InlayUI.h"

class GuideUI;

namespace {

constexpr int WORD_HERO_CELL = 25;
constexpr int WORD_SOUL_CELL = 26;
constexpr int WORD_YES = 20;

} // namespace

void InlayChooseUI::initialize() {
    buildChooser(MyList::renderOf<InlayChooseUIRender>());
}

void InlayChooseUI::show(bool heroMode, int targetId) {
    heroMode_ = heroMode;
    targetId_ = targetId;
    open();
}

int InlayChooseUI::maxNum() const {
    if (heroMode_) return 1;
    auto target = HeroMng::getHeroById(targetId_);
    return target ? target->holes : 0;
}

std::vector<std::shared_ptr<BaseItem>> InlayChooseUI::source() {
    std::vector<std::shared_ptr<BaseItem>> list;
    if (heroMode_) {
        for (const auto& hero : HeroMng::getHerosByType(1, 0))
            list.push_back(hero);
        return list;
    }
    // Souls held by any hero drop out here, so the loop below can add the target's own without
    // doubling them. Own souls A, B end up in front as B, A.
    for (const auto& soul : PropMng::getPropsByType(Prop::SOUL, 0, 0))
        if (soul && soul->ownerId == PropMng::FREE) list.push_back(soul);
    // The target's own souls stand in front, each put at the head in turn.
    if (auto target = HeroMng::getHeroById(targetId_))
        for (const auto& soul : target->props())
            if (soul) list.insert(list.begin(), soul);
    return list;
}

int InlayChooseUI::persistentFlag(const BaseItem& item) const {
    if (auto* hero = dynamic_cast<const Hero*>(&item)) return hero->isInlayed;
    if (auto* prop = dynamic_cast<const Prop*>(&item)) return prop->isInlayed;
    return 0;
}

void InlayChooseUI::setPersistentFlag(BaseItem& item, int value) {
    if (auto* hero = dynamic_cast<Hero*>(&item))
        hero->isInlayed = value;
    else if (auto* prop = dynamic_cast<Prop*>(&item))
        prop->isInlayed = value;
}

void InlayChooseUI::onLimit(const std::shared_ptr<BaseItem>& item) {
    // A limit of 1 also arises in soul mode for a target with one hole. There, too, a tap past the
    // limit swaps the choice instead of going to the base handling.
    if (maxNum() != 1) {
        BaseChooseUI::onLimit(item);
        return;
    }
    // The one target moves to the tapped hero: every other choice goes, the count stays.
    for (const auto& listed : items()) {
        if (workingFlag(*listed) == 0) continue;
        setWorkingFlag(*listed, 0);
        onToggled(listed);
    }
    setWorkingFlag(*item, 1);
    onToggled(item);
    onChosenGuide();
}

void InlayChooseUI::showReturnScreen() {
    // The mode has to be set before the screen is added, because InlayUI::onStage() hands the
    // stored value to its show().
    InlayUI::Myself()->setIsInlay(heroMode_);
    SceneMng::addMidUI(InlayUI::Myself());
}

bool InlayChooseUI::lockOnArrival() const {
    return InlayUI::guideDue();
}

void InlayChooseUI::onArrivedGuide() {
    if (!InlayUI::guideDue()) return;
    TutorialHook::show(firstCell(), heroMode_ ? WORD_HERO_CELL : WORD_SOUL_CELL);
}

void InlayChooseUI::onChosenGuide() {
    if (InlayUI::guideDue()) SceneMng::show<GuideUI>(getYesBtn().get(), WORD_YES);
}
