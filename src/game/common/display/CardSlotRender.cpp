/*
 * Switches a list cell between two looks, a placeholder of two images and a card, according to
 * whether its data yields an item.
 */
#include "game/common/display/CardSlotRender.h"

#include "engine/display/Image.h"
#include "engine/display/Rect.h"
#include "game/common/components/CardShow.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"

void CardSlotRender::initialize() {
    TouchedBaseSprite::initialize();
    frame_ = AssetMng::getImg(ConfigConst::MAIN_EMPTY, 0, 0, this, FRAME_WIDTH, FRAME_HEIGHT);
    plus_ = AssetMng::getImg(ConfigConst::MAIN_ADD, 205, 385, this, 42, 42);
}

bool CardSlotRender::isEmpty() const {
    return !itemOf(data());
}

void CardSlotRender::draw() {
    const bool empty = isEmpty();
    if (frame_) frame_->setVisible(empty);
    if (plus_) plus_->setVisible(empty);
    if (empty) {
        // An empty slot skips the TouchedBaseSprite drawing and hides a card left from earlier
        // data, as the cell may be filled and emptied in turn.
        MyBaseListRender::draw();
        if (card) card->setVisible(false);
        return;
    }
    TouchedBaseSprite::draw();
    card->setVisible(true);
}

engine::DisplayObject* CardSlotRender::hitTest(engine::Point local) {
    if (!visible() || !touchable()) return nullptr;
    // Children get the touch first; elsewhere in the frame area the slot itself answers, even
    // where nothing is drawn.
    if (auto* hit = TouchedBaseSprite::hitTest(local)) return hit;
    return engine::Rect{0, 0, FRAME_WIDTH, FRAME_HEIGHT}.contains(local) ? this : nullptr;
}
