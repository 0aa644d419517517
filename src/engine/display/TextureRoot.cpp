#include "engine/display/TextureRoot.h"

#include "engine/display/LiveCounts.h"
#include "engine/display/Redraw.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

SDL_Renderer* currentRenderer = nullptr;
std::vector<TextureRoot*> liveRoots;

SDL_Surface* decode(std::span<const std::uint8_t> bytes, std::string* error) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!decoded) {
        if (error) *error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba && error) *error = SDL_GetError();
    return rgba;
}

// A copy of the pixels with the filter applied; RGBA32 stores bytes R, G, B, A in memory order.
SDL_Surface* filtered(SDL_Surface* source, ColorFilter filter) {
    SDL_Surface* out = SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0);
    if (!out) return nullptr;
    SDL_LockSurface(out);
    for (int y = 0; y < out->h; ++y) {
        auto* row = static_cast<Uint8*>(out->pixels) + y * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            Uint8* p = row + x * 4;
            if (filter == ColorFilter::grey) {
                const long grey = std::lround(0.3 * p[0] + 0.59 * p[1] + 0.11 * p[2]);
                p[0] = p[1] = p[2] = static_cast<Uint8>(std::clamp(grey, 0L, 255L));
            } else {
                p[0] = p[1] = p[2] = 255;
            }
        }
    }
    SDL_UnlockSurface(out);
    return out;
}

} // namespace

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
    for (TextureRoot* root : liveRoots)
        root->dropUploads();
    currentRenderer = renderer;
    requestRedraw();
}

SDL_Renderer* TextureRoot::renderer() {
    return currentRenderer;
}

SDL_Texture* TextureRoot::sdlTexture(ColorFilter filter) {
    if (!currentRenderer) return nullptr;
    const auto i = static_cast<std::size_t>(filter);
    if (uploads_[i] && !uploadStale_[i]) return uploads_[i];
    SDL_Surface* pixels = filter == ColorFilter::none ? surface_ : filtered(surface_, filter);
    if (!pixels) return nullptr;
    if (!uploads_[i]) {
        uploads_[i] = SDL_CreateTexture(currentRenderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                        width_, height_);
        if (uploads_[i]) SDL_SetTextureBlendMode(uploads_[i], SDL_BLENDMODE_BLEND);
    }
    if (uploads_[i]) SDL_UpdateTexture(uploads_[i], nullptr, pixels->pixels, pixels->pitch);
    uploadStale_[i] = false;
    if (pixels != surface_) SDL_FreeSurface(pixels);
    return uploads_[i];
}

bool TextureRoot::reload(std::span<const std::uint8_t> bytes, std::string* error) {
    SDL_Surface* rgba = decode(bytes, error);
    if (!rgba) return false;
    replaceSurface(rgba);
    return true;
}

void TextureRoot::markPixelsChanged() {
    uploadStale_.fill(true);
    requestRedraw();
}

void TextureRoot::restoreAll() {
    for (TextureRoot* root : std::vector<TextureRoot*>(liveRoots)) {
        root->dropUploads();
        if (auto restore = root->restore_) restore();
    }
    requestRedraw();
}

void TextureRoot::dropUploads() {
    for (auto& upload : uploads_) {
        if (upload) SDL_DestroyTexture(upload);
        upload = nullptr;
    }
    uploadStale_.fill(false);
}

void TextureRoot::replaceSurface(SDL_Surface* rgba) {
    dropUploads();
    SDL_FreeSurface(surface_);
    surface_ = rgba;
    width_ = rgba->w;
    height_ = rgba->h;
    requestRedraw();
}

} // namespace engine
