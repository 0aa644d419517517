/*
 * Sets up a hero cell with the plain icon face and the single GroupChooseUI as its chooser.
 */
#include "game/modules/group/GroupChooseUIRender.h"

#include "game/common/components/IconLevelShow.h"
#include "game/modules/group/GroupChooseUI.h"

GroupChooseUIRender::GroupChooseUIRender() : BaseChooseRender(IconLevelShow::PLAIN, true) {}

BaseChooseUI* GroupChooseUIRender::chooser() const {
    return GroupChooseUI::Myself().get();
}
