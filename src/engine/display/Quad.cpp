/*
 * Draws a rectangle of fixed size from the node's origin in one colour, and asks for a redraw only
 * when that colour changes.
 */
#include "engine/display/Quad.h"

#include "engine/core/MakeShared.h"
#include "engine/display/Redraw.h"

namespace engine {

std::shared_ptr<Quad> Quad::create(double width, double height, std::uint32_t rgb) {
    return makeShared<Quad>([&](void* at) { ::new (at) Quad(width, height, rgb); });
}

Quad::Quad(double width, double height, std::uint32_t rgb)
    : width_(width), height_(height), color_(rgb & 0xFFFFFF) {}

void Quad::setColor(std::uint32_t rgb) {
    // Masked before the comparison, so 0xFF102030 equals a stored 0x102030 and asks for no redraw.
    rgb &= 0xFFFFFF;
    if (rgb == color_) return;
    color_ = rgb;
    requestRedraw();
}

void Quad::draw(RenderSupport& support, const RenderState& state) {
    support.addColorQuad(state, {0, 0, width_, height_}, color_);
}

} // namespace engine
