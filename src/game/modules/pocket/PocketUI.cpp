/*
 * Merges four record lists into one run of cells and pages through whichever tab is selected. Data
 * flows one way: reset() refills the lists and the count, resetPocketNum() derives allData_ from
 * them, show() copies the selected tab into data_, and the pager reads data_ through itemCount()
 * and itemAt(). A step entered later reuses what the earlier ones left, so changed records need
 * reset(), while a changed capacity needs only resetPocketNum(). Selection and locks are read from
 * PocketMng, so after a change the buttons and cells here have to be refreshed explicitly.
 */
#include "game/modules/pocket/PocketUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyList.h"
#include "game/common/components/MyTab.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/TutorialHook.h"
#include "game/common/events/MyUIEvent.h"
#include "game/common/items/Box.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/BoxMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/guide/GuideMng.h"
#include "game/modules/pocket/PocketMng.h"
#include "game/modules/pocket/PocketUIRender.h"

#include <algorithm>

class RuleTips;
class GuideUI;

namespace {

constexpr PagedListUI::Grid GRID{2, 4, 162, 204, 60, 0, 176, 1, false};
constexpr double SPACE_X = 952;
constexpr double SPACE_Y = 97;
constexpr int GIFT_BOX_STEP = 2;
constexpr int WORD_FIRST_CELL = 15;
constexpr int WORD_USE = 16;

// Inserting by range converts each pointer to the base type; a vector of derived pointers does not
// convert to a vector of base pointers as a whole.
template <class T>
void append(std::vector<std::shared_ptr<BaseItem>>& out, const std::vector<std::shared_ptr<T>>& in) {
    out.insert(out.end(), in.begin(), in.end());
}

// The cast matches the stored type exactly: a cell must hold a shared_ptr<BaseItem>, and one
// holding a shared_ptr<Hero> would read as no record, just like the integer placeholders.
std::shared_ptr<BaseItem> recordOf(const std::any& cell) {
    if (const auto* item = std::any_cast<std::shared_ptr<BaseItem>>(&cell)) return *item;
    return nullptr;
}

bool giftBoxStep() {
    return GuideMng::checkFunctionGuide() == GIFT_BOX_STEP;
}

} // namespace

void PocketUI::connect() {
    ScreenLinks& links = ScreenLinks::get();
    links.pocketUI = [] { return std::static_pointer_cast<BaseUI>(Myself()); };
}

void PocketUI::initialize() {
    AssetMng::loadTmpTextureAtlas(ATLAS, true);
    buildPaged(LAYOUT, GRID, MyList::renderOf<PocketUIRender>(), true);
    std::vector<std::shared_ptr<MyBtn>> tabs;
    // The position in this vector is the tab's index, which show() uses to pick the list, so the
    // buttons must go in by number.
    for (int i = 0; i < TABS; ++i)
        tabs.push_back(get<MyBtn>("tab" + std::to_string(i)));
    tab_ = std::make_shared<MyTab>(tabs, 1);
    tokens_.push_back(tab_->addEventListener(MyUIEvent::SELECTED, [this](engine::Event&) { show(); }));
    spaceImg_ = find<MyImage>("spaceImg");
    spaceLab_ = MyNumTF::getMyNumTF(SPACE_X, SPACE_Y, this, MyNumTF::WHITE, true);
    spaceLab_->setName("spaceLab");
    allBtn_ = get<MyBtn>("allBtn");
    if (allBtn_) allBtn_->isToggled = true;
    allTip_ = find("allTip");
    emptyTip_ = find("emptyTip");
    useBtn_ = get<MyBtn>("useBtn");
    lockBtn_ = get<MyBtn>("lockBtn");
    unlockBtn_ = get<MyBtn>("unlockBtn");
    backBtn_ = get<MyBtn>("backBtn");
    tokens_.push_back(onTriggered(allBtn_, [this] { changeState(allBtn_->selected()); }));
    // Use and lock are handed the tab's records from all its pages, whereas select-all touches
    // just the page shown.
    tokens_.push_back(onTriggered(useBtn_, [this] {
        SceneMng::close<GuideUI>();
        PocketMng::useItem(tabItems());
    }));
    tokens_.push_back(onTriggered(lockBtn_, [this] { PocketMng::lockItem(true, tabItems()); }));
    tokens_.push_back(onTriggered(unlockBtn_, [this] { PocketMng::lockItem(false, tabItems()); }));
    tokens_.push_back(onTriggered(get<MyBtn>("ruleBtn"), [] { SceneMng::show<RuleTips>("bag"); }));
    tokens_.push_back(onTriggered(backBtn_, [this] {
        SceneMng::close<GuideUI>();
        onReturn();
    }));
}

