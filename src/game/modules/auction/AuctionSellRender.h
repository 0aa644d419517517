#pragma once

#include "game/common/display/CardSlotRender.h"

// The card slot of the sale panel: an empty frame with a plus, or the chosen item's card face. A
// tap opens the chooser; a long press the item's tip.
class AuctionSellRender : public CardSlotRender {
public:
    void onRenderClick() override;

protected:
    friend class BaseSprite;
    AuctionSellRender() = default;
};
