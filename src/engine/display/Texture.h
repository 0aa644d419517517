#pragma once

#include "engine/display/Rect.h"
#include "engine/display/TextureRoot.h"

#include <memory>
#include <optional>

namespace engine {

// A region of a TextureRoot with an optional frame: a trimmed region is drawn at (-frameX, -frameY)
// inside a frameWidth x frameHeight box, so width() and height() are the untrimmed size.
class Texture {
public:
    static std::shared_ptr<Texture> fromRoot(std::shared_ptr<TextureRoot> root);
    static std::shared_ptr<Texture> fromBytes(std::span<const std::uint8_t> bytes,
                                              std::string* error = nullptr);
    static std::shared_ptr<Texture> fromSurface(const SDL_Surface& surface);
    // `region` in the pixels of `parent`'s own area (clamped to it); `frame` as in atlases.
    static std::shared_ptr<Texture> fromTexture(const std::shared_ptr<Texture>& parent, const Rect& region,
                                                std::optional<Rect> frame = std::nullopt);

    Texture(std::shared_ptr<TextureRoot> root, const Rect& region, std::optional<Rect> frame);

    double width() const { return frame_ ? frame_->width : region_.width; }
    double height() const { return frame_ ? frame_->height : region_.height; }
    // The region in root pixels.
    const Rect& region() const { return region_; }
    const std::optional<Rect>& frame() const { return frame_; }
    TextureRoot& root() const { return *root_; }
    const std::shared_ptr<TextureRoot>& sharedRoot() const { return root_; }

    // Texture coordinates (0..1) of the region's corners, against the root's current size.
    struct Coords {
        float u0, v0, u1, v1;
    };
    const Coords& coords() const;
    double u0() const { return coords().u0; }
    double v0() const { return coords().v0; }
    double u1() const { return coords().u1; }
    double v1() const { return coords().v1; }

private:
    std::shared_ptr<TextureRoot> root_;
    Rect region_;
    std::optional<Rect> frame_;
    mutable Coords coords_{};
    mutable int coordsWidth_ = 0;
    mutable int coordsHeight_ = 0;
};

} // namespace engine
