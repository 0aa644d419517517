#pragma once

#include "game/common/display/DevSlotRender.h"

// The inlaying screen's target slot: the target hero's card face, or the empty frame with its caption
// and "+". A tap opens the hero chooser.
class InlayRender : public DevSlotRender {
public:
    static constexpr double SCALE = 0.9;

    void onRenderClick() override;

protected:
    InlayRender();

private:
    friend class BaseSprite;
};
