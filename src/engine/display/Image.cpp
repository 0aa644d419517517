/*
 * Keeps a box of the texture's size and the rectangle inside it that the pixels fill, and draws
 * that rectangle as one quad. A null texture gives an empty box and draws nothing.
 */
#include "engine/display/Image.h"

#include "engine/display/Redraw.h"

namespace engine {

std::shared_ptr<Image> Image::create(std::shared_ptr<Texture> texture) {
    return std::shared_ptr<Image>(new Image(std::move(texture)));
}

Image::Image(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {
    readjustSize();
}

void Image::setTexture(std::shared_ptr<Texture> texture) {
    if (texture == texture_) return;
    texture_ = std::move(texture);
    readjustSize();
    // readjustSize asks for a redraw only when the size changes; a new texture of equal size needs
    // this one.
    requestRedraw();
}

void Image::readjustSize() {
    const double w = texture_ ? texture_->width() : 0;
    const double h = texture_ ? texture_->height() : 0;
    drawRect_ = {};
    if (w > 0 && h > 0) {
        const Rect& region = texture_->region();
        drawRect_ = {0, 0, region.width, region.height};
        // A frame at -5, -3 puts the pixels at 5, 3 in the box.
        if (const auto& frame = texture_->frame())
            drawRect_ = {-frame->x, -frame->y, region.width, region.height};
    }
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    requestRedraw();
}

void Image::draw(RenderSupport& support, const RenderState& state) {
    if (texture_ && !drawRect_.isEmpty()) support.addTexturedQuad(state, drawRect_, *texture_);
}

} // namespace engine
