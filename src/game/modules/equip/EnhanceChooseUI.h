#pragma once

#include "game/common/display/BaseChooseUI.h"

#include <memory>

// The enhancement screen's chooser: every piece of equipment, worn or free, one of them chosen
// (`isEnhanced`). A tap on another piece moves the choice to it.
class EnhanceChooseUI : public SingleUI<EnhanceChooseUI, BaseChooseUI> {
public:
    int maxNum() const override { return 1; }

protected:
    void initialize() override;
    void onStage() override;
    std::vector<std::shared_ptr<BaseItem>> source() override;
    int persistentFlag(const BaseItem& item) const override;
    void setPersistentFlag(BaseItem& item, int value) override;
    std::optional<int> chosenValue(const BaseItem&) const override { return 1; }
    void onLimit(const std::shared_ptr<BaseItem>& item) override;
    std::shared_ptr<BaseUI> returnScreen() override;

private:
    friend class BaseUI;
    EnhanceChooseUI() = default;
};
