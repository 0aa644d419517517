/*
 * Draws one texture as a batch quad and rebuilds that quad whenever the texture or the shown
 * fraction changes. Both setData calls look up a texture and pass it to show, which stores it and
 * calls redraw; setFraction ends in redraw too. The grey filter is separate and leaves the quad
 * alone.
 */
#include "game/common/components/MyImage.h"

#include "engine/core/MakeShared.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "game/common/components/FaceLayer.h"
#include "game/configs/AssetMng.h"
#include "game/manager/PoolMng.h"

#include <algorithm>
#include <cmath>

std::shared_ptr<MyImage> MyImage::getMyImage(double x, double y, engine::Sprite* parent,
                                             const std::string& textureName, int w, int h) {
    auto img = engine::makeShared<MyImage>([](void* at) { ::new (at) MyImage; });
    img->setPosition(x, y);
    if (parent) parent->addChild(img);
    if (w != -1) img->w = w;
    if (h != -1) img->h = h;
    // The size comes first because redraw reads w and h; changing them later has no effect until
    // the next redraw.
    if (!textureName.empty()) img->setData(textureName);
    return img;
}

void MyImage::setData(const std::string& textureName) {
    show(AssetMng::getTexture(textureName), textureName);
}

void MyImage::setData(const Picture& picture) {
    show(AssetMng::textureOf(picture), picture.txtName);
}

void MyImage::show(const std::shared_ptr<engine::Texture>& texture, const std::string& textureName) {
    if (!texture) {
        AssetMng::getImg(textureName, 0, 0, nullptr, 0, 0); // reports the missing texture
        return;
    }
    if (texture == texture_) return;
    texture_ = texture;
    redraw();
}

void MyImage::setFraction(double fraction) {
    // NaN passes through std::clamp unchanged and never equals scale_, so it is dropped here.
    if (std::isnan(fraction)) return;
    fraction = std::clamp(fraction, 0.0, 1.0);
    if (fraction == scale_) return;
    scale_ = fraction;
    redraw();
}

void MyImage::setEnable(bool on) {
    if (on == enable_) return;
    enable_ = on;
    if (on) {
        // The filter in use goes back to the pool before setFilter replaces it.
        PoolMng::recycle(PoolMng::DISABLE_FILTER, filter());
        setFilter(engine::ColorFilter::none);
    } else {
        const auto grey = PoolMng::getObject(PoolMng::DISABLE_FILTER);
        setFilter(std::get<engine::ColorFilter>(grey));
    }
}

void MyImage::redraw() {
    clear();
    if (!texture_ || scale_ <= 0) return;
    const double frameW = texture_->width(), frameH = texture_->height();
    // Both sizes are divisors in the final scale.
    if (frameW <= 0 || frameH <= 0) return;
    // The left part in the texture's frame space; a trimmed region starts inside its frame.
    const double shownW = std::min(std::max(1.0, scale_ * frameW), frameW);
    const engine::Rect& region = texture_->region();
    const auto frame = texture_->frame();
    // With a frame x of -10, a frame width of 100 and a region width of 80, a fraction of 0.5
    // shows 50 px of the frame, of which 40 are region. At 0.05 the cut ends inside the empty
    // margin and nothing is drawn.
    const double frameX = frame ? -frame->x : 0;
    const double regionW = std::clamp(shownW - frameX, 0.0, region.width);
    if (regionW <= 0) return;
    // A cut that would be the whole texture draws the texture itself and makes no region.
    std::shared_ptr<engine::Texture> cut = texture_;
    if (regionW != region.width || (frame && shownW != frame->width)) {
        std::optional<engine::Rect> cutFrame;
        if (frame) cutFrame = engine::Rect{frame->x, frame->y, shownW, frame->height};
        cut = engine::Texture::fromTexture(texture_, {0, 0, regionW, region.height}, cutFrame);
    }
    // The scale uses the full frame width, not the cut one: a 100 px frame with w = 200 is
    // doubled, so half of it covers 100 px.
    FaceStamp().stamp(*this, cut, 0, 0, (w > 0 ? w : frameW) / frameW, (h > 0 ? h : frameH) / frameH);
}
