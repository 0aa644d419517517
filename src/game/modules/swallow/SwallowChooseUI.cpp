#include "game/modules/swallow/SwallowChooseUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/manager/GuideLinks.h"
#include "game/manager/HeroMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/modules/swallow/SwallowChooseUIRender.h"

namespace {

constexpr int FUNCTION_FEEDING = 3;
constexpr int WORD_CELL = 19;
constexpr int WORD_YES = 20;
constexpr std::size_t MAIN_GUIDE_CELL = 4;

bool feedingStepDue() {
    return GuideLinks::check(GuideLinks::get().checkFunctionGuide) == FUNCTION_FEEDING;
}

bool guideDue() {
    return feedingStepDue() || GuideLinks::due(GuideLinks::get().checkStarGuide);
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

void SwallowChooseUI::show(int type, bool isSwallow) {
    curType_ = isSwallow ? MAIN : FED;
    tabType_ = type == SOULS_TAB ? SOULS_TAB : HEROES_TAB;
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
    std::erase_if(list, [otherRole](const auto& item) { return !item || swallowOf(*item) == otherRole; });
    return list;
}

int SwallowChooseUI::persistentFlag(const BaseItem& item) const {
    return swallowOf(item);
}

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
    if (!feedingStepDue() || !list()) return;
    const auto cells = list()->listRenders();
    const std::size_t at = curType_ == MAIN ? MAIN_GUIDE_CELL : 0;
    if (cells.size() > at) GuideLinks::show(cells[at].get(), WORD_CELL);
}

void SwallowChooseUI::onChosenGuide() {
    if (guideDue()) GuideLinks::show(getYesBtn().get(), WORD_YES);
}
