/*
 * Joins a list of cells, a pager and the slide effects into one screen. The pager calls
 * showPage(), which fetches the items of that page from the subclass and hands them to the list;
 * swipes on the list go back through the pager, so both ways of turning share one path. arriving_
 * is set when the screen enters the stage and cleared when the slide-in completes, and it holds
 * back swipes and the arrows meanwhile.
 */
#include "game/common/display/PagedListUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/RoadArt.h"
#include "game/common/events/MyUIEvent.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"

#include <algorithm>

namespace {

constexpr double PAGE_LAB_X = 600;
constexpr double PAGE_LAB_Y = 616;
constexpr std::uint32_t BACKING_COLOR = 0x0B1222;

} // namespace

void PagedListUI::buildPaged(const std::string& layout, const Grid& grid, MyList::RenderClass render,
                             bool backing) {
    preventDefaultEffect = true;
    loadRoadArt();
    if (backing) MyQuad::backdrop(this, 1, BACKING_COLOR);
    // The layout must exist before the pager is made, because its arrow buttons are looked up in
    // it by name.
    generateUI(layout);
    // The list is laid out with the scaled cell size, cut to whole pixels: 271 at scale 0.7 gives
    // 189. The cells themselves are scaled separately below.
    const int w = static_cast<int>(grid.cellWidth * grid.cellScale);
    const int h = static_cast<int>(grid.cellHeight * grid.cellScale);
    list_ = MyList::getMyList(SceneMng::stageWidth / 2, grid.top, grid.rows, grid.columns, w, h, grid.hGap,
                              grid.vGap, std::move(render), this);
    if (list_) list_->hCenter = grid.centreFilled;
    if (list_ && grid.cellScale != 1)
        for (const auto& cell : list_->listRenders())
            cell->setScale(grid.cellScale);
    pageLab_ = MyNumTF::getMyNumTF(PAGE_LAB_X, PAGE_LAB_Y, this, MyNumTF::WHITE, false);
    jump_ = std::make_shared<MyJump>(pageLab_, find<MyBtn>("leftBtn"), find<MyBtn>("rightBtn"),
                                     [this](int page) { showPage(page); });
    // The listeners are added after the pager exists, since the swipe handlers use jump_ without
    // checking it.
    if (!list_) return;
    // A swipe during the slide-in is dropped, not kept for later.
    listTokens_.push_back(list_->addEventListener(MyUIEvent::TURN_LEFT, [this](engine::Event&) {
        if (!arriving_) jump_->turnLeft(true);
    }));
    listTokens_.push_back(list_->addEventListener(MyUIEvent::TURN_RIGHT, [this](engine::Event&) {
        if (!arriving_) jump_->turnRight(true);
    }));
    listTokens_.push_back(
        list_->addEventListener(MyUIEvent::LIST_ADD_EFFECT_COMPLETE, [this](engine::Event&) {
            // The flag is cleared and touches are restored before onArrived(), so a subclass hook
            // finds the screen ready for use.
            arriving_ = false;
            setTouchable(true);
            onArrived();
        }));
    listTokens_.push_back(list_->addEventListener(MyUIEvent::LIST_REMOVE_EFFECT_COMPLETE,
                                                  [this](engine::Event&) { onClose(); }));
}

int PagedListUI::curPage() const {
    return jump_ ? jump_->curPage : 1;
}

std::pair<std::size_t, std::size_t> PagedListUI::pageSpan() const {
    const std::size_t size = static_cast<std::size_t>(std::max(1, pageSize_));
    const std::size_t from = static_cast<std::size_t>(std::max(0, curPage() - 1)) * size;
    // Both ends are cut to the item count, so the span never points past the list. With 10 items
    // at 4 a page, page 3 gives [8, 10); if the list shrinks to 3 items while page 2 is shown, the
    // span is the empty [3, 3).
    return {std::min(from, itemCount()), std::min(from + size, itemCount())};
}

int PagedListUI::maxPage() const {
    return jump_ ? jump_->maxPage : 1;
}

void PagedListUI::onStage() {
    BaseUI::onStage();
    arriving_ = true;
    setTouchable(false);
    if (list_) list_->showOutInEffect(true, jump_);
}

void PagedListUI::onDelayClose(std::function<void()> recall) {
    // Stored before either way out, because the slide-out ends later in the listener that calls
    // onClose() without arguments.
    closeRecall = std::move(recall);
    // Without a list or while not popped up there is no slide to wait for, so the screen closes at
    // once.
    if (!list_ || !isPopUp()) {
        onClose();
        return;
    }
    // Touches stay off during the slide-out, so nothing can be tapped on a screen that is closing.
    setTouchable(false);
    list_->showOutInEffect(false, jump_);
}

void PagedListUI::resetPager(int page) {
    // The constructor takes the page size unchecked; the lower bound of 1 keeps the division below
    // from dividing by zero.
    const int size = std::max(1, pageSize_);
    const int pages =
        static_cast<int>((itemCount() + static_cast<std::size_t>(size) - 1) / static_cast<std::size_t>(size));
    if (jump_) jump_->reset(page, std::max(1, pages));
}

void PagedListUI::showPage(int page) {
    if (!list_) return;
    const std::size_t size = static_cast<std::size_t>(std::max(1, pageSize_));
    // Pages count from 1 and indices from 0: page 3 at 4 a page starts at index 8. A page below 1
    // is read as the first.
    const std::size_t from = static_cast<std::size_t>(std::max(0, page - 1)) * size;
    std::vector<std::any> items;
    for (std::size_t i = from; i < itemCount() && i < from + size; ++i)
        items.push_back(itemAt(i));
    list_->setDataProvider(std::move(items));
    // The arrows come back when the slide-in ends.
    if (arriving_ && jump_) jump_->setVisible(false);
    // Called after the list has its new items, so a subclass can adjust the cells already filled
    // for this page.
    onPageShown(page);
}
