#pragma once

#include "engine/core/Token.h"
#include "game/common/display/BaseUI.h"
#include "game/manager/SceneMng.h"

#include <memory>
#include <vector>

class AuctionSellRender;
class BaseItem;
class MyBtn;
class MyNumTF;
class MyTab;

// The sell tab of the auction house: one chosen card or piece of equipment, a start price, a
// buy-out price, how long the listing runs (12, 24 or 48 hours) and its storage fee (1, 2 or 4
// gold, also the lowest buy-out). Checks everything before the manager sends the consignment.
class AuctionSellUI : public SingleUI<AuctionSellUI> {
public:
    static constexpr int HOURS[] = {12, 24, 48};
    static constexpr int TAX_DIVISOR = 30;
    static constexpr std::uint32_t YELLOW = 0xFFFF00;
    static constexpr std::uint32_t RED = 0xFF0000;

    // The storage fee of a duration tab: 2 to the power of the tab.
    static int fee(int tab) { return 1 << tab; }
    // The items that can be put up for sale, heroes first.
    static std::vector<std::shared_ptr<BaseItem>> sellableItems();
    // A text of the price fields as a number: empty is 0, at most eight digits count.
    static int priceOf(const std::string& text);

    // The chosen item while it is still the player's and still sellable; the slot empties when
    // it is not.
    std::shared_ptr<BaseItem> item();
    void setItem(const std::shared_ptr<BaseItem>& item = nullptr);
    void clear() override;
    // The native price fields over the display (the sell tab shown) or off it.
    void showTF();
    void hideTF();
    // The slot's tap: the auction house goes and the chooser comes with the current item.
    void chooseItem();
    // The consign button.
    void consign();
    void selectTab(int tab);
    void onPriceChanged();

    int tab() const;
    int startPrice() const;
    int aPrice() const;
    const std::shared_ptr<engine::TextInput>& startTF() const { return ownFields_.at(0); }
    const std::shared_ptr<engine::TextInput>& aPriceTF() const { return ownFields_.at(1); }
    const std::shared_ptr<engine::TextField>& aPriceCopy() const { return ownCopies_.at(1); }
    const std::shared_ptr<MyNumTF>& feeLab() const { return feeLab_; }
    const std::shared_ptr<MyNumTF>& taxLab() const { return taxLab_; }
    const std::shared_ptr<AuctionSellRender>& slot() const { return slot_; }
    bool fieldsShown() const { return shown_; }
    void destroy() override;

protected:
    void initialize() override;

private:
    friend class BaseUI;
    AuctionSellUI() : SingleUI(-1) {}

    // The fee of the selected tab, and both prices raised to it when the buy-out is lower.
    void applyTab();
    void setField(std::size_t i, int value);
    void drawSlot(const std::shared_ptr<BaseItem>& item);

    int itemId_ = 0;
    bool isHero_ = false;
    bool chosen_ = false;
    bool shown_ = false;
    std::shared_ptr<AuctionSellRender> slot_;
    std::shared_ptr<MyTab> tabs_;
    // The start-price and buy-out fields and their display copies; the screen layers get copies
    // of these lists, which they empty when they let go.
    SceneMng::NativeFields ownFields_;
    SceneMng::FieldCopies ownCopies_;
    std::shared_ptr<MyNumTF> feeLab_, taxLab_;
    std::vector<engine::Token> tokens_;
};
