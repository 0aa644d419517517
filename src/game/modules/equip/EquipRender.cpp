#include "game/modules/equip/EquipRender.h"

#include "engine/display/Image.h"
#include "engine/display/Rect.h"
#include "game/common/components/IconLevelShow.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"
#include "game/modules/equip/EquipUI.h"
#include "game/utils/NumUtil.h"

void EquipRender::initialize() {
    TouchedBaseSprite::initialize();
    empty_ = AssetMng::getImg(ConfigConst::EQUIP_ADD, 0, 0, this,
                              NumUtil::toInt32(IconLevelShow::WIDTH * FACE_SCALE),
                              NumUtil::toInt32(IconLevelShow::HEIGHT * FACE_SCALE));
    face_ = IconLevelShow::getIconLevelShow(0, 0, this, IconLevelShow::PLAIN, false);
    face_->setScale(FACE_SCALE);
}

void EquipRender::draw() {
    MyBaseListRender::draw();
    auto item = itemOf(data());
    if (empty_) empty_->setVisible(!item);
    face_->setVisible(item != nullptr);
    if (item) face_->setData(item);
}

engine::DisplayObject* EquipRender::hitTest(engine::Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (auto* hit = TouchedBaseSprite::hitTest(local)) return hit;
    const engine::Rect area{0, 0, IconLevelShow::WIDTH * FACE_SCALE, IconLevelShow::HEIGHT * FACE_SCALE};
    return area.contains(local) ? this : nullptr;
}

void EquipRender::onRenderClick() {
    EquipUI::Myself()->openChooser();
}
