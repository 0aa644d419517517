/*
 * Switches the sale's slot between its empty frame and the card face of the item in data().
 * Visibility is settled in draw(), so new data has to be followed by a draw, as
 * AuctionSellUI::drawSlot does.
 */
#include "game/modules/auction/AuctionSellRender.h"

#include "engine/display/Image.h"
#include "engine/display/Rect.h"
#include "game/common/components/CardShow.h"
#include "game/configs/AssetMng.h"
#include "game/modules/auction/AuctionSellUI.h"

void AuctionSellRender::initialize() {
    TouchedBaseSprite::initialize();
    frame_ = AssetMng::getImg("Main_37", 0, 0, this, FRAME_WIDTH, FRAME_HEIGHT);
    plus_ = AssetMng::getImg("Main_38", 205, 385, this, 42, 42);
}

bool AuctionSellRender::isEmpty() const {
    return !itemOf(data());
}

void AuctionSellRender::draw() {
    const bool empty = isEmpty();
    if (frame_) frame_->setVisible(empty);
    if (plus_) plus_->setVisible(empty);
    if (empty) {
        // Goes past TouchedBaseSprite::draw(), as there is no item to show; a card from an earlier
        // item is only hidden, and there may be none yet.
        MyBaseListRender::draw();
        if (card) card->setVisible(false);
        return;
    }
    TouchedBaseSprite::draw();
    card->setVisible(true);
}

engine::DisplayObject* AuctionSellRender::hitTest(engine::Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (auto* hit = TouchedBaseSprite::hitTest(local)) return hit;
    // The bounds are in local coordinates, so the panel's scale of 0.8 does not change them.
    return engine::Rect{0, 0, FRAME_WIDTH, FRAME_HEIGHT}.contains(local) ? this : nullptr;
}

void AuctionSellRender::onRenderClick() {
    if (AuctionSellUI::isInited()) AuctionSellUI::Myself()->chooseItem();
}