// With 5 records, a capacity of 10 and canBuy, 5 empty cells bring the length to 10 and 6 unlock
// cells bring it to 16. Records beyond the capacity are kept: 12 records at capacity 10 get no
// empty cells, then 4 unlock cells.
std::vector<std::any> PocketUI::allCells(const std::vector<std::shared_ptr<BaseItem>>& items, int capacity,
                                         bool canBuy) {
    std::vector<std::any> cells(items.begin(), items.end());
    while (static_cast<int>(cells.size()) < capacity)
        cells.emplace_back(EMPTY_CELL);
    if (canBuy) {
        // The next multiple of a page strictly above the length: a full page gets a whole new row.
        const std::size_t target = (cells.size() / PAGE_SIZE + 1) * PAGE_SIZE;
        while (cells.size() < target)
            cells.emplace_back(UNLOCK_CELL);
    }
    return cells;
}

void PocketUI::reset() {
    // append() only adds, so without clearing first each call would list the records again.
    boxData_.clear();
    heroData_.clear();
    equipData_.clear();
    soulData_.clear();
    append(boxData_, BoxMng::getBoxesByType(0));
    append(heroData_, HeroMng::getHerosByType(0));
    append(equipData_, PropMng::getPropsByType(Prop::EQUIP, 1));
    append(soulData_, PropMng::getPropsByType(Prop::SOUL, 1));
    // Counts records only; the placeholder cells never enter the number shown against the
    // capacity.
    curNum_ = static_cast<int>(boxData_.size() + heroData_.size() + equipData_.size() + soulData_.size());
    resetPocketNum();
}

void PocketUI::resetPocketNum() {
    auto user = UserMng::bindUser();
    // Without a user the capacity is 0 and nothing can be bought, so the all tab holds the bare
    // records.
    maxNum_ = user ? user->maxPocketNum() : 0;
    std::vector<std::shared_ptr<BaseItem>> items;
    // This is the display order of the all tab. Boxes have no tab of their own and lead the list,
    // which the gift box tutorial relies on when it points at the first cell.
    for (const auto* list : {&boxData_, &heroData_, &equipData_, &soulData_})
        items.insert(items.end(), list->begin(), list->end());
    const bool canBuy = user && user->buyPocketNum < ConfigMng::MAX_BUY_POCKET_NUM;
    allData_ = allCells(items, maxNum_, canBuy);
    if (spaceLab_) {
        // A bag filled exactly to capacity still counts as fitting: 40/40 is white, 41/40 is red.
        spaceLab_->setType(curNum_ <= maxNum_ ? MyNumTF::WHITE : MyNumTF::RED);
        spaceLab_->setText(std::to_string(curNum_) + "/" + std::to_string(maxNum_));
    }
    show();
}

int PocketUI::selectedTab() const {
    return tab_ ? tab_->selectedIndex() : 0;
}

void PocketUI::selectTab(int tab) {
    if (tab_) tab_->setSelectedIndex(tab);
}

void PocketUI::show() {
    const int tab = selectedTab();
    if (spaceLab_) spaceLab_->setVisible(tab == 0);
    if (spaceImg_) spaceImg_->setVisible(tab == 0);
    // Indexed by tab. Slot 0 is a null filler that is never dereferenced, because the all tab is
    // handled separately; the selected index must stay within 0 to 3.
    const std::vector<std::shared_ptr<BaseItem>>* lists[] = {nullptr, &heroData_, &equipData_, &soulData_};
    if (tab == 0)
        data_ = allData_;
    else
        data_.assign(lists[tab]->begin(), lists[tab]->end());
    // Placeholders count as cells, so on the all tab the tip stays hidden as long as there is any
    // capacity, even without a single record.
    if (emptyTip_) emptyTip_->setVisible(data_.empty());
    // Must run before checkLockState(), which reads the selection. Only the tab being shown is
    // cleared, not records that belong to other tabs alone.
    for (const auto& item : tabItems())
        PocketMng::setSelected(*item, false);
    checkLockState();
    resetPager(jump() ? jump()->lastPage() : 1);
}

