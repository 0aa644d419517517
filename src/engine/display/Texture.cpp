/*
 * Describes rectangles of a shared root image and works out their texture coordinates. The
 * factories lead to the one constructor, and a texture cut from another refers straight to the
 * same root, so nesting adds no lookups and copies no pixels.
 */
#include "engine/display/Texture.h"

namespace engine {

Texture::Texture(std::shared_ptr<TextureRoot> root, const Rect& region, std::optional<Rect> frame)
    : root_(std::move(root)), region_(region), frame_(frame) {}

std::shared_ptr<Texture> Texture::fromRoot(std::shared_ptr<TextureRoot> root) {
    if (!root) return nullptr;
    // Measured before the root is moved into the new texture, which leaves the local pointer
    // empty.
    const Rect whole{0, 0, static_cast<double>(root->width()), static_cast<double>(root->height())};
    return std::make_shared<Texture>(std::move(root), whole, std::nullopt);
}

std::shared_ptr<Texture> Texture::fromBytes(std::span<const std::uint8_t> bytes, std::string* error) {
    return fromRoot(TextureRoot::fromBytes(bytes, error));
}

std::shared_ptr<Texture> Texture::fromSurface(const SDL_Surface& surface) {
    return fromRoot(TextureRoot::fromSurface(surface));
}

std::shared_ptr<Texture> Texture::fromTexture(const std::shared_ptr<Texture>& parent, const Rect& region,
                                              std::optional<Rect> frame) {
    if (!parent) return nullptr;
    const Rect& p = parent->region_;
    // Shifted into root pixels, then cut to the parent: a 32-wide region at x 48 of a 64-wide
    // parent at x 100 starts at 148 and keeps 16 pixels.
    const Rect inRoot = Rect{p.x + region.x, p.y + region.y, region.width, region.height}.intersection(p);
    return std::make_shared<Texture>(parent->root_, inRoot, frame);
}

// Recomputed when the root was reloaded at another size.
const Texture::Coords& Texture::coords() const {
    if (coordsWidth_ != root_->width() || coordsHeight_ != root_->height()) {
        coordsWidth_ = root_->width();
        coordsHeight_ = root_->height();
        // An empty root would divide by zero, so its size counts as 1.
        const double w = coordsWidth_ > 0 ? coordsWidth_ : 1, h = coordsHeight_ > 0 ? coordsHeight_ : 1;
        coords_ = {static_cast<float>(region_.x / w), static_cast<float>(region_.y / h),
                   static_cast<float>(region_.right() / w), static_cast<float>(region_.bottom() / h)};
    }
    return coords_;
}

} // namespace engine
