/*
 * Shows one picture in a slot and cuts it by a texture region where it would leave the band of
 * height ph_. Each setImg call reads toY, so toY must be set before it. The image object is made
 * by the first call that has something to show; later calls reuse it or hide it.
 */
#include "game/common/components/MyScrollChooseListRender.h"

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/display/Texture.h"
#include "game/configs/AssetMng.h"
#include "game/utils/NumUtil.h"

#include <algorithm>

MyScrollChooseListRender::MyScrollChooseListRender(int rw, int rh, int iw, int ih, engine::Sprite* container,
                                                   int ph)
    : rw_(rw), rh_(rh), iw_(iw), ih_(ih), container_(container), ph_(ph) {}

void MyScrollChooseListRender::hide() {
    if (img_) img_->setVisible(false);
}

void MyScrollChooseListRender::setImg(const std::string& name) {
    if (name.empty() || toY <= -rh_ || toY >= ph_ || ih_ <= 0 || iw_ <= 0) {
        hide();
        return;
    }
    texture_ = AssetMng::getTexture(name);
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) {
        hide();
        return;
    }
    // With rh_ 100, ih_ 80 and toY -50, y is -40, so cutTop is 0.5: the lower half of the picture
    // is drawn at y 0.
    int y = toY + ((rh_ - ih_) >> 1);
    // The share of the image above or below the band is cut off.
    double cutTop = 0, cutBottom = 0;
    if (y < 0) {
        cutTop = std::clamp(-static_cast<double>(y) / ih_, 0.0, 1.0);
        y = 0;
    } else if (y + ih_ > ph_) {
        cutBottom = std::clamp(static_cast<double>(y + ih_ - ph_) / ih_, 0.0, 1.0);
    }
    std::shared_ptr<engine::Texture> shown = texture_;
    if (cutTop > 0 || cutBottom > 0) {
        const double keep = 1 - cutTop - cutBottom;
        const engine::Rect& whole = texture_->region();
        region_ = {0, static_cast<double>(NumUtil::toInt32(cutTop * whole.height)), whole.width,
                   static_cast<double>(NumUtil::toInt32(keep * whole.height))};
        std::optional<engine::Rect> frame;
        if (const auto& own = texture_->frame()) {
            frame_ = {own->x, own->y, own->width, keep * own->height};
            frame = frame_;
        }
        // The slot can still touch the band while its picture, inset by the margin, is already
        // outside. Nothing is left to draw then.
        if (region_.height <= 0) {
            hide();
            return;
        }
        shown = engine::Texture::fromTexture(texture_, region_, frame);
    }
    if (!img_) {
        img_ = engine::Image::create(shown);
        img_->setX((rw_ - iw_) >> 1);
        if (container_) container_->addChild(img_);
    } else {
        img_->setTexture(shown);
    }
    img_->setY(y);
    // The scale comes from the whole texture, so a cut picture keeps its proportions instead of
    // being stretched back to full height.
    img_->setScale(iw_ / texture_->width(), ih_ / texture_->height());
    img_->setVisible(true);
}
