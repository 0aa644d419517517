/*
 * Provides the parts that card and icon faces are built from: a layer that stacks children by
 * slot, helpers that make or refill a picture, and a stamp that reuses one pooled image. The
 * caller passes in the picture it holds, null at first, and stores the one returned. Only a newly
 * made picture is added to a parent, so refilling never changes the stacking.
 */
#include "game/common/components/FaceLayer.h"

#include "engine/display/Image.h"
#include "engine/display/QuadBatch.h"
#include "engine/display/Texture.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/PoolMng.h"

#include <cmath>

std::shared_ptr<FaceLayer> FaceLayer::create(int slots) {
    std::shared_ptr<FaceLayer> layer(new FaceLayer(slots));
    layer->setTouchable(false);
    return layer;
}

std::shared_ptr<engine::Image> FaceLayer::picture(int slot, const std::string& name, double x, double y,
                                                  double w, double h, std::shared_ptr<engine::Image> img) {
    // Has to be read before img is replaced by the result. A picture made earlier stays in the
    // slot it was first given.
    const bool made = !img;
    img = facePicture(name, x, y, w, h, std::move(img));
    if (made && img) put(slot, img);
    return img;
}

std::shared_ptr<engine::Image> FaceLayer::scaledPicture(int slot, const std::string& name, double x, double y,
                                                        double factor, std::shared_ptr<engine::Image> img) {
    auto texture = AssetMng::getTexture(name);
    const double w = texture ? texture->width() * factor : 0;
    const double h = texture ? texture->height() * factor : 0;
    img = picture(slot, name, x, y, w, h, std::move(img));
    // Exactly that factor, not the rounded box.
    if (texture && img) img->setScale(factor);
    return img;
}

void FaceLayer::put(int slot, const engine::DisplayObjectPtr& node) {
    // A slot out of range or a null node is ignored, and nothing is added.
    if (slot < 0 || slot >= static_cast<int>(slots_.size()) || !node) return;
    slots_[static_cast<std::size_t>(slot)] = node.get();
    // The child index is the number of lower slots whose node is still in the layer. With slots 1
    // and 4 filled, a node for slot 2 gets index 1 and lands between them.
    int index = 0;
    for (int s = 0; s < slot; ++s)
        if (slots_[static_cast<std::size_t>(s)] && getChildIndex(slots_[static_cast<std::size_t>(s)]) >= 0)
            ++index;
    addChildAt(node, index);
}

void hideElement(const engine::DisplayObjectPtr& node) {
    if (node) node->setVisible(false);
}

std::shared_ptr<engine::Texture> faceTexture(const std::string& name,
                                             const engine::DisplayObjectPtr& element) {
    auto texture = AssetMng::getTexture(name);
    if (!texture) {
        AssetMng::getImg(name, 0, 0, nullptr, 0, 0); // reports the missing texture
        hideElement(element);
    }
    return texture;
}

std::shared_ptr<engine::Image> facePicture(const std::string& name, double x, double y, double w, double h,
                                           std::shared_ptr<engine::Image> img) {
    // Without a texture the old picture comes back hidden, or null if none was made yet.
    if (!faceTexture(name, img)) return img;
    img =
        AssetMng::getImg(name, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), nullptr,
                         static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)), std::move(img));
    img->setVisible(true);
    return img;
}

std::shared_ptr<engine::Image> namedElement(std::shared_ptr<engine::Image> img, const char* name) {
    if (img) img->setName(name);
    return img;
}

std::shared_ptr<engine::Image> specialMark(engine::Sprite& face, bool special, double x, double y,
                                           std::shared_ptr<engine::Image> img) {
    constexpr double SIZE = 64;
    if (!special) {
        hideElement(img);
        return img;
    }
    const bool made = !img;
    img = namedElement(facePicture(ConfigConst::SPECIAL_COPY_FLAG, x, y, SIZE, SIZE, std::move(img)),
                       "specialMark");
    // Added to the face rather than to a cached layer, so showing or hiding it needs no cache()
    // call.
    if (made && img) face.addChild(img);
    return img;
}

// Holds one pool image for the stamp's lifetime; with copying deleted, no two stamps can recycle
// the same one.
FaceStamp::FaceStamp() : image_(std::get<std::shared_ptr<engine::Image>>(PoolMng::getObject(PoolMng::IMG))) {}

FaceStamp::~FaceStamp() {
    PoolMng::recycle(PoolMng::IMG, image_);
}

void FaceStamp::stamp(engine::QuadBatch& batch, const std::shared_ptr<engine::Texture>& texture, double x,
                      double y, double scaleX, double scaleY) {
    if (!texture || !image_) return;
    // Texture, scale and position are all set for each place, because the image still carries
    // those of the previous stamp.
    image_->setTexture(texture);
    image_->setScale(scaleX, scaleY);
    image_->setPosition(x, y);
    batch.addImage(*image_);
}
