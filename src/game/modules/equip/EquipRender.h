#pragma once

#include "game/common/display/TouchedBaseSprite.h"

#include <memory>

namespace engine {
class Image;
}
class IconLevelShow;

// A slot of the lord's equipment screen: the pending piece's icon face at 0.9, or the empty frame.
// A tap opens the chooser; a long press the piece's tip.
class EquipRender : public TouchedBaseSprite {
public:
    static constexpr double FACE_SCALE = 0.9;

    void draw() override;
    void onRenderClick() override;
    // The whole slot takes touches: the icon face's own layers take none.
    engine::DisplayObject* hitTest(engine::Point local) override;
    bool isEmpty() const { return !itemOf(data()); }
    const std::shared_ptr<IconLevelShow>& face() const { return face_; }

protected:
    friend class BaseSprite;
    EquipRender() = default;
    void initialize() override;

private:
    std::shared_ptr<engine::Image> empty_;
    std::shared_ptr<IconLevelShow> face_;
};
