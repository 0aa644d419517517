/*
 * Keeps a picture as RGBA32 pixels on the CPU, as an SDL texture on the current renderer, or both,
 * and rebuilds the missing side when it is next needed. Drawing asks sdlTexture for the plain
 * picture or filteredPart for filtered cells, and both upload through uploadNew. Encoded pictures
 * come in through decode, and changed pixels or another renderer drop the uploads or mark them
 * stale. The live roots, the current renderer and the frame count are shared without a lock, so
 * calls belong on the thread that renders.
 */
#include "engine/display/TextureRoot.h"

#include "engine/display/LiveCounts.h"
#include "engine/display/Redraw.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace engine {
namespace {

SDL_Renderer* currentRenderer = nullptr;
// Raw pointers that the constructor adds and the destructor removes, so an entry is valid for as
// long as it is listed.
std::vector<TextureRoot*> liveRoots;
std::uint64_t drawnFrames = 0;

// The caller frees the returned surface. The 1 passed to IMG_Load_RW closes the stream whether or
// not decoding succeeds, so nothing here closes it again.
SDL_Surface* decode(std::span<const std::uint8_t> bytes, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    // A PNG with alpha decodes as RGBA32 already: no second copy of a whole atlas.
    if (decoded->format->format == SDL_PIXELFORMAT_RGBA32) return decoded;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba && error) *error = SDL_GetError();
    return rgba;
}

// A copy of `rect` of the pixels with the filter applied; RGBA32 stores bytes R, G, B, A in memory
// order.
SDL_Surface* filtered(SDL_Surface* source, const SDL_Rect& rect, ColorFilter filter) {
    if (!source) return nullptr;
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    SDL_LockSurface(source);
    SDL_LockSurface(out);
    for (int y = 0; y < rect.h; ++y) {
        // Rows are stepped by pitch, which may be wider than w * 4, and columns by four bytes:
        // with rect.x 64 a row starts 256 bytes in.
        const auto* from =
            static_cast<const Uint8*>(source->pixels) + (rect.y + y) * source->pitch + rect.x * 4;
        auto* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < rect.w; ++x) {
            const Uint8* q = from + x * 4;
            Uint8* p = row + x * 4;
            if (filter == ColorFilter::grey) {
                // Weighted brightness, rounded: pure green (0, 255, 0) gives 0.59 * 255 = 150.45
                // and so 150 in all three channels.
                const long grey = std::lround(0.3 * q[0] + 0.59 * q[1] + 0.11 * q[2]);
                p[0] = p[1] = p[2] = static_cast<Uint8>(std::clamp(grey, 0L, 255L));
            } else {
                p[0] = p[1] = p[2] = 255;
            }
            p[3] = q[3];
        }
    }
    SDL_UnlockSurface(out);
    SDL_UnlockSurface(source);
    return out;
}

// A copy of `rect` of RGBA32 pixels.
SDL_Surface* cropped(const SDL_Surface& source, const SDL_Rect& rect) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    for (int y = 0; y < rect.h; ++y)
        std::memcpy(static_cast<Uint8*>(out->pixels) + y * out->pitch,
                    static_cast<const Uint8*>(source.pixels) + (rect.y + y) * source.pitch + rect.x * 4,
                    static_cast<std::size_t>(rect.w) * 4);
    return out;
}

// A texture of the current renderer holding the RGBA32 pixels.
SDL_Texture* uploadNew(const SDL_Surface& pixels) {
    SDL_Texture* texture = SDL_CreateTexture(currentRenderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, pixels.w, pixels.h);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_UpdateTexture(texture, nullptr, pixels.pixels, pixels.pitch);
    return texture;
}

