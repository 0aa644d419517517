#pragma once

#include "engine/display/DisplayObject.h"

#include <cstdint>

namespace engine {

// A solid rectangle of one colour; its alpha is the node's alpha.
class Quad : public DisplayObject {
public:
    static std::shared_ptr<Quad> create(double width, double height, std::uint32_t rgb = 0xFFFFFF);

    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb);

protected:
    Quad(double width, double height, std::uint32_t rgb);
    Rect localBounds() const override { return {0, 0, width_, height_}; }
    void draw(RenderSupport& support, const RenderState& state) override;

private:
    double width_;
    double height_;
    std::uint32_t color_;
};

using QuadPtr = std::shared_ptr<Quad>;

} // namespace engine
