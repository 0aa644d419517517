/*
 * Runs the dungeon chooser: reads three lists, one per dungeon type, and pages the one whose tab
 * is selected. A change of tab, or of the activity dungeons while the screen is up, goes through
 * reset, which reads the lists again before it takes the selected one. A tapped card comes back
 * through tapped, which either notes the dungeon's place and hands its scenes to CopyChooseUI, or
 * sends an activity dungeon through tapActivity to CopyIntoUI. getNextCopyScenes relies on that
 * noted place.
 */
#include "game/modules/copy/CopyUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyTab.h"
#include "game/common/display/RoadArt.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Scene.h"
#include "game/manager/CopyMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/manager/SceneMng.h"
#include "game/modules/copy/CopyChooseUI.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/copy/CopyUIRender.h"
#include "game/modules/guide/GuideMng.h"

#include <algorithm>

class GroupUI;
class GuideUI;

namespace {

constexpr PagedListUI::Grid GRID{1, 4, 272, 530, 22, 0, 165, 0.8, true};
constexpr int WORD_FIRST_CELL = 1;
constexpr int WORD_BACK = 4;
// Entries of an activity dungeon a day.
constexpr int MAX_ENTRIES = 2;

void notice(const char* text) {
    Notices::signals().told.emit(std::string(text));
}

} // namespace

void CopyUI::initialize() {
    loadDungeonArt();
    buildPaged("FB.ui", GRID, MyList::renderOf<CopyUIRender>(), true);
    tab_ = std::make_shared<MyTab>(
        std::vector<std::shared_ptr<MyBtn>>{get<MyBtn>("tab0"), get<MyBtn>("tab1"), get<MyBtn>("tab2")});
    tokens_.push_back(tab_->addEventListener(MyUIEvent::SELECTED, [this](engine::Event&) { reset(); }));
    tokens_.push_back(backOn(get<MyBtn>("backBtn")));
    // A new player starts on the normal tab.
    tokens_.push_back(CopyMng::signals().scenesReset.connect([this] {
        if (tab_->selectedIndex() != NORMAL_TAB) tab_->setSelectedIndex(NORMAL_TAB);
    }));
    tokens_.push_back(CopyMng::signals().activesChanged.connect([this] {
        if (isPopUp()) reset();
    }));
}

void CopyUI::onStage() {
    PagedListUI::onStage();
    reset();
    // When the guide is due, the normal tab is selected here already, since onArrived points at
    // the first card of whatever list is showing.
    if (GuideMng::checkCopyChoose() > GuideMng::NOT_DUE) {
        SceneMng::lockScreen(true);
        tab_->setSelectedIndex(NORMAL_TAB);
    }
}

void CopyUI::onArrived() {
    const int step = GuideMng::checkCopyChoose();
    if (step == 1)
        SceneMng::show<GuideUI>(list() && !list()->listRenders().empty() ? list()->listRenders().front().get()
                                                                         : nullptr,
                                WORD_FIRST_CELL);
    else if (step == 2)
        SceneMng::show<GuideUI>(find<MyBtn>("backBtn").get(), WORD_BACK);
}

void CopyUI::readLists() {
    // Types count from 1 and the array from 0, so type 3 lands in lists_[2]; a tab index matches
    // the array index directly.
    for (int type = 1; type <= 3; ++type)
        lists_[static_cast<std::size_t>(type - 1)] = CopyMng::getMyCopysByType(type);
}

void CopyUI::reset() {
    readLists();
    const int selected = tab_ ? std::clamp(tab_->selectedIndex(), 0, 2) : 0;
    current_ = lists_[static_cast<std::size_t>(selected)];
    // A tab with no dungeons says so rather than showing an empty plate.
    if (const auto tip = find("emptyTip")) tip->setVisible(current_.empty());
    // current_ must be filled before this, since itemCount and itemAt answer from it. Without a
    // pager, page 1 is taken.
    resetPager(jump() ? jump()->lastPage() : 1);
}

// Answers only for the type last tapped, and only when exactly one dungeon follows it. With five
// in the list and index 3 tapped, next is 4 and 5 == 4 + 1 holds, so list[4] gives its scenes if
// it is enabled; with index 2 tapped, two follow and the answer is empty. The size test also keeps
// list[next] within the list.
std::vector<std::shared_ptr<Scene>> CopyUI::getNextCopyScenes(int type) {
    readLists();
    if ((type != Copy::NORMAL_STORY && type != Copy::SPECIAL_STORY) || type != tappedType_ ||
        tappedIndex_ < 0)
        return {};
    const auto& list = lists_[static_cast<std::size_t>(type - 1)];
    const std::size_t next = static_cast<std::size_t>(tappedIndex_) + 1;
    if (list.size() != next + 1 || !list[next]->enable()) return {};
    return list[next]->scenes();
}

void CopyUI::tapped(const std::shared_ptr<Copy>& copy, CopyUIRender& cell) {
    if (!copy) return;
    const auto cells = list()->listRenders();
    const auto at = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.get() == &cell; });
    const int cellIndex = at == cells.end() ? 0 : static_cast<int>(at - cells.begin());
    if (copy->type == Copy::ACTIVITY) {
        tapActivity(copy, cell);
        return;
    }
    // Counted in the tab the dungeon was tapped in, whatever page another tab remembers.
    tappedType_ = copy->type;
    // The second card of page 2 gives (2 - 1) * 4 + 1 = 5 in the whole list. A cell that is not
    // found counts as the first of its page.
    tappedIndex_ = (curPage() - 1) * PAGE_SIZE + cellIndex;
    SceneMng::close<GuideUI>();
    onDelayClose([copy] {
        auto& last = CopyUIRender::last();
        // Compared before last is overwritten, so the scene chooser is reset only when a different
        // dungeon is opened.
        if (copy != last) CopyChooseUI::reset();
        last = copy;
        CopyChooseUI::Myself()->show(copy->scenes());
    });
}

void CopyUI::tapActivity(const std::shared_ptr<Copy>& copy, CopyUIRender& cell) {
    cell.draw();
    const auto scenes = copy->scenes();
    if (!copy->isOpen()) {
        notice(LangMng::ACTIVE_CLOSED);
        reset();
        return;
    }
    if (copy->activeType == 1 || copy->activeType == 2) {
        notice(LangMng::ACTIVE_FORBBIDEN_IN_NOTICE);
        return;
    }
    if (scenes.empty()) return;
    if (scenes.front()->num > MAX_ENTRIES) {
        notice(LangMng::ACTIVE_SHUT_UP);
        return;
    }
    auto first = scenes.front();
    onDelayClose([first] {
        CopyIntoUI::Myself()->onShow();
        CopyIntoUI::Myself()->show(first);
    });
}

bool CopyUI::onReturn() {
    SceneMng::show<GroupUI>();
    return true;
}
