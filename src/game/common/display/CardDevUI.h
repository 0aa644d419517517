#pragma once

#include "game/common/display/BaseUI.h"

#include <functional>

// A card-development screen of the mid layer. Back and the back key show the team screen, then
// `onLeave` stops what the screen runs (its effect); the close with the zoom-out runs once, so a
// second tap while it runs does nothing.
class CardDevUI : public BaseUI {
public:
    bool onReturn() override;
    void onDelayClose(std::function<void()> recall = {}) override;

protected:
    CardDevUI() : BaseUI(MID_LAYER) {}
    virtual void onLeave() {}
};