// [first, last) of `size` covering the texture coordinates a..b, grown to whole cells; NaN takes the
// whole span. Float error of a fraction of a texel does not reach into the next cell.
std::pair<int, int> cellSpan(float a, float b, int size, int cell) {
    // With size 200 and cell 64, 0.4..0.6 covers texels 80 to 120, which grows to [64, 128). The
    // slack matters at a border: an end computed as 128.001 still rounds up to 128, where a plain
    // ceil would give 129 and pull in the cell up to 192.
    constexpr double slack = 1.0 / 64;
    const double lo = a >= 0 ? std::min<double>(a, 1) * size : 0;
    const double hi = b <= 1 ? std::max<double>(b, 0) * size : size;
    int first = std::isnan(a) ? 0 : static_cast<int>(std::floor(lo + slack));
    int last = std::isnan(b) ? size : static_cast<int>(std::ceil(hi - slack));
    // The span is never empty, as last is at least first + 1. A cell cut off by the picture's edge
    // ends at size, such as 200 rather than 256.
    first = std::clamp(first, 0, size - 1) / cell * cell;
    last = std::clamp((last + cell - 1) / cell * cell, first + 1, size);
    return {first, last};
}

} // namespace

// Takes ownership of the surface, which must not be null because its size is read at once.
TextureRoot::TextureRoot(SDL_Surface* rgba) : surface_(rgba), width_(rgba->w), height_(rgba->h) {
    liveRoots.push_back(this);
}

TextureRoot::~TextureRoot() {
    dropUploads();
    SDL_FreeSurface(surface_);
    std::erase(liveRoots, this);
    requestRedraw();
}

std::size_t liveTextureRoots() {
    return liveRoots.size();
}

TextureBytes textureBytesHeld() {
    TextureBytes held;
    for (const TextureRoot* root : liveRoots) {
        held.cpu += root->cpuBytes();
        held.uploaded += root->uploadedBytes();
    }
    return held;
}

std::size_t TextureRoot::cpuBytes() const {
    return surface_ ? static_cast<std::size_t>(surface_->h) * static_cast<std::size_t>(surface_->pitch) : 0;
}

// Parts are counted in pixels: a 256 x 256 upload with one 64 x 64 part gives (65536 + 4096) * 4 =
// 278528 bytes.
std::size_t TextureRoot::uploadedBytes() const {
    const std::size_t whole =
        upload_ ? static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) : 0;
    return (whole + partPixels_) * 4;
}

std::shared_ptr<TextureRoot> TextureRoot::fromSurface(const SDL_Surface& surface) {
    SDL_Surface* rgba =
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&surface), SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return nullptr;
    return std::shared_ptr<TextureRoot>(new TextureRoot(rgba));
}

std::shared_ptr<TextureRoot> TextureRoot::fromBytes(std::span<const std::uint8_t> bytes, std::string* error) {
    SDL_Surface* rgba = decode(bytes, error);
    if (!rgba) return nullptr;
    return std::shared_ptr<TextureRoot>(new TextureRoot(rgba));
}

void TextureRoot::setRenderer(SDL_Renderer* renderer) {
    if (renderer == currentRenderer) return;
    // The textures belong to the old renderer, so they are destroyed before the pointer changes.
    for (TextureRoot* root : liveRoots)
        root->dropUploads();
    currentRenderer = renderer;
    requestRedraw();
}

SDL_Renderer* TextureRoot::renderer() {
    return currentRenderer;
}

