/*
 * Turns a rectangle in a node's space into four transformed, coloured vertices and hands them to
 * addQuads. Textured and plain quads share makeColor and makeQuad, but a textured quad passes its
 * filter on, while a plain one has it worked into the colour first.
 */
#include "engine/display/RenderSupport.h"

#include <algorithm>
#include <cmath>

namespace engine {

SDL_Color makeColor(std::uint32_t rgb, double alpha) {
    const double a = alpha > 0 ? (alpha < 1 ? alpha : 1) : 0; // NaN gives 0
    // Adding 0.5 rounds to the nearest step: an alpha of 0.5 gives 128, and 1 gives 255.
    return {static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF),
            static_cast<Uint8>(rgb & 0xFF), static_cast<Uint8>(a * 255.0 + 0.5)};
}

void makeQuad(SDL_Vertex out[4], const Matrix& m, const Rect& local, SDL_Color color, float u0, float v0,
              float u1, float v1) {
    // Corners x0 y0, x1 y0, x0 y1, x1 y1: each edge's share is computed once.
    const double x0 = local.x, x1 = local.right(), y0 = local.y, y1 = local.bottom();
    const double ax0 = m.a * x0, ax1 = m.a * x1, bx0 = m.b * x0, bx1 = m.b * x1;
    // The translation is folded into the y shares, so each corner below is a single sum.
    const double cy0 = m.c * y0 + m.tx, cy1 = m.c * y1 + m.tx, dy0 = m.d * y0 + m.ty, dy1 = m.d * y1 + m.ty;
    out[0] = {{static_cast<float>(ax0 + cy0), static_cast<float>(bx0 + dy0)}, color, {u0, v0}};
    out[1] = {{static_cast<float>(ax1 + cy0), static_cast<float>(bx1 + dy0)}, color, {u1, v0}};
    out[2] = {{static_cast<float>(ax0 + cy1), static_cast<float>(bx0 + dy1)}, color, {u0, v1}};
    out[3] = {{static_cast<float>(ax1 + cy1), static_cast<float>(bx1 + dy1)}, color, {u1, v1}};
}

void RenderSupport::addTexturedQuad(const RenderState& state, const Rect& local, const Texture& texture,
                                    std::uint32_t rgb) {
    SDL_Vertex quad[4];
    const Texture::Coords& uv = texture.coords();
    makeQuad(quad, state.matrix, local, makeColor(rgb, state.alpha), uv.u0, uv.v0, uv.u1, uv.v1);
    addQuads(quad, &texture.root(), state.blendMode, state.filter);
}

void RenderSupport::addColorQuad(const RenderState& state, const Rect& local, std::uint32_t rgb,
                                 double alpha) {
    if (state.filter != ColorFilter::none) {
        // The texture filters applied to a plain colour.
        const double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        if (state.filter == ColorFilter::brightness) {
            // Brightness turns any plain colour white; its alpha is kept.
            rgb = 0xFFFFFF;
        } else {
            // Pure green, 0x00FF00, weighs 0.59 * 255 = 150.45, rounds to 150 and becomes
            // 0x969696.
            const auto grey =
                static_cast<std::uint32_t>(std::clamp(std::lround(0.3 * r + 0.59 * g + 0.11 * b), 0L, 255L));
            rgb = grey << 16 | grey << 8 | grey;
        }
    }
    SDL_Vertex quad[4];
    makeQuad(quad, state.matrix, local, makeColor(rgb, alpha * state.alpha));
    // The filter is already in the colour, so passing it on would apply it twice.
    addQuads(quad, nullptr, state.blendMode, ColorFilter::none);
}

} // namespace engine
