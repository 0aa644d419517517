#pragma once

#include "game/modules/auction/AuctionBaseTip.h"

// The bidding tip of a prop: its kind (equipment or other) and its special description.
class AuctionPropTip : public SingleUI<AuctionPropTip, AuctionBaseTip> {
public:
protected:
    void initialize() override;
    void fill(BaseItem& item) override;

private:
    friend class BaseUI;
    AuctionPropTip() : SingleUI("PaiMH2a.ui") {}
};
