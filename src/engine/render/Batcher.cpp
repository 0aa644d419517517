#include "engine/render/Batcher.h"

#include "engine/display/Redraw.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

// All four sides: clips that differ in one only (nested clips of another height) cut differently.
bool sameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || SDL_RectEquals(&*a, &*b);
}

bool sameColor(SDL_Color a, SDL_Color b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

constexpr SDL_Color opaqueWhite{255, 255, 255, 255};

// A quad SDL's software renderer can draw as a blit.
struct Blit {
    SDL_Rect source;
    SDL_FRect target; // whole pixels
    SDL_Color color;
};

// Keeps the pixel edges SDL converts to int well inside its range.
constexpr float blitBound = 1 << 20;

// An unrotated, unmirrored rectangle on screen and in its texture, in one colour. The comparisons are
// false for NaN.
std::optional<Blit> asBlit(const SDL_Vertex* q, int textureWidth, int textureHeight) {
    const SDL_Vertex &tl = q[0], &tr = q[1], &bl = q[2], &br = q[3];
    if (tl.position.y != tr.position.y || bl.position.y != br.position.y || tl.position.x != bl.position.x ||
        tr.position.x != br.position.x || tl.tex_coord.y != tr.tex_coord.y ||
        bl.tex_coord.y != br.tex_coord.y || tl.tex_coord.x != bl.tex_coord.x ||
        tr.tex_coord.x != br.tex_coord.x)
        return std::nullopt;
    if (!sameColor(tl.color, tr.color) || !sameColor(tl.color, bl.color) || !sameColor(tl.color, br.color))
        return std::nullopt;
    if (!(tl.position.x > -blitBound && tl.position.x < br.position.x && br.position.x < blitBound &&
          tl.position.y > -blitBound && tl.position.y < br.position.y && br.position.y < blitBound))
        return std::nullopt;
    if (!(tl.tex_coord.x >= 0 && tl.tex_coord.x < br.tex_coord.x && br.tex_coord.x <= 1 &&
          tl.tex_coord.y >= 0 && tl.tex_coord.y < br.tex_coord.y && br.tex_coord.y <= 1))
        return std::nullopt;
    // The pixels SDL's triangle rasteriser fills: from each edge's floor.
    const float left = std::floor(tl.position.x), right = std::floor(br.position.x);
    const float top = std::floor(tl.position.y), bottom = std::floor(br.position.y);
    const int u0 = static_cast<int>(std::lround(tl.tex_coord.x * textureWidth));
    const int u1 = static_cast<int>(std::lround(br.tex_coord.x * textureWidth));
    const int v0 = static_cast<int>(std::lround(tl.tex_coord.y * textureHeight));
    const int v1 = static_cast<int>(std::lround(br.tex_coord.y * textureHeight));
    if (right <= left || bottom <= top || u1 <= u0 || v1 <= v0) return std::nullopt;
    return Blit{{u0, v0, u1 - u0, v1 - v0}, {left, top, right - left, bottom - top}, tl.color};
}

// SDL scales a blit that sticks out of the target through a copy as large as the whole blit, so only
// the part on the target goes out; scaled, its source widens to whole texels.
bool fitTarget(Blit& blit, int width, int height) {
    auto fit = [](float& pos, float& size, int& from, int& count, int limit) {
        const double start = std::max<double>(pos, 0), end = std::min<double>(pos + size, limit);
        if (end <= start) return false;
        if (start == pos && end == pos + size) return true;
        const double texelsPerPixel = count / static_cast<double>(size);
        const int first = static_cast<int>(std::floor((start - pos) * texelsPerPixel));
        const int last = std::min(count, static_cast<int>(std::ceil((end - pos) * texelsPerPixel)));
        from += first;
        count = last - first;
        pos = static_cast<float>(start);
        size = static_cast<float>(end - start);
        return true;
    };
    return fit(blit.target.x, blit.target.w, blit.source.x, blit.source.w, width) &&
           fit(blit.target.y, blit.target.h, blit.source.y, blit.source.h, height);
}

} // namespace

Batcher::Batcher(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Batcher::render(DisplayObject& root) {
    drawCalls_ = 0;
    SDL_GetRendererOutputSize(renderer_, &targetWidth_, &targetHeight_);
    appliedClip_.reset();
    SDL_RenderSetClipRect(renderer_, nullptr);
    const std::uint64_t revision = redrawRevision();
    if (frameReuse_ && frameValid_ && frameRoot_ == &root && frameRevision_ == revision) {
        for (const Run& run : runs_)
            submit(run);
        applyClip(std::nullopt);
        return;
    }
    // A frame is kept for reuse once the scene has held still for a frame; while it moves, each run
    // goes out as soon as it ends, so the vertex buffer stays small and in cache.
    streaming_ = !(frameReuse_ && walkRoot_ == &root && walkRevision_ == revision);
    vertices_.clear();
    runs_.clear();
    clipStack_.clear();
    ++clipId_;
    root.render(*this, RenderState{});
    walkRevision_ = redrawRevision();
    walkRoot_ = &root;
    if (streaming_) {
        if (!runs_.empty()) submit(runs_.back());
        runs_.clear();
        vertices_.clear();
        frameValid_ = false;
    } else {
        for (const Run& run : runs_)
            submit(run);
        frameValid_ = true;
        frameRevision_ = walkRevision_;
        frameRoot_ = &root;
    }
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
        if (streaming_ && !runs_.empty()) {
            submit(runs_.back());
            runs_.clear();
            vertices_.clear();
        }
        runs_.push_back({texture, blendMode, filter, clip, clipId_, vertices_.size(), 0});
    }
    if (software_ && texture) {
        addSoftwareQuads(vertices, *texture);
        return;
    }
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    runs_.back().vertexCount += vertices.size();
}

