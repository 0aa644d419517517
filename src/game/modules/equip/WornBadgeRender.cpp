/*
 * Adds a worn badge to a chooser cell, judged by the piece's owner and not by the chooser's flags.
 */
#include "game/modules/equip/WornBadgeRender.h"

#include "engine/display/Image.h"
#include "game/common/components/IconLevelShow.h"
#include "game/common/items/Prop.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/PropMng.h"
#include "game/modules/equip/EquipArt.h"

WornBadgeRender::WornBadgeRender() : BaseChooseRender(IconLevelShow::PLAIN, true) {}

void WornBadgeRender::initialize() {
    BaseChooseRender::initialize();
    loadEquipArt();
}

void WornBadgeRender::draw() {
    BaseChooseRender::draw();
    auto prop = std::dynamic_pointer_cast<Prop>(itemOf(data()));
    const bool worn = prop && prop->ownerId == PropMng::PLAYER;
    // The badge is created for the first worn piece and then only shown or hidden, because a
    // redrawn cell may hold a different piece.
    if (worn && !badge_)
        badge_ = AssetMng::getImg(ConfigConst::EQUIPED, BADGE_X, BADGE_Y, this, BADGE_W, BADGE_H);
    if (badge_) badge_->setVisible(worn);
}
