#pragma once

#include "game/common/display/BaseUI.h"

class MyImage;

// The progress bar shown while texture atlases load; untouchable, without the zoom effects.
class LoadingUI : public SingleUI<LoadingUI> {
public:
    // Moves the bar to `rate` (0..1); 1 takes the loading screen away at once.
    void setRate(double rate);
    double rate() const { return rate_; }
    const std::shared_ptr<MyImage>& bar() const { return bar_; }
    const std::shared_ptr<MyImage>& cusor() const { return cusor_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    LoadingUI() : SingleUI(TOP_LAYER) {}

    std::shared_ptr<MyImage> bar_;
    std::shared_ptr<MyImage> cusor_;
    double rate_ = 0;
};
