#pragma once

#include "engine/display/ColorFilter.h"

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

// The pixels of one uploaded picture. Regions (Texture) share it. The decoded pixels stay on the
// CPU: the colour filters are made from them and a lost render device is refilled from them when no
// restore hook is set. Uploads are lazy: the SDL texture is made for the current renderer on first
// use and again after the renderer changed or lost its device. A colour filter is made only of the
// part of the picture drawn with it (an atlas is large, a flashed card small), kept until the pixels
// or the renderer change.
class TextureRoot : public std::enable_shared_from_this<TextureRoot> {
public:
    // Takes the pixels of a copy of `surface` (converted to RGBA32).
    static std::shared_ptr<TextureRoot> fromSurface(const SDL_Surface& surface);
    // Encoded picture bytes (PNG); nullptr with `error` filled when they cannot be decoded.
    static std::shared_ptr<TextureRoot> fromBytes(std::span<const std::uint8_t> bytes,
                                                  std::string* error = nullptr);
    ~TextureRoot();
    TextureRoot(const TextureRoot&) = delete;
    TextureRoot& operator=(const TextureRoot&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // The renderer textures are uploaded to. Setting another (or nullptr) frees every upload;
    // call it with nullptr before destroying the renderer.
    static void setRenderer(SDL_Renderer* renderer);
    static SDL_Renderer* renderer();

    // The SDL texture, uploaded if needed; nullptr without a renderer or when the upload failed. A
    // loader calls it once the picture is read, so the first frame showing it does not upload.
    SDL_Texture* sdlTexture();

    // The pixels under the texture coordinates u0..u1, v0..v1 with `filter` applied, uploaded. The
    // part grows outward to a grid of partCell pixels, so nearby and slightly moving regions share
    // one; coordinates of this picture map into it as (u * width() - texels.x) / texels.w. `texture`
    // is nullptr without a renderer or when the part could not be made.
    struct FilteredPart {
        SDL_Texture* texture = nullptr;
        SDL_Rect texels{};
    };
    static constexpr int partCell = 64;
    FilteredPart filteredPart(ColorFilter filter, float u0, float v0, float u1, float v1);

    // Replaces the pixels with new encoded bytes of any size (the regions keep their rectangles).
    bool reload(std::span<const std::uint8_t> bytes, std::string* error = nullptr);
    // The CPU pixels (RGBA32) for callers that draw into them (a glyph atlas); call
    // markPixelsChanged afterwards.
    SDL_Surface* surface() { return surface_; }
    void markPixelsChanged();

    // Run after the render device was lost, in place of refilling from the CPU pixels (it usually
    // reads the file again and calls reload).
    void setRestore(std::function<void()> restore) { restore_ = std::move(restore); }
    // Every live texture drops its uploads and runs its restore hook (the app calls it on
    // SDL_RENDER_TARGETS_RESET and SDL_RENDER_DEVICE_RESET).
    static void restoreAll();

    // The four-byte pixels this texture holds on the CPU and in uploads.
    std::size_t cpuBytes() const;
    std::size_t uploadedBytes() const;

private:
    struct Part {
        ColorFilter filter;
        SDL_Rect texels;
        SDL_Texture* upload;
    };
    explicit TextureRoot(SDL_Surface* rgba);
    void dropUploads();
    void dropParts();
    void replaceSurface(SDL_Surface* rgba);

    SDL_Surface* surface_;
    int width_;
    int height_;
    SDL_Texture* upload_ = nullptr;
    bool uploadStale_ = false;
    std::vector<Part> parts_;
    std::size_t partPixels_ = 0;
    std::function<void()> restore_;
};

} // namespace engine
