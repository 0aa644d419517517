#pragma once

#include "game/common/display/DevSlotRender.h"

// A slot of the lord's equipment screen: the pending piece's icon face at 0.9, or the empty frame.
// A tap opens the chooser.
class EquipRender : public DevSlotRender {
public:
    static constexpr double FACE_SCALE = 0.9;

    void onRenderClick() override;

protected:
    friend class BaseSprite;
    EquipRender();
};
