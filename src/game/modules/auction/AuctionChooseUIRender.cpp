/*
 * Sets up the shared record with the exp icon style and gives it the single AuctionChooseUI as its
 * chooser.
 */
#include "game/modules/auction/AuctionChooseUIRender.h"

#include "game/common/components/IconLevelShow.h"
#include "game/modules/auction/AuctionChooseUI.h"

AuctionChooseUIRender::AuctionChooseUIRender() : BaseChooseRender(IconLevelShow::EXP, true) {}

BaseChooseUI* AuctionChooseUIRender::chooser() const {
    return AuctionChooseUI::Myself().get();
}