// A current upload is returned as it is; otherwise missing pixels are refilled first, then the
// texture is made or updated. Updating in place keeps the same SDL_Texture pointer after
// markPixelsChanged.
SDL_Texture* TextureRoot::sdlTexture() {
    if (!currentRenderer) return nullptr;
    used_ = true;
    if (upload_ && !uploadStale_) return upload_;
    if (!surface_ && !refill()) return nullptr;
    if (!upload_)
        upload_ = uploadNew(*surface_);
    else
        SDL_UpdateTexture(upload_, nullptr, surface_->pixels, surface_->pitch);
    uploadStale_ = false;
    // Let go only once an upload exists: when creating the texture failed, the pixels stay for the
    // next try.
    if (upload_ && !keepPixels_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
    return upload_;
}

void TextureRoot::setKeepPixels(bool keep) {
    keepPixels_ = keep;
    // Pixels not yet uploaded, or changed since, have to stay; sdlTexture frees them after the
    // next upload.
    if (!keep && upload_ && !uploadStale_) {
        SDL_FreeSurface(surface_);
        surface_ = nullptr;
    }
}

void TextureRoot::unload() {
    // Without a source nothing could bring the pixels back.
    if (!source_) return;
    dropUploads();
    SDL_FreeSurface(surface_);
    surface_ = nullptr;
    idleUnload_ = false;
    requestRedraw();
}

void TextureRoot::prepare() {
    idleUnload_ = false;
    // Made ready, not drawn: a frame that does not draw it still finds it unused.
    const bool used = used_;
    sdlTexture();
    used_ = used;
}

std::uint64_t TextureRoot::framesDrawn() {
    return drawnFrames;
}

void TextureRoot::frameDrawn() {
    ++drawnFrames;
    bool unloaded = false;
    for (TextureRoot* root : liveRoots) {
        if (root->idleUnload_ && !root->used_) {
            root->unload();
            unloaded = true;
        }
        // Cleared only after the test above, so the flag covers just the frame that has ended.
        root->used_ = false;
    }
#if defined(__GLIBC__)
    // Once for the pictures a closed screen let go, not every frame: what they and the screen left
    // free in the heap goes back to the system.
    if (unloaded) malloc_trim(0);
#endif
}

bool TextureRoot::refill() {
    auto bytes = source_ ? source_() : nullptr;
    SDL_Surface* rgba = bytes ? decode(*bytes, nullptr) : nullptr;
    if (!rgba) return false;
    SDL_FreeSurface(surface_);
    surface_ = rgba;
    width_ = rgba->w;
    height_ = rgba->h;
    return true;
}

// The upload copied onto a target texture of the rectangle's size and read back.
SDL_Surface* TextureRoot::readBack(const SDL_Rect& rect) {
    // Going through sdlTexture brings a stale or missing upload up to date first, and marks the
    // picture as used in this frame.
    SDL_Texture* from = sdlTexture();
    if (!from) return nullptr;
    SDL_Renderer* r = currentRenderer;
    SDL_Texture* target =
        SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, rect.w, rect.h);
    SDL_Surface* out =
        target ? SDL_CreateRGBSurfaceWithFormat(0, rect.w, rect.h, 32, SDL_PIXELFORMAT_RGBA32) : nullptr;
    if (!out) {
        if (target) SDL_DestroyTexture(target);
        return nullptr;
    }
    // What the frame being drawn set on its target comes back afterwards.
    SDL_Texture* previous = SDL_GetRenderTarget(r);
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(r, &viewport);
    SDL_RenderGetClipRect(r, &clip);
    // Kept apart from the rectangle because an empty one does not tell whether clipping was on;
    // passing null below turns it off again.
    const bool clipped = SDL_RenderIsClipEnabled(r);
    SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(from, &mode);
    bool read = SDL_SetRenderTarget(r, target) == 0;
    if (read) {
        // Without blending the texels arrive with their own colour and alpha; blended, they would
        // mix with what the target held.
        SDL_SetTextureBlendMode(from, SDL_BLENDMODE_NONE);
        read = SDL_RenderCopy(r, from, &rect, nullptr) == 0 &&
               SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out->pixels, out->pitch) == 0;
        SDL_SetTextureBlendMode(from, mode);
        SDL_SetRenderTarget(r, previous);
        SDL_RenderSetViewport(r, &viewport);
        SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    }
    SDL_DestroyTexture(target);
    if (!read) {
        SDL_FreeSurface(out);
        return nullptr;
    }
    return out;
}

