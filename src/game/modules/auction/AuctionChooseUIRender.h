#pragma once

#include "game/common/display/BaseChooseRender.h"

// A record of the sale's chooser: its icon face in the chooser's exp style, framed while chosen.
class AuctionChooseUIRender : public BaseChooseRender {
protected:
    AuctionChooseUIRender();
    BaseChooseUI* chooser() const override;

private:
    friend class BaseSprite;
};
