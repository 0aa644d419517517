#pragma once

#include "engine/display/QuadBatch.h"

#include <memory>
#include <string>

namespace engine {
class Sprite;
class Texture;
} // namespace engine
class Picture;

// One texture as a batch that can be greyed out and cut from the right to show a fraction of it
// (progress bars).
class MyImage : public engine::QuadBatch {
public:
    // w or h of -1 keeps the default 0: the texture's own size along that axis.
    static std::shared_ptr<MyImage> getMyImage(double x = 0, double y = 0, engine::Sprite* parent = nullptr,
                                               const std::string& textureName = "", int w = -1, int h = -1);

    // The size the whole texture is drawn at; 0 keeps the texture's own.
    int w = 0;
    int h = 0;

    // Shows that texture; an unknown name is reported by the asset manager and changes nothing.
    void setData(const std::string& textureName);
    // The texture a picture record names (its lookup kept in the record).
    void setData(const Picture& picture);
    // The shown fraction of the width, clamped to 0..1; 0 shows nothing. (Not setScale: that is
    // the node's own scale.)
    void setFraction(double fraction);
    double fraction() const { return scale_; }
    bool enable() const { return enable_; }
    // False greys the image with a pooled filter; true gives the filter back.
    void setEnable(bool on);

protected:
    MyImage() = default;

private:
    void show(const std::shared_ptr<engine::Texture>& texture, const std::string& textureName);
    void redraw();

    std::shared_ptr<engine::Texture> texture_;
    bool enable_ = true;
    double scale_ = 1;
};