void PocketUI::onPageShown(int) {
    checkState();
}

std::vector<std::shared_ptr<BaseItem>> PocketUI::tabItems() const {
    std::vector<std::shared_ptr<BaseItem>> out;
    for (const auto& cell : data_)
        if (auto item = recordOf(cell)) out.push_back(item);
    return out;
}

// Unlike tabItems(), this keeps a null for each placeholder, so callers must test every entry
// before using it.
std::vector<std::shared_ptr<BaseItem>> PocketUI::pageItems() const {
    std::vector<std::shared_ptr<BaseItem>> out;
    const auto [from, to] = pageSpan();
    for (std::size_t i = from; i < to; ++i)
        out.push_back(recordOf(data_[i]));
    return out;
}

void PocketUI::checkState() {
    const auto page = pageItems();
    // A page that begins with a placeholder holds no record: records come first.
    const bool records = !page.empty() && page.front();
    if (allTip_) allTip_->setVisible(records);
    if (!allBtn_) return;
    allBtn_->setVisible(records);
    if (!records) return;
    // Placeholders pass as selected, so a page of 3 records and 5 empty cells turns the button on
    // once those 3 are selected. The null test must come first, as the record is dereferenced
    // after it.
    const bool all = std::all_of(page.begin(), page.end(),
                                 [](const auto& item) { return !item || PocketMng::isSelected(*item); });
    allBtn_->setSelected(all);
}

void PocketUI::checkLockState() {
    const auto chosen = PocketMng::selected(tabItems());
    // all_of is true for an empty range, hence the separate test: with nothing selected the lock
    // button shows. A mix of locked and unlocked records also offers locking.
    const bool unlock = !chosen.empty() && std::all_of(chosen.begin(), chosen.end(), [](const auto& item) {
        return PocketMng::isLocked(*item);
    });
    if (unlockBtn_) unlockBtn_->setVisible(unlock);
    if (lockBtn_) lockBtn_->setVisible(!unlock);
}

void PocketUI::changeState(bool selected) {
    for (const auto& item : pageItems())
        if (item) PocketMng::setSelected(*item, selected);
    reDrawList();
    checkState();
    checkLockState();
}

void PocketUI::reDrawList() {
    if (list()) list()->reDrawRender();
}

void PocketUI::toggle(const std::shared_ptr<BaseItem>& item) {
    if (!item) return;
    PocketMng::setSelected(*item, !PocketMng::isSelected(*item));
    checkState();
    checkLockState();
    reDrawList();
    if (giftBoxStep()) TutorialHook::show(useBtn_.get(), WORD_USE);
}

std::shared_ptr<MyBtn> PocketUI::getBtnByType(int type) const {
    return type == 0 ? useBtn_ : backBtn_;
}

void PocketUI::onStage() {
    PagedListUI::onStage();
    TutorialHook::lockIfDue(giftBoxStep());
    if (giftBoxStep()) {
        // The tutorial points at the first cell, so the all tab and page 1 are set before reset(),
        // whose final show() reads both.
        selectTab(0);
        if (jump()) jump()->setLastPage(1);
    }
    reset();
}

void PocketUI::onArrived() {
    if (!giftBoxStep()) return;
    // A missing list is treated like one without cells, and the hook then gets a null target.
    const auto cells = list() ? list()->listRenders() : std::vector<std::shared_ptr<MyBaseListRender>>{};
    TutorialHook::show(cells.empty() ? nullptr : cells.front().get(), WORD_FIRST_CELL);
}

bool PocketUI::onReturn() {
    if (const auto& team = ScreenLinks::get().groupUI) SceneMng::addMidUI(team());
    return true;
}
