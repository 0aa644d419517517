/*
 * Stores quads and clips as an ordered list of runs over one vertex array and replays them under a
 * new state. Recording anything drops lastState_, which marks the vertices in transformed_ as out
 * of date. replay rebuilds them when needed, then walks the runs in recorded order, because a clip
 * applies to the quads between its push and its pop.
 */
#include "engine/display/RenderSnapshot.h"

#include <algorithm>
#include <cmath>

namespace engine {

void RenderSnapshot::addQuads(std::span<const SDL_Vertex> vertices, TextureRoot* texture, BlendMode blendMode,
                              ColorFilter filter) {
    if (vertices.empty()) return;
    // Quads join the last run only if it is not a clip and has the same texture, blend mode and
    // filter.
    if (runs_.empty() || runs_.back().clipDepthChange != 0 || runs_.back().texture.get() != texture ||
        runs_.back().blendMode != blendMode || runs_.back().filter != filter) {
        Run run;
        // The run shares ownership of the root, so the raw pointer passed on in replay stays valid
        // until clear.
        if (texture) run.texture = texture->shared_from_this();
        run.blendMode = blendMode;
        run.filter = filter;
        run.begin = vertices_.size();
        runs_.push_back(std::move(run));
    }
    // The last run's vertices are the last ones recorded.
    vertices_.append(vertices);
    runs_.back().count += vertices.size();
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
    // The first box is taken as it is; uniting it with a zero rectangle would stretch the bounds
    // to the origin.
    bounds_ = bounds_ ? bounds_->united(box) : box;
    lastState_.reset();
}

void RenderSnapshot::pushClip(const Rect& rect) {
    Run run;
    run.clipDepthChange = 1;
    run.clip = rect;
    // A clip run has no vertices of its own and only marks a place in the order.
    run.begin = vertices_.size();
    runs_.push_back(std::move(run));
    lastState_.reset();
}

void RenderSnapshot::popClip() {
    Run run;
    run.clipDepthChange = -1;
    run.begin = vertices_.size();
    runs_.push_back(std::move(run));
    lastState_.reset();
}

void RenderSnapshot::clear() {
    runs_.clear();
    vertices_.clear();
    bounds_.reset();
    lastState_.reset();
}

std::size_t RenderSnapshot::numQuads() const {
    return vertices_.size() / 4;
}

void RenderSnapshot::replay(RenderSupport& support, const RenderState& state) {
    // A recording copies the vertices at once: they are made in one scratch buffer and the copy kept
    // for the next frame stays as it was.
    const bool recording = support.isRecording();
    // Blend mode and filter are not compared: they are passed with each run below and do not alter
    // the vertices.
    const bool reuse =
        !recording && lastState_ && lastState_->matrix == state.matrix && lastState_->alpha == state.alpha;
    static std::vector<SDL_Vertex> scratch;
    std::vector<SDL_Vertex>& out = recording ? scratch : transformed_;
    if (!reuse) {
        const Matrix& m = state.matrix;
        const auto alpha = static_cast<float>(state.alpha);
        out.resize(vertices_.size());
        for (std::size_t i = 0; i < vertices_.size(); ++i) {
            const SDL_Vertex& v = vertices_[i];
            SDL_Vertex& o = out[i];
            o.position = {static_cast<float>(m.a * v.position.x + m.c * v.position.y + m.tx),
                          static_cast<float>(m.b * v.position.x + m.d * v.position.y + m.ty)};
            o.color = v.color;
            // A recorded alpha of 200 replayed at 0.5 becomes 100.
            if (alpha < 1) o.color.a = static_cast<Uint8>(std::lround(v.color.a * alpha));
            o.tex_coord = v.tex_coord;
        }
    }
    for (const Run& run : runs_) {
        if (run.clipDepthChange > 0) {
            // Clips are upright rectangles, so under a rotation this is the box around the turned
            // clip.
            support.pushClip(state.matrix.transformRect(run.clip));
            continue;
        }
        if (run.clipDepthChange < 0) {
            support.popClip();
            continue;
        }
        support.addQuads(std::span<const SDL_Vertex>(out).subspan(run.begin, run.count), run.texture.get(),
                         run.blendMode != BlendMode::normal ? run.blendMode : state.blendMode,
                         run.filter != ColorFilter::none ? run.filter : state.filter);
    }
    // A recording wrote to scratch, so lastState_ must go on describing what transformed_ holds.
    if (!recording) lastState_ = state;
}

} // namespace engine
