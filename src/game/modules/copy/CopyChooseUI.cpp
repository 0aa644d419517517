/*
 * Pages through a dungeon's scenes and passes the tapped one to the formation screen. The list
 * comes in through `show`; when the screen is staged without a new one, `autoAdvance` looks at the
 * scene chosen last and may change the page or the whole list before the pager is set. A stored
 * mark per scene keeps such a move from repeating. Tutorial hints open once the screen has
 * arrived.
 */
#include "game/modules/copy/CopyChooseUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/display/RoadArt.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Scene.h"
#include "game/manager/CopyMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ShareMng.h"
#include "game/modules/copy/CopyChooseUIRender.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/copy/CopyUI.h"
#include "game/modules/guide/GuideMng.h"

class GuideUI;

namespace {

// One row of four has to agree with `PAGE_SIZE`, and 272 by 449 is the card size of
// `CopyCardRender`.
constexpr PagedListUI::Grid GRID{1, 4, 272, 449, 22, 0, 165, 0.8, true};
constexpr int WORD_FIRST_CELL = 2;
constexpr int WORD_BACK = 4;
constexpr int WORD_SECOND_CELL = 9;

} // namespace

void CopyChooseUI::reset() {
    if (isInited() && Myself()->jump()) Myself()->jump()->setLastPage(1);
}

bool CopyChooseUI::isMarked(const Scene& scene) {
    return ShareMng::getGeneral(std::to_string(scene.bId)).has_value();
}

void CopyChooseUI::mark(const Scene& scene) {
    // The value itself does not matter, as `isMarked` only asks whether there is one.
    ShareMng::setGeneral(std::to_string(scene.bId), 1);
}

void CopyChooseUI::initialize() {
    loadDungeonArt();
    buildPaged("FB1.ui", GRID, MyList::renderOf<CopyChooseUIRender>(), true);
    tokens_.push_back(backOn(get<MyBtn>("backBtn")));
    // A new player starts on page 1.
    tokens_.push_back(CopyMng::signals().scenesReset.connect([] { reset(); }));
}

void CopyChooseUI::show(std::vector<std::shared_ptr<Scene>> scenes) {
    scenes_ = std::move(scenes);
    std::erase(scenes_, nullptr);
    // Must be set before `onShow`, because `onStage` reads it.
    given_ = true;
    resetPager(jump() ? jump()->lastPage() : 1);
    onShow();
}

void CopyChooseUI::onStage() {
    PagedListUI::onStage();
    // Reading also clears the flag, so the next staging without a list may advance again.
    if (!std::exchange(given_, false)) autoAdvance();
    // Comes after `autoAdvance`, which may have changed the page or the list.
    resetPager(jump() ? jump()->lastPage() : 1);
    if (GuideMng::checkCopyBattleChoose() > GuideMng::NOT_DUE) SceneMng::lockScreen(true);
}

void CopyChooseUI::onArrived() {
    const auto cells = list() ? list()->listRenders() : std::vector<std::shared_ptr<MyBaseListRender>>{};
    switch (GuideMng::checkCopyBattleChoose()) {
    case 0:
        SceneMng::show<GuideUI>(cells.empty() ? nullptr : cells[0].get(), WORD_FIRST_CELL);
        break;
    case 1:
        SceneMng::show<GuideUI>(cells.size() > 1 ? cells[1].get() : nullptr, WORD_SECOND_CELL);
        break;
    case 2:
        SceneMng::show<GuideUI>(find<MyBtn>("backBtn").get(), WORD_BACK);
        break;
    default:
        break;
    }
}

void CopyChooseUI::autoAdvance() {
    if (scenes_.empty() || !jump() || !list()) return;
    const std::size_t count = scenes_.size();
    const int page = jump()->lastPage();
    // Index in the whole list: page 2 with cell 1 selected gives (2 - 1) * 4 + 1 = 5, the last of
    // six scenes.
    const std::size_t chosen = static_cast<std::size_t>((page - 1) * PAGE_SIZE + list()->selectedIndex());
    if (count == chosen + 1) {
        // The last scene was chosen: on to the next dungeon once, while it has only just opened.
        const auto& last = *scenes_.back();
        if (isMarked(last)) return;
        auto copy = scenes_.front()->copy();
        auto next = CopyUI::Myself()->getNextCopyScenes(copy ? copy->type : Copy::NORMAL_STORY);
        // Leaves the scene unmarked, so a later showing looks for the next dungeon again.
        if (next.empty()) return;
        // Marked even if the move below is not made: a next dungeon whose second scene is already
        // open uses up the one chance.
        mark(last);
        // A dungeon of a single scene has no second scene to wait for: it is new.
        if (next.size() < 2 || next[1]->locked()) {
            scenes_ = std::move(next);
            jump()->setLastPage(1);
        }
        return;
    }
    if (count <= static_cast<std::size_t>(PAGE_SIZE)) return;
    // The first scene of the next page just opened: on to that page once. With no scene after it,
    // nothing is left to wait for.
    const std::size_t n = static_cast<std::size_t>(page) * PAGE_SIZE;
    // `n` is the index of the next page's first scene: from page 1 that is 4, so a fifth scene
    // must exist.
    if (count <= n) return;
    const auto& first = *scenes_[n];
    const bool followerLocked = n + 1 >= count || scenes_[n + 1]->locked();
    // From page 1 of nine scenes, the move needs index 4 open, index 5 locked and no mark on index
    // 4.
    if (first.locked() || !followerLocked || isMarked(first)) return;
    jump()->setLastPage(page + 1);
    mark(first);
}

void CopyChooseUI::tapped(const std::shared_ptr<Scene>& scene) {
    if (!scene) return;
    SceneMng::close<GuideUI>();
    // The formation is shown first and given its scene second, because its `show` fills slots that
    // its `initialize` creates.
    onDelayClose([scene] {
        CopyIntoUI::Myself()->onShow();
        CopyIntoUI::Myself()->show(scene);
    });
}

bool CopyChooseUI::onReturn() {
    SceneMng::addMidUI(CopyUI::Myself());
    return true;
}
