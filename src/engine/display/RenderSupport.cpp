#include "engine/display/RenderSupport.h"

#include <algorithm>
#include <cmath>

namespace engine {

SDL_Color makeColor(std::uint32_t rgb, double alpha) {
    const double a = std::clamp(alpha, 0.0, 1.0) * 255.0;
    return {static_cast<Uint8>((rgb >> 16) & 0xFF), static_cast<Uint8>((rgb >> 8) & 0xFF),
            static_cast<Uint8>(rgb & 0xFF), static_cast<Uint8>(std::lround(a))};
}

void makeQuad(SDL_Vertex out[4], const Matrix& m, const Rect& local, SDL_Color color, float u0, float v0,
              float u1, float v1) {
    const double xs[2] = {local.x, local.right()};
    const double ys[2] = {local.y, local.bottom()};
    const float us[2] = {u0, u1};
    const float vs[2] = {v0, v1};
    for (int i = 0; i < 4; ++i) {
        const Point p = m.transform({xs[i & 1], ys[i >> 1]});
        out[i].position = {static_cast<float>(p.x), static_cast<float>(p.y)};
        out[i].color = color;
        out[i].tex_coord = {us[i & 1], vs[i >> 1]};
    }
}

void RenderSupport::addTexturedQuad(const RenderState& state, const Rect& local, const Texture& texture,
                                    std::uint32_t rgb) {
    SDL_Vertex quad[4];
    makeQuad(quad, state.matrix, local, makeColor(rgb, state.alpha), static_cast<float>(texture.u0()),
             static_cast<float>(texture.v0()), static_cast<float>(texture.u1()),
             static_cast<float>(texture.v1()));
    addQuads(quad, &texture.root(), state.blendMode, state.filter);
}

void RenderSupport::addColorQuad(const RenderState& state, const Rect& local, std::uint32_t rgb,
                                 double alpha) {
    if (state.filter != ColorFilter::none) {
        // The texture filters applied to a plain colour.
        const double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
        if (state.filter == ColorFilter::brightness) {
            rgb = 0xFFFFFF;
        } else {
            const auto grey =
                static_cast<std::uint32_t>(std::clamp(std::lround(0.3 * r + 0.59 * g + 0.11 * b), 0L, 255L));
            rgb = grey << 16 | grey << 8 | grey;
        }
    }
    SDL_Vertex quad[4];
    makeQuad(quad, state.matrix, local, makeColor(rgb, alpha * state.alpha));
    addQuads(quad, nullptr, state.blendMode, ColorFilter::none);
}

} // namespace engine
