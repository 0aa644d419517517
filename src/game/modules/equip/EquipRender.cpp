/*
 * Sets up an equipment slot with its scaled face and add picture, and passes a tap on to the
 * single equipment screen.
 */
#include "game/modules/equip/EquipRender.h"

#include "game/common/components/IconLevelShow.h"
#include "game/configs/ConfigConst.h"
#include "game/modules/equip/EquipUI.h"

EquipRender::EquipRender()
    : DevSlotRender(Face::icon, FACE_SCALE,
                    {{ConfigConst::EQUIP_ADD, 0, 0, IconLevelShow::WIDTH, IconLevelShow::HEIGHT}}) {}

void EquipRender::onRenderClick() {
    EquipUI::Myself()->openChooser();
}
