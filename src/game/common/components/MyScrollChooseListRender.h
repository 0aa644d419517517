#pragma once

#include "engine/display/Rect.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Sprite;
class Texture;
} // namespace engine

// One slot of a wheel chooser: an image centred in a slot of rw x rh, cut by texture regions where
// it passes the top or bottom of the visible band, so the wheel needs no clip.
class MyScrollChooseListRender {
public:
    MyScrollChooseListRender(int rw, int rh, int iw, int ih, engine::Sprite* container, int ph);

    // Rest y of the slot and its current y, in the wheel.
    int oY = 0;
    int toY = 0;

    // Shows that texture at `toY`; an empty name, or a slot outside the band, hides the image.
    void setImg(const std::string& name);
    const std::shared_ptr<engine::Image>& image() const { return img_; }

private:
    void hide();

    int rw_, rh_, iw_, ih_;
    engine::Sprite* container_;
    int ph_;
    std::shared_ptr<engine::Texture> texture_;
    std::shared_ptr<engine::Image> img_;
    engine::Rect region_;
    engine::Rect frame_;
};
