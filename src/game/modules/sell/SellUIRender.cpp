/*
 * Draws one sellable record and passes a tap on it to SellUI::toggle(); the selection is read from
 * PocketMng at draw time, so a change becomes visible only with the next redraw.
 */
#include "game/modules/sell/SellUIRender.h"

#include "game/common/components/IconLevelShow.h"
#include "game/modules/pocket/PocketMng.h"
#include "game/modules/sell/SellUI.h"

void SellUIRender::initialize() {
    face_ = IconLevelShow::getIconLevelShow(0, 0, this, IconLevelShow::PRICE, true);
}

void SellUIRender::draw() {
    MyBaseListRender::draw();
    auto item = itemOf(data());
    if (!item) return;
    face_->setData(item);
    face_->setSelected(PocketMng::isSelected(*item));
}

engine::DisplayObject* SellUIRender::hitTest(engine::Point local) {
    // A cell without a record is no touch target, so it cannot start a toggle.
    if (!visible() || !touchable() || !itemOf(data())) return nullptr;
    // The face's layers take no touches: the cell takes them wherever it shows the record.
    return getBounds(this).contains(local) ? this : nullptr;
}

void SellUIRender::onRenderClick() {
    if (auto item = itemOf(data())) SellUI::Myself()->toggle(item);
}
