#pragma once

#include "game/common/display/MyBaseListRender.h"

#include <memory>

namespace engine {
class Image;
}
class IconLevelShow;
class MyNumTF;

// A listing or bid in the auction house: the item's icon face and its buy-out price below. A tap
// opens the bidding tip; a long press the item's own tip.
class AuctionBuyRender : public MyBaseListRender {
public:
    static constexpr int WIDTH = 162;
    static constexpr int HEIGHT = 204;

    void draw() override;
    void onRenderClick() override;
    const std::shared_ptr<MyNumTF>& priceTF() const { return price_; }
    const std::shared_ptr<IconLevelShow>& face() const { return face_; }

protected:
    friend class BaseSprite;
    AuctionBuyRender() = default;
    void initialize() override;

private:
    std::shared_ptr<engine::Image> plate_;
    std::shared_ptr<IconLevelShow> face_;
    std::shared_ptr<MyNumTF> price_;
};
