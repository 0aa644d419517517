#include "game/common/display/BaseChooseRender.h"

#include "game/common/components/IconLevelShow.h"
#include "game/common/display/BaseChooseUI.h"

void BaseChooseRender::initialize() {
    face_ = IconLevelShow::getIconLevelShow(0, 0, this, iconType_, autoScaled_);
}

void BaseChooseRender::draw() {
    MyBaseListRender::draw();
    auto item = itemOf(data());
    if (!item) return;
    face_->setData(item);
    const BaseChooseUI* owner = chooser();
    face_->setSelected(owner && owner->isChosen(*item));
}

engine::DisplayObject* BaseChooseRender::hitTest(engine::Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (auto* hit = MyBaseListRender::hitTest(local)) return hit;
    // An empty cell keeps no place to touch.
    if (!itemOf(data())) return nullptr;
    return getBounds(this).contains(local) ? this : nullptr;
}

void BaseChooseRender::onRenderClick() {
    if (auto* owner = chooser()) owner->toggle(itemOf(data()));
}
