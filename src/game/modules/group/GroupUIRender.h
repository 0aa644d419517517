#pragma once

#include "game/common/display/TouchedBaseSprite.h"

#include <memory>

namespace engine {
class Image;
}
class RenderHero;

// A card of the team screen: the hero's big card face, or the empty frame with its mark (a plus
// for an open place, the VIP mark for the locked one). A tap opens the line-up picker or, on the
// locked card, asks to become VIP; holding a hero shows its tips.
class GroupUIRender : public TouchedBaseSprite {
public:
    static constexpr int WIDTH = 272;
    static constexpr int HEIGHT = 449;

    void draw() override;
    void onRenderClick() override;
    // The whole card takes touches: a hero's face draws on a layer that takes none.
    engine::DisplayObject* hitTest(engine::Point local) override;

    std::shared_ptr<RenderHero> renderHero() const;
    const std::shared_ptr<engine::Image>& emptyFrame() const { return emptyFrame_; }
    const std::shared_ptr<engine::Image>& mark() const { return mark_; }

protected:
    GroupUIRender() = default;

private:
    friend class BaseSprite;
    std::shared_ptr<engine::Image> emptyFrame_;
    std::shared_ptr<engine::Image> mark_;
};
