/*
 * Picks the items for a feeding: show() records the role and tab, source() lists the records that
 * fit them, and the choice itself is kept in the records' `swallow` field. Because that flag sits
 * on the shared records, each role sees the other's picks and source() has to filter them out.
 * While a guide is due, the last two hooks aim its hint at a cell on arrival and at the Yes button
 * after a choice.
 */
#include "game/modules/swallow/SwallowChooseUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/items/Hero.h"
#include "game/common/items/ItemConst.h"
#include "game/common/items/Prop.h"
#include "game/manager/HeroMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/modules/guide/GuideMng.h"
#include "game/modules/swallow/SwallowChooseUIRender.h"

#include <algorithm>

class GuideUI;

namespace {

constexpr int FUNCTION_FEEDING = 3;
constexpr int WORD_CELL = 19;
constexpr int WORD_YES = 20;
constexpr int WORD_STAR_MAIN = 36;
constexpr int WORD_STAR_FED = 37;
constexpr std::size_t MAIN_GUIDE_CELL = 4;
constexpr int MAX_STAR_FED_HOLES = 3;

bool feedingStepDue() {
    return GuideMng::checkFunctionGuide() == FUNCTION_FEEDING;
}

bool starGuideDue() {
    return GuideMng::checkStarGuide();
}

bool guideDue() {
    return feedingStepDue() || starGuideDue();
}

// A null item gives null as well, since dynamic_cast passes null through, so callers need no check
// of their own.
const Hero* oneStarTaverel(const BaseItem* item) {
    auto* hero = dynamic_cast<const Hero*>(item);
    return hero && hero->name == ItemConst::TAVEREL && hero->star() == 1 ? hero : nullptr;
}

// The star-up's card for the role: a main card with holes, a fed card with at most three.
bool starCardFor(int role, const BaseItem* item) {
    const Hero* hero = oneStarTaverel(item);
    if (!hero) return false;
    return role == SwallowChooseUI::MAIN ? hero->holes > 0 : hero->holes <= MAX_STAR_FED_HOLES;
}

template <class T>
std::vector<std::shared_ptr<BaseItem>> records(const std::vector<std::shared_ptr<T>>& list) {
    return {list.begin(), list.end()};
}

int swallowOf(const BaseItem& item) {
    if (auto* hero = dynamic_cast<const Hero*>(&item)) return hero->swallow;
    if (auto* prop = dynamic_cast<const Prop*>(&item)) return prop->swallow;
    return 0;
}

} // namespace

void SwallowChooseUI::initialize() {
    buildChooser(MyList::renderOf<SwallowChooseUIRender>());
    // The icon faces ask how many the chooser takes, to show the experience line of fed items.
    ScreenLinks::get().swallowChooseMaxNum = [] {
        const auto& ui = instance<SwallowChooseUI>();
        return ui ? ui->maxNum() : 0;
    };
}

// The role and tab must be set before source(), rememberedPage() or open() run, because the
// listing, the page slot and maxNum() all depend on them.
void SwallowChooseUI::show(int type, bool isSwallow) {
    curType_ = isSwallow ? MAIN : FED;
    tabType_ = type == SOULS_TAB ? SOULS_TAB : HEROES_TAB;
    if (starGuideDue()) {
        // The star-up opens where its card is: the main card on page 1, the fed card on the page
        // of the first one-star Taverel listed.
        int page = 1;
        if (curType_ == FED) {
            const auto list = source();
            const auto it = std::find_if(list.begin(), list.end(),
                                         [](const auto& item) { return oneStarTaverel(item.get()); });
            // Pages count from 1: index 0 gives page 1 and index PAGE_SIZE gives page 2. With no
            // such card listed, the page remembered for this role stays.
            page = it != list.end() ? static_cast<int>(it - list.begin()) / PAGE_SIZE + 1 : rememberedPage();
        }
        rememberedPage() = page;
    }
    open();
}

std::vector<std::shared_ptr<BaseItem>> SwallowChooseUI::source() {
    const bool main = curType_ == MAIN;
    auto list = tabType_ == HEROES_TAB
                    ? records(main ? HeroMng::getHerosByType(0, 0) : HeroMng::getHerosByType(2, 1))
                    : records(main ? PropMng::getPropsByType(Prop::SOUL, 0, 0)
                                   : PropMng::getPropsByType(Prop::SOUL, 2, 1));
    // The other role's choice is never listed: the main chooser leaves the fed items out, the fed
    // chooser the main card.
    const int otherRole = main ? 1 : 2;
    // The null test comes first, so swallowOf() never dereferences an empty pointer. In the fed
    // chooser otherRole is 2: a record flagged 2 is dropped, while one flagged 1 stays listed as
    // already chosen.
    std::erase_if(list, [otherRole](const auto& item) { return !item || swallowOf(*item) == otherRole; });
    return list;
}

int SwallowChooseUI::persistentFlag(const BaseItem& item) const {
    return swallowOf(item);
}

// An item that is neither hero nor prop is left untouched, which agrees with swallowOf() reading
// it as 0.
void SwallowChooseUI::setPersistentFlag(BaseItem& item, int value) {
    if (auto* hero = dynamic_cast<Hero*>(&item))
        hero->swallow = value;
    else if (auto* prop = dynamic_cast<Prop*>(&item))
        prop->swallow = value;
}

void SwallowChooseUI::showReturnScreen() {
    ScreenLinks::tell(ScreenLinks::get().showSwallow);
}

bool SwallowChooseUI::lockOnArrival() const {
    return guideDue();
}

void SwallowChooseUI::onArrivedGuide() {
    if (!list()) return;
    const auto cells = list()->listRenders();
    if (feedingStepDue()) {
        // The main role points at the fifth cell and the fed role at the first; a list shorter
        // than that gets no hint.
        const std::size_t at = curType_ == MAIN ? MAIN_GUIDE_CELL : 0;
        if (cells.size() > at) SceneMng::show<GuideUI>(cells[at].get(), WORD_CELL);
        return;
    }
    if (!starGuideDue()) return;
    // The first visible cell whose card suits the role gets the hint, and the return keeps it to
    // one.
    for (const auto& cell : cells) {
        if (!cell->visible() || !starCardFor(curType_, MyBaseListRender::itemOf(cell->data()).get()))
            continue;
        SceneMng::show<GuideUI>(cell.get(), curType_ == MAIN ? WORD_STAR_MAIN : WORD_STAR_FED);
        return;
    }
}

void SwallowChooseUI::onChosenGuide() {
    if (guideDue()) SceneMng::show<GuideUI>(getYesBtn().get(), WORD_YES);
}
