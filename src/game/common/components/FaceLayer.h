#pragma once

#include "engine/display/Sprite.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Image;
class QuadBatch;
class Texture;
} // namespace engine

// The static layer of a card or icon face: its elements keep a fixed stacking order, whichever
// record first needed them, and the whole layer is drawn from one cache.
class FaceLayer : public engine::Sprite {
public:
    static std::shared_ptr<FaceLayer> create(int slots);

    // Shows the texture `name` stretched to w x h at (x, y) in `slot`; the texture it already shows
    // keeps its place and size. A missing texture is reported and hides the picture, so no earlier
    // record's art stays. Returns the picture, null while none was ever shown.
    std::shared_ptr<engine::Image> picture(int slot, const std::string& name, double x, double y, double w,
                                           double h, std::shared_ptr<engine::Image> img);
    // The same at `factor` times the texture's own size.
    std::shared_ptr<engine::Image> scaledPicture(int slot, const std::string& name, double x, double y,
                                                 double factor, std::shared_ptr<engine::Image> img);
    // Adds `node` below every element of a higher slot.
    void put(int slot, const engine::DisplayObjectPtr& node);
    // Draws the layer into its cache again.
    void cache() { flatten(); }

private:
    explicit FaceLayer(int slots) : slots_(static_cast<std::size_t>(slots), nullptr) {}

    std::vector<const engine::DisplayObject*> slots_;
};

// Hides a face element that exists.
void hideElement(const engine::DisplayObjectPtr& node);
// The texture of a face element; a missing one is reported, hides `element` and gives null.
std::shared_ptr<engine::Texture> faceTexture(const std::string& name,
                                             const engine::DisplayObjectPtr& element);
// `img` (made when null, not added anywhere) showing `name` stretched to w x h at (x, y) and
// visible; the texture it already shows keeps its place and size. A missing texture hides it.
std::shared_ptr<engine::Image> facePicture(const std::string& name, double x, double y, double w, double h,
                                           std::shared_ptr<engine::Image> img);

// `img` named `name` (null stays null).
std::shared_ptr<engine::Image> namedElement(std::shared_ptr<engine::Image> img, const char* name);
// The 64 x 64 special mark of monsters and heroes, on top of `face` at (x, y) when `special`,
// hidden otherwise.
std::shared_ptr<engine::Image> specialMark(engine::Sprite& face, bool special, double x, double y,
                                           std::shared_ptr<engine::Image> img);

// Stamps one pooled image into a batch, place by place; the image goes back to the pool after.
class FaceStamp {
public:
    FaceStamp();
    ~FaceStamp();
    FaceStamp(const FaceStamp&) = delete;
    FaceStamp& operator=(const FaceStamp&) = delete;

    void stamp(engine::QuadBatch& batch, const std::shared_ptr<engine::Texture>& texture, double x, double y,
               double scaleX, double scaleY);

private:
    std::shared_ptr<engine::Image> image_;
};
