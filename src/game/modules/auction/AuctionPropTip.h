#pragma once

#include "game/modules/auction/AuctionBaseTip.h"

// The bidding tip of a prop: its kind (equipment or other) and its special description.
class AuctionPropTip : public AuctionBaseTip {
public:
    static const std::shared_ptr<AuctionPropTip>& Myself() { return single<AuctionPropTip>(); }
    static bool isPopUp() {
        return instance<AuctionPropTip>() && instance<AuctionPropTip>()->BaseUI::isPopUp();
    }

protected:
    void initialize() override;
    void fill(BaseItem& item) override;

private:
    friend class BaseUI;
    AuctionPropTip() : AuctionBaseTip("PaiMH2a.ui") {}
};
