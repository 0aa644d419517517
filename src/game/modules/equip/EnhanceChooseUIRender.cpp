/*
 * Ties the equipment card to EnhanceChooseUI by returning that screen's instance.
 */
#include "game/modules/equip/EnhanceChooseUIRender.h"

#include "game/modules/equip/EnhanceChooseUI.h"

BaseChooseUI* EnhanceChooseUIRender::chooser() const {
    return EnhanceChooseUI::Myself().get();
}