SDL_Surface* TextureRoot::pixelsOf(const SDL_Rect& rect) {
    if (SDL_Surface* cells = readBack(rect)) return cells;
    // No target textures on this renderer: the whole picture decoded once more, for its cells.
    auto bytes = source_ ? source_() : nullptr;
    SDL_Surface* whole = bytes ? decode(*bytes, nullptr) : nullptr;
    if (!whole) return nullptr;
    // The source may decode to another size than before; a rectangle that no longer fits gives
    // null instead of a read past the pixels.
    SDL_Surface* cells =
        whole->w >= rect.x + rect.w && whole->h >= rect.y + rect.h ? cropped(*whole, rect) : nullptr;
    SDL_FreeSurface(whole);
    return cells;
}

TextureRoot::FilteredPart TextureRoot::filteredPart(ColorFilter filter, float u0, float v0, float u1,
                                                    float v1) {
    if (!currentRenderer || filter == ColorFilter::none || width_ <= 0 || height_ <= 0) return {};
    const auto [x0, x1] = cellSpan(u0, u1, width_, partCell);
    const auto [y0, y1] = cellSpan(v0, v1, height_, partCell);
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    for (const Part& part : parts_)
        if (part.filter == filter && SDL_RectEquals(&part.texels, &rect)) return {part.upload, part.texels};
    // The parts together never hold more than the picture itself: past that they start again.
    const auto pixels = static_cast<std::size_t>(rect.w) * static_cast<std::size_t>(rect.h);
    // For a 256 x 256 picture the limit is 65536 pixels, or sixteen full cells of 4096; a
    // seventeenth drops them all first. This destroys textures returned earlier, so a caller must
    // not keep one across calls.
    if (partPixels_ + pixels > static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_))
        dropParts();
    SDL_Surface* copy = nullptr;
    if (surface_) {
        copy = filtered(surface_, rect, filter);
    } else if (SDL_Surface* cells = pixelsOf(rect)) {
        copy = filtered(cells, {0, 0, rect.w, rect.h}, filter);
        SDL_FreeSurface(cells);
    }
    if (!copy) return {};
    SDL_Texture* upload = uploadNew(*copy);
    SDL_FreeSurface(copy);
    if (!upload) return {};
    parts_.push_back({filter, rect, upload});
    partPixels_ += pixels;
    return {upload, rect};
}

bool TextureRoot::reload(std::span<const std::uint8_t> bytes, std::string* error) {
    // Decoded before anything is dropped, so bytes that fail leave the present picture as it is.
    SDL_Surface* rgba = decode(bytes, error);
    if (!rgba) return false;
    replaceSurface(rgba);
    return true;
}

void TextureRoot::markPixelsChanged() {
    uploadStale_ = true;
    dropParts();
    requestRedraw();
}

void TextureRoot::restoreAll() {
    for (TextureRoot* root : std::vector<TextureRoot*>(liveRoots)) {
        // Read before dropUploads, because a picture without CPU pixels counts as loaded only
        // through its upload.
        const bool held = root->loaded();
        root->dropUploads();
        if (auto restore = root->restore_; held && restore) restore();
    }
    requestRedraw();
}

void TextureRoot::dropUploads() {
    if (upload_) SDL_DestroyTexture(upload_);
    upload_ = nullptr;
    uploadStale_ = false;
    dropParts();
}

void TextureRoot::dropParts() {
    for (const Part& part : parts_)
        SDL_DestroyTexture(part.upload);
    parts_.clear();
    partPixels_ = 0;
}

// The new pixels may have another size, so the uploads are dropped rather than marked stale: a
// stale texture is updated in place and keeps its dimensions.
void TextureRoot::replaceSurface(SDL_Surface* rgba) {
    dropUploads();
    SDL_FreeSurface(surface_);
    surface_ = rgba;
    width_ = rgba->w;
    height_ = rgba->h;
    requestRedraw();
}

} // namespace engine
