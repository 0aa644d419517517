/*
 * Draws the base record first and then the owner's name, handing ownerName_ to the base helper;
 * chooser() ties the cell to the feeding chooser.
 */
#include "game/modules/swallow/SwallowChooseUIRender.h"

#include "engine/display/Image.h"
#include "game/common/components/IconLevelShow.h"
#include "game/modules/swallow/SwallowChooseUI.h"

SwallowChooseUIRender::SwallowChooseUIRender() : BaseChooseRender(IconLevelShow::EXP, true) {}

BaseChooseUI* SwallowChooseUIRender::chooser() const {
    return SwallowChooseUI::Myself().get();
}

void SwallowChooseUIRender::draw() {
    BaseChooseRender::draw();
    drawOwnerName(ownerName_);
}
