#include "engine/render/Batcher.h"

#include "engine/display/Redraw.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int toPixel(double v) {
    return static_cast<int>(std::clamp(v, -1e9, 1e9));
}

SDL_Rect pixelRect(const Rect& r) {
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height) ||
        r.isEmpty())
        return {0, 0, 0, 0};
    // Every pixel the rectangle touches.
    const int left = toPixel(std::floor(r.x)), top = toPixel(std::floor(r.y));
    return {left, top, toPixel(std::ceil(r.right())) - left, toPixel(std::ceil(r.bottom())) - top};
}

bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

} // namespace

Batcher::Batcher(SDL_Renderer* renderer) : renderer_(renderer) {}

void Batcher::render(DisplayObject& root) {
    drawCalls_ = 0;
    const bool reuse =
        frameReuse_ && frameValid_ && frameRoot_ == &root && frameRevision_ == redrawRevision();
    if (!reuse) {
        vertices_.clear();
        runs_.clear();
        clipStack_.clear();
        ++clipId_;
        root.render(*this, RenderState{});
        frameRevision_ = redrawRevision();
        frameRoot_ = &root;
        frameValid_ = true;
    }
    appliedClip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    for (const Run& run : runs_)
        submit(run);
    applyClip(std::nullopt);
}

void Batcher::addQuads(std::span<const SDL_Vertex> vertices, TextureRoot* texture, BlendMode blendMode,
                       ColorFilter filter) {
    if (vertices.empty()) return;
    const std::optional<SDL_Rect>& clip = clipStack_.empty() ? noClip_ : clipStack_.back();
    if (clip && (clip->w <= 0 || clip->h <= 0)) return;
    if (!texture) filter = ColorFilter::none;
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().blendMode != blendMode ||
        runs_.back().filter != filter ||
        (runs_.back().clipId != clipId_ && !sameClip(runs_.back().clip, clip))) {
        runs_.push_back({texture, blendMode, filter, clip, clipId_, vertices_.size(), 0});
    }
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    runs_.back().vertexCount += vertices.size();
}

void Batcher::pushClip(const Rect& rect) {
    SDL_Rect r = pixelRect(rect);
    if (!clipStack_.empty() && clipStack_.back()) {
        SDL_Rect inner;
        r = SDL_IntersectRect(&r, &*clipStack_.back(), &inner) ? inner : SDL_Rect{0, 0, 0, 0};
    }
    clipStack_.push_back(r);
    ++clipId_;
}

void Batcher::popClip() {
    if (!clipStack_.empty()) clipStack_.pop_back();
    ++clipId_;
}

void Batcher::submit(const Run& run) {
    SDL_Texture* texture = run.texture ? run.texture->sdlTexture(run.filter) : nullptr;
    // A texture that failed to upload draws nothing rather than solid quads.
    if (run.texture && !texture) return;
    applyClip(run.clip);
    const SDL_BlendMode mode = run.blendMode == BlendMode::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    const std::size_t quads = run.vertexCount / 4;
    for (std::size_t q = indices_.size() / 6; q < quads; ++q) {
        const int v = static_cast<int>(q * 4);
        indices_.insert(indices_.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
    const int vertexCount = static_cast<int>(run.vertexCount);
    const int indexCount = static_cast<int>(quads * 6);
    SDL_RenderGeometry(renderer_, texture, vertices_.data() + run.firstVertex, vertexCount, indices_.data(),
                       indexCount);
    ++drawCalls_;
    if (recorder_)
        recorder_->record({run.texture, run.blendMode, run.filter, vertexCount, indexCount, run.clip});
}

void Batcher::applyClip(const std::optional<SDL_Rect>& clip) {
    if (sameClip(clip, appliedClip_)) return;
    appliedClip_ = clip;
    SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
}

} // namespace engine
