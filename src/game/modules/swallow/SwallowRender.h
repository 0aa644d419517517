#pragma once

#include "game/common/display/DevSlotRender.h"

// The feeding screen's main slot: the main item's card face (or the preview's during the effect), or
// the placeholder frame with its caption and "+". A tap opens the main-card chooser. It can be lit
// with the bright filter.
class SwallowRender : public DevSlotRender {
public:
    static constexpr double SCALE = 0.75;

    void bright(bool on);
    bool isBright() const { return bright_; }
    void onRenderClick() override;

protected:
    SwallowRender();

private:
    friend class BaseSprite;
    bool bright_ = false;
};
