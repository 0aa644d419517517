#include "game/modules/auction/AuctionSellRender.h"

#include "game/modules/auction/AuctionSellUI.h"

void AuctionSellRender::onRenderClick() {
    if (AuctionSellUI::isInited()) AuctionSellUI::Myself()->chooseItem();
}
