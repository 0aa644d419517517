#pragma once

#include "engine/core/Token.h"
#include "game/common/display/PagedListUI.h"

#include <memory>
#include <optional>
#include <vector>

class BaseItem;
class MyBtn;
class MyNumTF;

// Sells idle, unlocked hero cards and free, unlocked souls and equipment for silver: pages of
// eight priced cells, select or clear a page, the sum of the selection, a warning before valuable
// cards go, and command 22. A sold hero's souls stay with the player, free.
class SellUI : public SingleUI<SellUI, PagedListUI> {
public:
    static constexpr int PAGE_SIZE = 8;
    static constexpr const char* LAYOUT = "Sell.ui";
    static constexpr const char* ATLAS = "sell";

    // Fills the team screen's sell button and the full-bag dialog's sell entry.
    static void connect();

    // The sellable records, in the sell order: special price first, then cheaper and plainer.
    static std::vector<std::shared_ptr<BaseItem>> sellable();
    // Whether selling these asks first: above green, levelled, or a hero holding souls.
    static bool needsWarning(const std::vector<std::shared_ptr<BaseItem>>& items);

    // Rebuilds the list with nothing selected.
    void show();
    void checkState();
    // Selects (true) or clears the page shown.
    void changeState(bool selected);
    // The sum of the selected prices over the whole list.
    void calculatePrice();
    void toggle(const std::shared_ptr<BaseItem>& item);
    // The sell button.
    void sell();
    bool onReturn() override;

    const std::shared_ptr<MyBtn>& getYesBtn() const { return yesBtn_; }
    const std::vector<std::shared_ptr<BaseItem>>& allData() const { return allData_; }
    int sum() const { return sum_; }
    const std::shared_ptr<MyNumTF>& sumLab() const { return sumLab_; }

protected:
    void initialize() override;
    void onStage() override;
    void onArrived() override;
    void onPageShown(int page) override;
    std::size_t itemCount() const override { return allData_.size(); }
    std::any itemAt(std::size_t index) const override { return allData_[index]; }

private:
    friend class BaseUI;
    SellUI() : SingleUI(PAGE_SIZE) {}

    std::vector<std::shared_ptr<BaseItem>> pageItems() const;
    void send();
    // State 2: the silver, the freed souls, the sold items gone; state 3 keeps everything.
    void onSold();

    std::vector<std::shared_ptr<BaseItem>> allData_;
    int sum_ = 0;
    double silverAfter_ = 0;
    std::vector<int> ids_, heroIds_, propIds_;
    std::shared_ptr<MyNumTF> sumLab_;
    std::shared_ptr<MyBtn> yesBtn_, allBtn_, backBtn_;
    std::shared_ptr<engine::DisplayObject> allTip_;
    std::vector<engine::Token> tokens_;
};
