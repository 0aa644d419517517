#include "engine/display/RenderSnapshot.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RenderSnapshot::addQuads(std::span<const SDL_Vertex> vertices, TextureRoot* texture, BlendMode blendMode,
                              ColorFilter filter) {
    if (vertices.empty()) return;
    if (runs_.empty() || runs_.back().clipDepthChange != 0 || runs_.back().texture.get() != texture ||
        runs_.back().blendMode != blendMode || runs_.back().filter != filter) {
        Run& run = runs_.emplace_back();
        if (texture) run.texture = texture->shared_from_this();
        run.blendMode = blendMode;
        run.filter = filter;
        run.clipDepthChange = 0;
        // Batches mostly hold a picture and its label: room for two quads at once.
        run.vertices.reserve(std::max<std::size_t>(vertices.size(), 8));
    }
    auto& out = runs_.back().vertices;
    out.insert(out.end(), vertices.begin(), vertices.end());
    // In float, as stored: the extremes are the same values either way.
    float left = vertices[0].position.x, right = left;
    float top = vertices[0].position.y, bottom = top;
    for (const SDL_Vertex& v : vertices.subspan(1)) {
        left = std::min(left, v.position.x);
        right = std::max(right, v.position.x);
        top = std::min(top, v.position.y);
        bottom = std::max(bottom, v.position.y);
    }
    const Rect box{left, top, static_cast<double>(right) - left, static_cast<double>(bottom) - top};
    bounds_ = bounds_ ? bounds_->united(box) : box;
    lastState_.reset();
}

void RenderSnapshot::pushClip(const Rect& rect) {
    runs_.push_back({nullptr, BlendMode::normal, ColorFilter::none, 1, rect, {}, {}});
    lastState_.reset();
}

void RenderSnapshot::popClip() {
    runs_.push_back({nullptr, BlendMode::normal, ColorFilter::none, -1, {}, {}, {}});
    lastState_.reset();
}

void RenderSnapshot::clear() {
    runs_.clear();
    bounds_.reset();
    lastState_.reset();
}

std::size_t RenderSnapshot::numQuads() const {
    std::size_t n = 0;
    for (const Run& run : runs_)
        n += run.vertices.size() / 4;
    return n;
}

void RenderSnapshot::replay(RenderSupport& support, const RenderState& state) {
    // A recording copies the vertices at once: they are made in one scratch buffer and the copy kept
    // for the next frame stays as it was.
    const bool recording = support.isRecording();
    const bool reuse =
        !recording && lastState_ && lastState_->matrix == state.matrix && lastState_->alpha == state.alpha;
    static std::vector<SDL_Vertex> scratch;
    const Matrix& m = state.matrix;
    const auto alpha = static_cast<float>(state.alpha);
    for (Run& run : runs_) {
        if (run.clipDepthChange > 0) {
            support.pushClip(m.transformRect(run.clip));
            continue;
        }
        if (run.clipDepthChange < 0) {
            support.popClip();
            continue;
        }
        std::vector<SDL_Vertex>& out = recording ? scratch : run.transformed;
        if (!reuse) {
            out.resize(run.vertices.size());
            for (std::size_t i = 0; i < run.vertices.size(); ++i) {
                const SDL_Vertex& v = run.vertices[i];
                SDL_Vertex& o = out[i];
                o.position = {static_cast<float>(m.a * v.position.x + m.c * v.position.y + m.tx),
                              static_cast<float>(m.b * v.position.x + m.d * v.position.y + m.ty)};
                o.color = v.color;
                if (alpha < 1) o.color.a = static_cast<Uint8>(std::lround(v.color.a * alpha));
                o.tex_coord = v.tex_coord;
            }
        }
        support.addQuads(out, run.texture.get(),
                         run.blendMode != BlendMode::normal ? run.blendMode : state.blendMode,
                         run.filter != ColorFilter::none ? run.filter : state.filter);
    }
    if (!recording) lastState_ = state;
}

} // namespace engine
