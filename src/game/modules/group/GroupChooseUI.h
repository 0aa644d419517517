#pragma once

#include "game/common/display/BaseChooseUI.h"

#include <memory>
#include <vector>

// The line-up picker: every hero, the working flag `other` holding the formation slot the hero
// would take (the first free one), committed by sending the line-up.
class GroupChooseUI : public SingleUI<GroupChooseUI, BaseChooseUI> {
public:
    // Shows the picker, which fills itself from the heroes on every adding.
    void show() { onShow(); }
    void setSelectedNum(int num) { setCurChooseNum(num); }
    int maxNum() const override;
    // Not handled: the back key goes on to the quit confirmation.
    bool onReturn() override { return false; }

protected:
    void initialize() override;
    void onStage() override;
    std::vector<std::shared_ptr<BaseItem>> source() override;
    int persistentFlag(const BaseItem& item) const override;
    void setPersistentFlag(BaseItem& item, int value) override;
    std::optional<int> chosenValue(const BaseItem& item) const override;
    void commit() override;
    std::shared_ptr<BaseUI> returnScreen() override;
    bool lockOnArrival() const override;
    void onArrivedGuide() override;
    void onToggled(const std::shared_ptr<BaseItem>& item) override;

private:
    friend class BaseUI;
    GroupChooseUI() = default;

    // Heroes (by id) of the line-up that had no slot to stand in at the opening.
    std::vector<int> unplaced_;
};
