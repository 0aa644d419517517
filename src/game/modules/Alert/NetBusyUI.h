#pragma once

#include "game/common/display/BaseUI.h"

// The spinner shown while a request takes long.
class NetBusyUI : public SingleUI<NetBusyUI> {
public:
    void onClose() override;
    // The turning picture of the layout.
    const std::shared_ptr<engine::DisplayObject>& circle() const { return circle_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    NetBusyUI() : SingleUI(TOP_LAYER) {}

    std::shared_ptr<engine::DisplayObject> circle_;
    TimerToken spin_;
};
