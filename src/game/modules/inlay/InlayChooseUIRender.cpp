/*
 * Leaves the record to the base draw and adds the owner's name after it, keeping the name's image
 * in a member between draws.
 */
#include "game/modules/inlay/InlayChooseUIRender.h"

#include "engine/display/Image.h"
#include "game/common/components/IconLevelShow.h"
#include "game/modules/inlay/InlayChooseUI.h"

InlayChooseUIRender::InlayChooseUIRender() : BaseChooseRender(IconLevelShow::PLAIN, true) {}

BaseChooseUI* InlayChooseUIRender::chooser() const {
    return InlayChooseUI::Myself().get();
}

void InlayChooseUIRender::draw() {
    BaseChooseRender::draw();
    drawOwnerName(ownerName_);
}
