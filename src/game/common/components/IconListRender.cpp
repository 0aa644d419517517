/*
 * Makes the icon face on the first draw and re-fills it with the cell's record.
 */
#include "game/common/components/IconListRender.h"

#include "game/common/components/IconLevelShow.h"
#include "game/common/items/BaseItem.h"

void IconListRender::draw() {
    MyBaseListRender::draw();
    if (!face_) face_ = IconLevelShow::getIconLevelShow(0, 0, this);
    face_->setData(itemOf(data()));
}
