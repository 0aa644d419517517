#pragma once

#include "game/common/display/TouchedBaseSprite.h"

#include <memory>

namespace engine {
class Image;
}

// The card slot of the sale panel: an empty frame with a plus, or the chosen item's card face. A
// tap opens the chooser; a long press the item's tip.
class AuctionSellRender : public TouchedBaseSprite {
public:
    static constexpr int FRAME_WIDTH = 271;
    static constexpr int FRAME_HEIGHT = 448;

    void draw() override;
    void onRenderClick() override;
    // The card face takes no touches: the slot takes them over the whole card, held or empty.
    engine::DisplayObject* hitTest(engine::Point local) override;
    bool isEmpty() const;

protected:
    friend class BaseSprite;
    AuctionSellRender() = default;
    void initialize() override;

private:
    std::shared_ptr<engine::Image> frame_, plus_;
};
