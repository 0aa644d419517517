#include "game/modules/Alert/NetBusyUI.h"

namespace {

constexpr const char* SPIN = "spin";
// Half the spinner picture's 136 px.
constexpr double HALF = 68;
constexpr double SPIN_TIME = 30;
constexpr double SPIN_STEP = 0.15;

} // namespace

void NetBusyUI::initialize() {
    generateUI("NetBusy.ui");
    circle_ = get("circle");
    if (!circle_) return;
    // It turns about its centre in the same place.
    circle_->setPivot(HALF, HALF);
    circle_->setPosition(circle_->x() + HALF, circle_->y() + HALF);
}

void NetBusyUI::onStage() {
    spin_ = IntervalTimer::Register(
        this, SPIN,
        [this](TimerUnit&) {
            if (circle_) circle_->setRotation(circle_->rotation() + SPIN_STEP);
        },
        SPIN_TIME);
    BaseUI::onStage();
}

void NetBusyUI::onClose() {
    spin_.reset();
    BaseUI::onClose();
}
