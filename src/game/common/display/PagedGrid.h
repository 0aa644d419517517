#pragma once

#include <cstddef>
#include <vector>

// One cell of a card-development grid: a record named by its instance id (looked up when it is
// used, so a removal never leaves a cell holding a freed record), an empty cell, or an "unlock"
// cell (a place the player can open).
struct GridCell {
    enum class Kind { empty, record, unlock };

    Kind kind = Kind::empty;
    int id = 0;

    static GridCell record(int id) { return {Kind::record, id}; }
    static GridCell unlock() { return {Kind::unlock, 0}; }
    bool isRecord() const { return kind == Kind::record; }
    bool isUnlock() const { return kind == Kind::unlock; }
    bool isEmpty() const { return kind == Kind::empty; }
    bool operator==(const GridCell&) const = default;
};

// The headless model of a paged grid: the cells of the whole list, 8 a page by default, at least one
// page, and the page shown, always within 1..pageCount. Screens draw `pageCells()`.
class PagedGrid {
public:
    static constexpr int PAGE_SIZE = 8;

    explicit PagedGrid(int pageSize = PAGE_SIZE) : pageSize_(pageSize > 0 ? pageSize : PAGE_SIZE) {}

    // Replaces the list and clamps the page to it.
    void setCells(std::vector<GridCell> cells);
    // A list of records by id, followed by `unlockCells` unlock cells.
    void setIds(const std::vector<int>& ids, int unlockCells = 0);

    const std::vector<GridCell>& cells() const { return cells_; }
    std::size_t size() const { return cells_.size(); }
    int pageSize() const { return pageSize_; }
    // ceil(size / pageSize), at least 1.
    int pageCount() const;
    int page() const { return page_; }
    // Shows `page`, clamped to 1..pageCount; answers the page shown.
    int setPage(int page);
    // Opens on a remembered page: clamps it, shows it and writes the clamped page back.
    int reopen(int& remembered);
    bool hasPrev() const { return page_ > 1; }
    bool hasNext() const { return page_ < pageCount(); }
    // Always `pageSize` cells: those of the page shown, then empty cells.
    std::vector<GridCell> pageCells() const;
    // The list index of a cell of the page shown, or -1 past the list.
    int indexOf(int cellOnPage) const;
    // The page (from 1) that holds list index `index`.
    int pageOf(std::size_t index) const;

private:
    int pageSize_;
    int page_ = 1;
    std::vector<GridCell> cells_;
};