// SDL's software triangle blitter multiplies texel coordinates by twice the triangle's area in
// 32-bit integers and crashes once that overflows (a 1024 texture over 800 x 800 pixels does).
// Such quads go out as a grid of smaller ones; their cells off the target are dropped.
namespace {
constexpr double softwareLimit = 1 << 28;
}

void Batcher::addSoftwareQuads(std::span<const SDL_Vertex> vertices, TextureRoot& texture) {
    // Texture coordinates stay within 0..1, so the larger side bounds the texels.
    const double texels = std::max(texture.width(), texture.height()) + 1.0;
    Run& run = runs_.back();
    std::size_t pending = 0; // start of the quads that go out as they are
    auto flush = [&](std::size_t end) {
        vertices_.insert(vertices_.end(), vertices.begin() + static_cast<std::ptrdiff_t>(pending),
                         vertices.begin() + static_cast<std::ptrdiff_t>(end));
        run.vertexCount += end - pending;
    };
    for (std::size_t i = 0; i + 4 <= vertices.size(); i += 4) {
        const SDL_Vertex* q = &vertices[i];
        const float minX = std::min({q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x});
        const float maxX = std::max({q[0].position.x, q[1].position.x, q[2].position.x, q[3].position.x});
        const float minY = std::min({q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y});
        const float maxY = std::max({q[0].position.y, q[1].position.y, q[2].position.y, q[3].position.y});
        const double cost = texels * 8.0 * (maxX - minX + 1.0) * (maxY - minY + 1.0);
        // False for NaN too; a blit has no such limit.
        if (cost < softwareLimit || asBlit(q, texture.width(), texture.height())) continue;
        flush(i);
        pending = i + 4;
        if (std::isfinite(cost) && maxX >= 0 && maxY >= 0 && minX <= targetWidth_ && minY <= targetHeight_)
            addGridQuad(q, cost);
    }
    flush(vertices.size() / 4 * 4);
}

void Batcher::addGridQuad(const SDL_Vertex* quad, double cost) {
    Run& run = runs_.back();
    const int n = static_cast<int>(std::min(64.0, std::ceil(std::sqrt(cost / softwareLimit))));
    auto lerp = [](const SDL_Vertex& a, const SDL_Vertex& b, float t) {
        auto mix = [t](float x, float y) { return x + (y - x) * t; };
        auto mixByte = [t](Uint8 x, Uint8 y) { return static_cast<Uint8>(std::lround(x + (y - x) * t)); };
        return SDL_Vertex{{mix(a.position.x, b.position.x), mix(a.position.y, b.position.y)},
                          {mixByte(a.color.r, b.color.r), mixByte(a.color.g, b.color.g),
                           mixByte(a.color.b, b.color.b), mixByte(a.color.a, b.color.a)},
                          {mix(a.tex_coord.x, b.tex_coord.x), mix(a.tex_coord.y, b.tex_coord.y)}};
    };
    auto at = [&](int i, int j) {
        const float s = static_cast<float>(i) / n, t = static_cast<float>(j) / n;
        return lerp(lerp(quad[0], quad[1], s), lerp(quad[2], quad[3], s), t);
    };
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i) {
            const SDL_Vertex sub[4] = {at(i, j), at(i + 1, j), at(i, j + 1), at(i + 1, j + 1)};
            float x0 = sub[0].position.x, x1 = x0, y0 = sub[0].position.y, y1 = y0;
            for (const SDL_Vertex& v : sub) {
                x0 = std::min(x0, v.position.x);
                x1 = std::max(x1, v.position.x);
                y0 = std::min(y0, v.position.y);
                y1 = std::max(y1, v.position.y);
            }
            if (x1 < 0 || y1 < 0 || x0 > targetWidth_ || y0 > targetHeight_) continue;
            vertices_.insert(vertices_.end(), sub, sub + 4);
            run.vertexCount += 4;
        }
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
    applyClip(run.clip);
    const SDL_BlendMode mode = run.blendMode == BlendMode::add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    const std::size_t quads = run.vertexCount / 4;
    for (std::size_t q = indices_.size() / 6; q < quads; ++q) {
        const int v = static_cast<int>(q * 4);
        indices_.insert(indices_.end(), {v, v + 1, v + 2, v + 1, v + 3, v + 2});
    }
    const SDL_Vertex* vertices = vertices_.data() + run.firstVertex;
    int blits = 0;
    if (!run.texture) {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        SDL_RenderGeometry(renderer_, nullptr, vertices, static_cast<int>(run.vertexCount), indices_.data(),
                           static_cast<int>(quads * 6));
    } else if (run.filter == ColorFilter::none) {
        SDL_Texture* texture = run.texture->sdlTexture();
        // A texture that failed to upload draws nothing rather than solid quads.
        if (!texture) return;
        blits = submitTextured(vertices, quads, texture, run.texture->width(), run.texture->height(), mode);
    } else {
        blits = submitFiltered(vertices, quads, *run.texture, run.filter, mode);
    }
    ++drawCalls_;
    if (recorder_)
        recorder_->record({run.texture, run.blendMode, run.filter, static_cast<int>(run.vertexCount),
                           static_cast<int>(quads * 6), run.clip, blits});
}

