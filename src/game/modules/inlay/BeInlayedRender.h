#pragma once

#include "game/common/display/DevSlotRender.h"

// A hole of the target card: a soul (its plain icon), an open hole (frame, caption, "+") or a locked
// hole (frame, caption, lock; takes no tap). A tap opens the soul chooser.
class BeInlayedRender : public DevSlotRender {
public:
    static constexpr double SCALE = 0.7;

    void onRenderClick() override;

protected:
    BeInlayedRender();

private:
    friend class BaseSprite;
};
