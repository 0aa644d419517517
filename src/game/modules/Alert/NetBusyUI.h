#pragma once

#include "game/common/display/BaseUI.h"

// The spinner shown while a request takes long.
class NetBusyUI : public BaseUI {
public:
    static const std::shared_ptr<NetBusyUI>& Myself() { return single<NetBusyUI>(); }
    static bool isPopUp() { return instance<NetBusyUI>() && instance<NetBusyUI>()->BaseUI::isPopUp(); }

    void onClose() override;
    // The turning picture of the layout.
    const std::shared_ptr<engine::DisplayObject>& circle() const { return circle_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    NetBusyUI() : BaseUI(TOP_LAYER) {}

    std::shared_ptr<engine::DisplayObject> circle_;
    TimerToken spin_;
};