int Batcher::submitTextured(const SDL_Vertex* vertices, std::size_t quads, SDL_Texture* texture, int width,
                            int height, SDL_BlendMode mode) {
    SDL_SetTextureBlendMode(texture, mode);
    if (software_) return submitSoftware(vertices, quads, width, height, texture);
    SDL_RenderGeometry(renderer_, texture, vertices, static_cast<int>(quads * 4), indices_.data(),
                       static_cast<int>(quads * 6));
    return 0;
}

// Each quad is drawn from the filtered part of the picture under it, its texture coordinates moved
// into the part; consecutive quads over one part go out together.
int Batcher::submitFiltered(const SDL_Vertex* vertices, std::size_t quads, TextureRoot& root,
                            ColorFilter filter, SDL_BlendMode mode) {
    const float width = static_cast<float>(root.width()), height = static_cast<float>(root.height());
    int blits = 0;
    TextureRoot::FilteredPart part;
    auto flush = [&] {
        if (!remapped_.empty())
            blits += submitTextured(remapped_.data(), remapped_.size() / 4, part.texture, part.texels.w,
                                    part.texels.h, mode);
        remapped_.clear();
    };
    for (std::size_t q = 0; q < quads; ++q) {
        const SDL_Vertex* quad = vertices + q * 4;
        const auto [u0, u1] =
            std::minmax({quad[0].tex_coord.x, quad[1].tex_coord.x, quad[2].tex_coord.x, quad[3].tex_coord.x});
        const auto [v0, v1] =
            std::minmax({quad[0].tex_coord.y, quad[1].tex_coord.y, quad[2].tex_coord.y, quad[3].tex_coord.y});
        const TextureRoot::FilteredPart next = root.filteredPart(filter, u0, v0, u1, v1);
        if (next.texture != part.texture) {
            flush();
            part = next;
        }
        // A part that could not be made draws nothing rather than the unfiltered picture.
        if (!part.texture) continue;
        // Inside the part but for float error, which must not keep a rectangle from being a blit.
        const auto into = [](float u, float size, int from, int count) {
            return std::clamp((u * size - static_cast<float>(from)) / static_cast<float>(count), 0.0f, 1.0f);
        };
        for (int i = 0; i < 4; ++i) {
            SDL_Vertex v = quad[i];
            v.tex_coord.x = into(v.tex_coord.x, width, part.texels.x, part.texels.w);
            v.tex_coord.y = into(v.tex_coord.y, height, part.texels.y, part.texels.h);
            remapped_.push_back(v);
        }
    }
    flush();
    return blits;
}

// SDL's software renderer fills textured triangles several times slower than it blits, and only
// turns a triangle pair into a blit for another vertex order, so rectangles go out as blits here.
int Batcher::submitSoftware(const SDL_Vertex* vertices, std::size_t quads, int width, int height,
                            SDL_Texture* texture) {
    int blits = 0;
    SDL_Color mod = opaqueWhite;
    std::size_t pending = 0; // first quad not yet drawn
    auto drawPending = [&](std::size_t end) {
        if (end == pending) return;
        SDL_RenderGeometry(renderer_, texture, vertices + pending * 4, static_cast<int>((end - pending) * 4),
                           indices_.data(), static_cast<int>((end - pending) * 6));
    };
    for (std::size_t q = 0; q < quads; ++q) {
        std::optional<Blit> blit = asBlit(vertices + q * 4, width, height);
        if (!blit) continue;
        drawPending(q);
        pending = q + 1;
        ++blits;
        if (!fitTarget(*blit, targetWidth_, targetHeight_)) continue;
        if (!sameColor(blit->color, mod)) {
            mod = blit->color;
            SDL_SetTextureColorMod(texture, mod.r, mod.g, mod.b);
            SDL_SetTextureAlphaMod(texture, mod.a);
        }
        SDL_RenderCopyF(renderer_, texture, &blit->source, &blit->target);
    }
    drawPending(quads);
    // Other draws of this texture expect it unmodulated.
    if (!sameColor(mod, opaqueWhite)) {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    return blits;
}

void Batcher::applyClip(const std::optional<SDL_Rect>& clip) {
    if (sameClip(clip, appliedClip_)) return;
    appliedClip_ = clip;
    SDL_RenderSetClipRect(renderer_, clip ? &*clip : nullptr);
}

} // namespace engine
