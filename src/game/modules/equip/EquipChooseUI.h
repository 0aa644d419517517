#pragma once

#include "game/common/display/BaseChooseUI.h"

#include <memory>

// The lord's equipment chooser: every piece of equipment, worn or free, up to six in the pending
// set. The pending set is itself held in `other`, so the working flag is `other2`.
class EquipChooseUI : public SingleUI<EquipChooseUI, BaseChooseUI> {
public:
    static constexpr int MAX = 6;

    int maxNum() const override { return MAX; }

protected:
    void initialize() override;
    void onStage() override;
    std::vector<std::shared_ptr<BaseItem>> source() override;
    int persistentFlag(const BaseItem& item) const override;
    void setPersistentFlag(BaseItem& item, int value) override;
    int workingFlag(const BaseItem& item) const override;
    void setWorkingFlag(BaseItem& item, int value) override;
    std::optional<int> chosenValue(const BaseItem&) const override { return 1; }
    std::shared_ptr<BaseUI> returnScreen() override { return nullptr; }
    // The equipment screen keeps the pending set (after back, the one it had) instead of the worn one.
    void showReturnScreen() override;
    bool lockOnArrival() const override;
    void onArrivedGuide() override;
    void onChosenGuide() override;

private:
    friend class BaseUI;
    EquipChooseUI() = default;
};
