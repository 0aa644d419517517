/*
 * Runs a paged choice over a list of records whose flags hold the state. fill() takes the list,
 * copies the persistent flags into the working ones and counts the choices. toggle() then changes
 * working flags and the count together, and commit() writes the flags back before the return
 * screen is shown. Leaving by back skips the writing, and the next fill() overwrites the working
 * flags. A derived class must call buildChooser() to get the counter and buttons.
 */
#include "game/common/display/BaseChooseUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Box.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/manager/SceneMng.h"

#include <algorithm>

class GuideUI;

namespace {

// Two by four cells make eight, which must agree with PAGE_SIZE.
constexpr PagedListUI::Grid GRID{2, 4, 162, 204, 60, 20, 120, 1};
constexpr double SUM_X = 312;
constexpr double SUM_Y = 616;

} // namespace

int BaseChooseUI::otherOf(const BaseItem& item) {
    if (auto* hero = dynamic_cast<const Hero*>(&item)) return hero->other;
    if (auto* prop = dynamic_cast<const Prop*>(&item)) return prop->other;
    if (auto* box = dynamic_cast<const Box*>(&item)) return box->other;
    return 0;
}

void BaseChooseUI::setOtherOf(BaseItem& item, int value) {
    if (auto* hero = dynamic_cast<Hero*>(&item))
        hero->other = value;
    else if (auto* prop = dynamic_cast<Prop*>(&item))
        prop->other = value;
    else if (auto* box = dynamic_cast<Box*>(&item))
        box->other = value;
}

void BaseChooseUI::buildChooser(MyList::RenderClass render) {
    buildPaged(LAYOUT, GRID, std::move(render), true);
    sumLab_ = MyNumTF::getMyNumTF(SUM_X, SUM_Y, this, MyNumTF::WHITE, false);
    yesBtn_ = get<MyBtn>("yesBtn");
    backBtn_ = get<MyBtn>("backBtn");
    // The handlers capture this chooser, so their tokens are stored in it.
    buttonTokens_.push_back(onTriggered(yesBtn_, [this] { onYes(); }));
    buttonTokens_.push_back(onTriggered(backBtn_, [this] { onBack(); }));
}

void BaseChooseUI::open() {
    fill();
    onShow();
}

void BaseChooseUI::fill() {
    items_ = source();
    curChooseNum_ = 0;
    for (const auto& item : items_) {
        if (!item) continue;
        if (persistentFlag(*item) != 0) ++curChooseNum_;
        setWorkingFlag(*item, persistentFlag(*item));
    }
    // Items without a record would be cells without data.
    std::erase(items_, nullptr);
    // Adding 0 leaves the count as it is and only writes the counter text.
    setCurChooseNum(0);
    resetPager(rememberedPage());
}

std::string BaseChooseUI::counterText() const {
    return std::to_string(curChooseNum_) + "/" + std::to_string(maxNum());
}

void BaseChooseUI::setCurChooseNum(int num) {
    curChooseNum_ += num;
    if (sumLab_) sumLab_->setText(counterText());
}

// With a limit of 3 and two chosen, a tap on a free record makes the counter "3/3"; the next free
// one goes to onLimit(). A chosen record can be given back even at the limit.
void BaseChooseUI::toggle(const std::shared_ptr<BaseItem>& item) {
    if (!item || !touchable()) return;
    if (workingFlag(*item) > 0) {
        setWorkingFlag(*item, 0);
        setCurChooseNum(-1);
    } else if (curChooseNum_ < maxNum()) {
        const auto value = chosenValue(*item);
        if (!value) {
            // Returns without onToggled(), because onLimit() calls it itself when it replaces a
            // choice.
            onLimit(item);
            return;
        }
        setWorkingFlag(*item, *value);
        setCurChooseNum(1);
        onChosenGuide();
    } else {
        onLimit(item);
        return;
    }
    onToggled(item);
}

void BaseChooseUI::onLimit(const std::shared_ptr<BaseItem>& item) {
    if (maxNum() != 1) {
        Notices::signals().told.emit(std::string(LangMng::LIMIT_MAX));
        return;
    }
    // A single choice: the new one replaces the old, the count stays.
    reset();
    // The value 2 matches what chosenValue() gives by default for a limit of 1, and it is the only
    // value reset() clears.
    setWorkingFlag(*item, 2);
    onToggled(item);
}

void BaseChooseUI::reset() {
    for (const auto& item : items_) {
        if (workingFlag(*item) != 2) continue;
        setWorkingFlag(*item, 0);
        if (list()) list()->reDrawRender(item);
    }
}

void BaseChooseUI::onToggled(const std::shared_ptr<BaseItem>& item) {
    if (list()) list()->reDrawRender(item);
}

// Records that were not chosen are written too, so a choice taken back also clears its persistent
// flag.
void BaseChooseUI::copyBack() {
    for (const auto& item : items_)
        setPersistentFlag(*item, workingFlag(*item));
}

void BaseChooseUI::commit() {
    // The flags go first, so a return screen that is built from them finds the new choice.
    copyBack();
    goBack();
}

void BaseChooseUI::showReturnScreen() {
    if (auto screen = returnScreen()) SceneMng::addMidUI(screen);
}

MyBaseListRender* BaseChooseUI::firstCell() const {
    // The list can have records before it has cells, so both are checked.
    if (items_.empty() || !list()) return nullptr;
    const auto cells = list()->listRenders();
    return cells.empty() ? nullptr : cells.front().get();
}

void BaseChooseUI::goBack() {
    showReturnScreen();
    SceneMng::close<GuideUI>();
}

void BaseChooseUI::onYes() {
    commit();
}

void BaseChooseUI::onBack() {
    goBack();
}

bool BaseChooseUI::onReturn() {
    onBack();
    return true;
}

void BaseChooseUI::onDelayClose(std::function<void()> recall) {
    // rememberedPage() returns a reference, so this stores the page that the next fill() hands to
    // the pager. Without a pager the old value stays.
    if (jump()) rememberedPage() = jump()->lastPage();
    PagedListUI::onDelayClose(std::move(recall));
}

void BaseChooseUI::onStage() {
    PagedListUI::onStage();
    if (lockOnArrival()) SceneMng::lockScreen(true);
}

void BaseChooseUI::onArrived() {
    // Read before the hook runs, since the hook may change what lockOnArrival() answers. If the
    // guide is showing afterwards, the lock stays on.
    const bool locked = lockOnArrival();
    onArrivedGuide();
    // A hint that found nothing to point at leaves no locked screen behind.
    if (locked && !SceneMng::shown<GuideUI>()) SceneMng::lockScreen(false);
}
