/*
 * Maps a flat list of cells and a page number counted from 1 to the cells of one page. Changes of
 * the list or the page end in setPage(), which keeps the page within the current count.
 */
#include "game/common/display/PagedGrid.h"

#include <algorithm>

void PagedGrid::setCells(std::vector<GridCell> cells) {
    cells_ = std::move(cells);
    // A shorter list may have lost the current page: going from 20 cells to 5 at 8 a page moves
    // page 3 to page 1.
    setPage(page_);
}

void PagedGrid::setIds(const std::vector<int>& ids, int unlockCells) {
    std::vector<GridCell> cells;
    // A negative unlockCells reserves nothing here and adds no cells below.
    cells.reserve(ids.size() + static_cast<std::size_t>(std::max(0, unlockCells)));
    for (int id : ids)
        cells.push_back(GridCell::record(id));
    for (int i = 0; i < unlockCells; ++i)
        cells.push_back(GridCell::unlock());
    setCells(std::move(cells));
}

int PagedGrid::pageCount() const {
    const std::size_t size = static_cast<std::size_t>(pageSize_);
    // Rounds up: 17 cells at 8 a page give (17 + 7) / 8 = 3. An empty list gives 0, raised to 1 so
    // that the clamp in setPage() has a valid range.
    return std::max(1, static_cast<int>((cells_.size() + size - 1) / size));
}

int PagedGrid::setPage(int page) {
    page_ = std::clamp(page, 1, pageCount());
    return page_;
}

int PagedGrid::reopen(int& remembered) {
    remembered = setPage(remembered);
    return remembered;
}

std::vector<GridCell> PagedGrid::pageCells() const {
    // Starts with default cells, which are empty, so places past the end of the list need no
    // filling.
    std::vector<GridCell> page(static_cast<std::size_t>(pageSize_));
    for (int i = 0; i < pageSize_; ++i) {
        const int index = indexOf(i);
        if (index >= 0) page[static_cast<std::size_t>(i)] = cells_[static_cast<std::size_t>(index)];
    }
    return page;
}

int PagedGrid::indexOf(int cellOnPage) const {
    if (cellOnPage < 0 || cellOnPage >= pageSize_) return -1;
    // On page 2 with 8 a page, cell 3 is index 8 + 3 = 11.
    const std::size_t index = static_cast<std::size_t>(page_ - 1) * static_cast<std::size_t>(pageSize_) +
                              static_cast<std::size_t>(cellOnPage);
    return index < cells_.size() ? static_cast<int>(index) : -1;
}

int PagedGrid::pageOf(std::size_t index) const {
    return static_cast<int>(index / static_cast<std::size_t>(pageSize_)) + 1;
}
