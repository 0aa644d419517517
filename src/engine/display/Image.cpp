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
    requestRedraw();
}

void Image::readjustSize() {
    const double w = texture_ ? texture_->width() : 0;
    const double h = texture_ ? texture_->height() : 0;
    if (w == width_ && h == height_) return;
    width_ = w;
    height_ = h;
    requestRedraw();
}

void Image::draw(RenderSupport& support, const RenderState& state) {
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return;
    const Rect& region = texture_->region();
    const double sx = width_ / texture_->width(), sy = height_ / texture_->height();
    Rect local{0, 0, region.width * sx, region.height * sy};
    if (const auto& frame = texture_->frame()) {
        local.x = -frame->x * sx;
        local.y = -frame->y * sy;
    }
    support.addTexturedQuad(state, local, *texture_);
}

} // namespace engine
