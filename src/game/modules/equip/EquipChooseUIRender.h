#pragma once

#include "game/modules/equip/WornBadgeRender.h"

// A piece of equipment in the lord's equipment chooser; the badge tells what he wears now, whatever
// the pending set.
class EquipChooseUIRender : public WornBadgeRender {
protected:
    friend class BaseSprite;
    EquipChooseUIRender() = default;
    BaseChooseUI* chooser() const override;
};
