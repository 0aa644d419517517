#include "game/modules/equip/EnhanceRender.h"

#include "game/modules/equip/EnhanceUI.h"

void EnhanceRender::onRenderClick() {
    EnhanceUI::Myself()->openChooser();
}
