#pragma once

#include "game/modules/equip/WornBadgeRender.h"

// A piece of equipment in the enhancement chooser.
class EnhanceChooseUIRender : public WornBadgeRender {
protected:
    friend class BaseSprite;
    EnhanceChooseUIRender() = default;
    BaseChooseUI* chooser() const override;
};
