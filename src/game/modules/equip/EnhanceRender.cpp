/*
 * Gives the target slot its face and its two empty-state images, and sends a tap to
 * EnhanceUI::openChooser.
 */
#include "game/modules/equip/EnhanceRender.h"

#include "game/configs/ConfigConst.h"
#include "game/modules/equip/EnhanceUI.h"

EnhanceRender::EnhanceRender()
    : DevSlotRender(Face::card, 1,
                    {{ConfigConst::MAIN_EMPTY, 0, 0, 271, 448}, {ConfigConst::MAIN_ADD, 205, 385, 42, 42}}) {}

void EnhanceRender::onRenderClick() {
    EnhanceUI::Myself()->openChooser();
}
