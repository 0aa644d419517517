#pragma once

#include "game/common/display/BaseChooseUI.h"

#include <memory>

// The sale's chooser: one card or piece of equipment among those that can be sold (heroes first).
// The choice is the `other` flag itself (1 chosen); a new choice replaces the old one. Yes hands
// the choice to the sale panel; both ways lead back to the auction house.
class AuctionChooseUI : public SingleUI<AuctionChooseUI, BaseChooseUI> {
public:
    // Lists the sellable items with `current` chosen and shows the chooser in place of the screen
    // on the mid layer.
    void show(const std::shared_ptr<BaseItem>& current);
    int maxNum() const override { return 1; }
    // The first chosen item, or none.
    std::shared_ptr<BaseItem> chosen() const;

protected:
    void initialize() override;
    std::vector<std::shared_ptr<BaseItem>> source() override;
    int persistentFlag(const BaseItem& item) const override;
    void setPersistentFlag(BaseItem&, int) override {}
    std::optional<int> chosenValue(const BaseItem&) const override { return 1; }
    void onLimit(const std::shared_ptr<BaseItem>& item) override;
    void commit() override;
    std::shared_ptr<BaseUI> returnScreen() override;

private:
    friend class BaseUI;
    AuctionChooseUI() = default;

    std::shared_ptr<BaseItem> current_;
};
