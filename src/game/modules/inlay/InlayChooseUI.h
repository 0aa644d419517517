#pragma once

#include "game/common/display/BaseChooseUI.h"

#include <memory>

// The inlaying chooser: in hero mode the target card (one hero with holes), in soul mode the souls for
// the target's holes (the free souls, the target's own in front). The persistent flag is `isInlayed`;
// both modes share one page memory. Yes, back and the back key return to the inlaying screen, which
// rebuilds from the target's souls after the hero mode and keeps the pending souls after the soul mode.
class InlayChooseUI : public SingleUI<InlayChooseUI, BaseChooseUI> {
public:
    // `heroMode`: choose the target; otherwise the souls of `targetId`'s holes.
    void show(bool heroMode, int targetId);

    bool heroMode() const { return heroMode_; }
    int maxNum() const override;

protected:
    void initialize() override;
    std::vector<std::shared_ptr<BaseItem>> source() override;
    int persistentFlag(const BaseItem& item) const override;
    void setPersistentFlag(BaseItem& item, int value) override;
    std::optional<int> chosenValue(const BaseItem&) const override { return 1; }
    void onLimit(const std::shared_ptr<BaseItem>& item) override;
    std::shared_ptr<BaseUI> returnScreen() override { return nullptr; }
    void showReturnScreen() override;
    bool lockOnArrival() const override;
    void onArrivedGuide() override;
    void onChosenGuide() override;

private:
    friend class BaseUI;
    InlayChooseUI() = default;

    bool heroMode_ = true;
    int targetId_ = -1;
};
