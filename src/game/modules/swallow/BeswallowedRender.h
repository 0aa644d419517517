#pragma once

#include "game/common/display/DevSlotRender.h"

// A fed slot of the feeding screen: the fed item's plain icon face, or the empty frame with its
// caption and "+". A tap opens the fed-items chooser.
class BeswallowedRender : public DevSlotRender {
public:
    static constexpr double SCALE = 0.672;

    void onRenderClick() override;

protected:
    BeswallowedRender();

private:
    friend class BaseSprite;
};
