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

// The pixels of one uploaded picture. Regions (Texture) share it. By default the decoded pixels stay
// on the CPU (a glyph atlas draws into them); a picture that sets `setKeepPixels(false)` lets them go
// once uploaded, and takes them back from its source when it must upload again. Uploads are lazy:
// the SDL texture is made for the current renderer on first use and again after the renderer
// changed or lost its device. A colour filter is made only of the part of the picture drawn with it
// (an atlas is large, a flashed card small), kept until the pixels or the renderer change; without
// CPU pixels its cells are read back from the upload.
//
// A picture can be let go whole (`unload`: pixels and uploads, the regions stay valid) and is then
// rebuilt from its source on its next use; `unloadWhenIdle` does that after the first drawn frame
// (`frameDrawn`) that does not draw it, so a picture still on show keeps its pixels.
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
    // SDL_RENDER_TARGETS_RESET and SDL_RENDER_DEVICE_RESET); one that was unloaded has nothing to
    // restore and is rebuilt from its source when next used.
    static void restoreAll();

    // The encoded picture again (PNG bytes), for a texture whose pixels were let go; null when it
    // cannot be had.
    using Source = std::function<std::shared_ptr<const std::vector<std::uint8_t>>()>;
    void setSource(Source source) { source_ = std::move(source); }
    // False: the CPU pixels go once they are uploaded.
    void setKeepPixels(bool keep);
    // Lets the pixels and uploads go; the next use rebuilds them from the source.
    void unload();
    // Pixels or an upload are there.
    bool loaded() const { return surface_ || upload_; }
    // Rebuilds and uploads now (a screen about to show, a loader), so its first frame does not
    // decode; calls off a pending unload.
    void prepare();
    // Unloads after the next drawn frame that does not use it; `prepare` or `keep` call it off.
    void unloadWhenIdle() { idleUnload_ = true; }
    void keep() { idleUnload_ = false; }
    bool unloadPending() const { return idleUnload_; }
    // The app calls it after each frame it drew: pictures waiting to be unloaded that the frame did
    // not use go.
    static void frameDrawn();
    // How many frames the app has drawn.
    static std::uint64_t framesDrawn();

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
    // Decodes the source into the CPU pixels; false when there is none or it does not decode.
    bool refill();
    // The pixels of `rect`, from the CPU copy, the upload or the source; the caller frees them.
    SDL_Surface* pixelsOf(const SDL_Rect& rect);
    SDL_Surface* readBack(const SDL_Rect& rect);

    SDL_Surface* surface_;
    int width_;
    int height_;
    SDL_Texture* upload_ = nullptr;
    bool uploadStale_ = false;
    std::vector<Part> parts_;
    std::size_t partPixels_ = 0;
    std::function<void()> restore_;
    Source source_;
    bool keepPixels_ = true;
    bool idleUnload_ = false;
    bool used_ = false;
};

} // namespace engine
