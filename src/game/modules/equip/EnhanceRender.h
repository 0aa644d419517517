#pragma once

#include "game/common/display/CardSlotRender.h"

// The target slot of the enhancement screen: the chosen piece's card face, or the empty frame. A
// tap opens the chooser.
class EnhanceRender : public CardSlotRender {
public:
    void onRenderClick() override;

protected:
    friend class BaseSprite;
    EnhanceRender() = default;
};
