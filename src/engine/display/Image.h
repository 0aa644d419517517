#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

// Draws one texture region at its full (frame) size; scale it for any other size.
class Image : public DisplayObject {
public:
    static std::shared_ptr<Image> create(std::shared_ptr<Texture> texture);

    const std::shared_ptr<Texture>& texture() const { return texture_; }
    // Shows another texture and takes its size.
    void setTexture(std::shared_ptr<Texture> texture);
    // Takes the size of the current texture again.
    void readjustSize();

protected:
    explicit Image(std::shared_ptr<Texture> texture);
    Rect localBounds() const override { return {0, 0, width_, height_}; }
    void draw(RenderSupport& support, const RenderState& state) override;

private:
    std::shared_ptr<Texture> texture_;
    // Where the texture's pixels land in the box (trimmed regions sit inside their frame).
    Rect drawRect_;
    double width_ = 0;
    double height_ = 0;
};

using ImagePtr = std::shared_ptr<Image>;

} // namespace engine
