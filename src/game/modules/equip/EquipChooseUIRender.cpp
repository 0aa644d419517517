/*
 * Ties the cells to the single EquipChooseUI instance as their chooser.
 */
#include "game/modules/equip/EquipChooseUIRender.h"

#include "game/modules/equip/EquipChooseUI.h"

BaseChooseUI* EquipChooseUIRender::chooser() const {
    return EquipChooseUI::Myself().get();
}
