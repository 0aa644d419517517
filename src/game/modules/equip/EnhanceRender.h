#pragma once

#include "game/common/display/DevSlotRender.h"

// The target slot of the enhancement screen: the chosen piece's card face, or the empty card frame
// with its plus. A tap opens the chooser.
class EnhanceRender : public DevSlotRender {
public:
    void onRenderClick() override;

protected:
    friend class BaseSprite;
    EnhanceRender();
};
