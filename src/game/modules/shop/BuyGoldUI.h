#pragma once

#include "game/common/display/PagedListUI.h"

#include <memory>
#include <vector>

class AppItem;

// The gold packages of the item configuration, three a page. Gold is bought through the
// publisher's payment, so no button of the game opens this screen.
class BuyGoldUI : public SingleUI<BuyGoldUI, PagedListUI> {
public:
    static constexpr int PAGE_SIZE = 3;

    const std::vector<std::shared_ptr<AppItem>>& packages() const { return packages_; }
    bool onReturn() override;

protected:
    void initialize() override;
    void onStage() override;
    std::size_t itemCount() const override { return packages_.size(); }
    std::any itemAt(std::size_t index) const override { return packages_[index]; }

private:
    friend class BaseUI;
    BuyGoldUI() : SingleUI(PAGE_SIZE) {}

    std::vector<std::shared_ptr<AppItem>> packages_;
    std::vector<engine::Token> tokens_;
};
