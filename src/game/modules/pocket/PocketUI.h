#pragma once

#include "engine/core/Token.h"
#include "game/common/display/PagedListUI.h"

#include <any>
#include <memory>
#include <vector>

class BaseItem;
class MyBtn;
class MyImage;
class MyNumTF;
class MyTab;

// The bag: everything that takes bag space in four tabs (all, heroes, equipment, souls) against
// the capacity, with select-all, lock or unlock, box opening and slot purchase. The all tab ends
// with empty cells up to the capacity and, while slots can still be bought, unlock cells up to the
// next full row. The selection and the locks live on the records.
class PocketUI : public SingleUI<PocketUI, PagedListUI> {
public:
    static constexpr int PAGE_SIZE = 8;
    static constexpr const char* LAYOUT = "Bag.ui";
    static constexpr const char* ATLAS = "bag";
    // The placeholder cells of the all tab.
    static constexpr int EMPTY_CELL = -1;
    static constexpr int UNLOCK_CELL = 1;
    static constexpr int TABS = 4;

    // Fills the hub's bag entry and the full-bag dialog's purchase.
    static void connect();

    // Takes the four lists afresh, recounts, rebuilds the all tab and shows the selected tab.
    void reset();
    // The capacity, the empty and unlock cells and the counter again, then the selected tab.
    void resetPocketNum();
    // The selected tab from its remembered page, with nothing selected.
    void show();
    // The select-all button for the page shown; the lock or unlock button for the tab.
    void checkState();
    void checkLockState();
    // Selects (true) or clears every record of the page shown.
    void changeState(bool selected);
    void reDrawList();
    // A record's cell was tapped: its selection flips.
    void toggle(const std::shared_ptr<BaseItem>& item);
    void selectTab(int tab);
    // Tutorial targets: the use button for 0, the back button otherwise.
    std::shared_ptr<MyBtn> getBtnByType(int type) const;
    bool onReturn() override;

    // The records of the tab shown (placeholders left out) and the cells of the all tab.
    std::vector<std::shared_ptr<BaseItem>> tabItems() const;
    const std::vector<std::any>& allData() const { return allData_; }
    const std::vector<std::any>& tabData() const { return data_; }
    int curNum() const { return curNum_; }
    int maxNum() const { return maxNum_; }
    int selectedTab() const;
    const std::shared_ptr<MyNumTF>& spaceLab() const { return spaceLab_; }
    // The items of the page shown: their records, or none for a placeholder.
    std::vector<std::shared_ptr<BaseItem>> pageItems() const;

    // The all tab's cells for these counts: records, then empty cells up to `capacity`, then
    // unlock cells to the next full row while purchases remain.
    static std::vector<std::any> allCells(const std::vector<std::shared_ptr<BaseItem>>& items, int capacity,
                                          bool canBuy);

protected:
    void initialize() override;
    void onStage() override;
    void onArrived() override;
    void onPageShown(int page) override;
    std::size_t itemCount() const override { return data_.size(); }
    std::any itemAt(std::size_t index) const override { return data_[index]; }

private:
    friend class BaseUI;
    PocketUI() : SingleUI(PAGE_SIZE) {}

    std::vector<std::shared_ptr<BaseItem>> boxData_, heroData_, equipData_, soulData_;
    std::vector<std::any> allData_;
    std::vector<std::any> data_;
    int curNum_ = 0;
    int maxNum_ = 0;
    std::shared_ptr<MyNumTF> spaceLab_;
    std::shared_ptr<MyImage> spaceImg_;
    std::shared_ptr<MyTab> tab_;
    std::shared_ptr<MyBtn> allBtn_, useBtn_, lockBtn_, unlockBtn_, backBtn_;
    std::shared_ptr<engine::DisplayObject> allTip_;
    // "Nothing here yet" on a tab with no items.
    std::shared_ptr<engine::DisplayObject> emptyTip_;
    std::vector<engine::Token> tokens_;
};
