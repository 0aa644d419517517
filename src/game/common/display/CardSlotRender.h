#pragma once

#include "game/common/display/TouchedBaseSprite.h"

#include <memory>

namespace engine {
class Image;
}

// A card slot of a feature screen: the record's card face, or an empty card frame with a plus while
// it holds none. Subclasses say what a tap does; a long press shows the record's tip.
class CardSlotRender : public TouchedBaseSprite {
public:
    static constexpr int FRAME_WIDTH = 271;
    static constexpr int FRAME_HEIGHT = 448;

    void draw() override;
    bool isEmpty() const;
    // The whole frame takes touches: the card face's own layers take none.
    engine::DisplayObject* hitTest(engine::Point local) override;

protected:
    CardSlotRender() = default;
    void initialize() override;

private:
    std::shared_ptr<engine::Image> frame_, plus_;
};
