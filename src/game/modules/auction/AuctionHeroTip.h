#pragma once

#include "game/modules/auction/AuctionBaseTip.h"
#include "game/modules/auction/AuctionPropTip.h"

class MyList;

// The bidding tip of a hero card: stars, its kind by major attribute, the skill, and the props it
// carries with the locks of the holes it lacks.
class AuctionHeroTip : public SingleUI<AuctionHeroTip, AuctionBaseTip> {
public:
    static constexpr int HOLES = 5;

    const std::shared_ptr<MyNumTF>& starTF() const { return star_; }
    const std::shared_ptr<MyList>& carried() const { return carried_; }
    const std::array<std::shared_ptr<engine::DisplayObject>, HOLES>& locks() const { return locks_; }

protected:
    void initialize() override;
    void fill(BaseItem& item) override;

private:
    friend class BaseUI;
    AuctionHeroTip() : SingleUI("PaiMH2.ui") {}

    std::shared_ptr<MyNumTF> star_;
    std::shared_ptr<MyList> carried_;
    std::array<std::shared_ptr<engine::DisplayObject>, HOLES> locks_;
};
