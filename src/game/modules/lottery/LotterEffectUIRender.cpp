/*
 * Keeps one face per cell and hands it the cell's item on each draw, hiding the cell when there is
 * none.
 */
#include "game/modules/lottery/LotterEffectUIRender.h"

#include "game/common/components/IconLevelShow.h"
#include "game/common/items/BaseItem.h"

void LotterEffectUIRender::initialize() {
    enable = false;
    face_ = IconLevelShow::getIconLevelShow(0, 0, this, IconLevelShow::PLAIN, false);
}

void LotterEffectUIRender::draw() {
    MyBaseListRender::draw();
    auto item = itemOf(data());
    setVisible(item != nullptr);
    if (item) face_->setData(item);
}
