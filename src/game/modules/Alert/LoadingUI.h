#pragma once

#include "game/common/display/BaseUI.h"

// The progress bar shown while texture atlases load; untouchable, without the zoom effects.
class LoadingUI : public BaseUI {
public:
    static const std::shared_ptr<LoadingUI>& Myself() { return single<LoadingUI>(); }
    static bool isPopUp() { return instance<LoadingUI>() && instance<LoadingUI>()->BaseUI::isPopUp(); }

    // Moves the bar to `rate` (0..1); 1 takes the loading screen away at once.
    void setRate(double rate);
    double rate() const { return rate_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    LoadingUI() : BaseUI(TOP_LAYER) {}

    bool buildFromLayout();
    void buildPlain();

    // An image of the layout's art, or a plain quad without it.
    std::shared_ptr<engine::DisplayObject> bar_;
    std::shared_ptr<engine::DisplayObject> cusor_;
    double rate_ = 0;
    // The bar's scale at full length.
    double barScale_ = 1;
};
