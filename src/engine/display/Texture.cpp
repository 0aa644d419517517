#include "engine/display/Texture.h"

namespace engine {

Texture::Texture(std::shared_ptr<TextureRoot> root, const Rect& region, std::optional<Rect> frame)
    : root_(std::move(root)), region_(region), frame_(frame) {}

std::shared_ptr<Texture> Texture::fromRoot(std::shared_ptr<TextureRoot> root) {
    if (!root) return nullptr;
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
    const Rect inRoot = Rect{p.x + region.x, p.y + region.y, region.width, region.height}.intersection(p);
    return std::make_shared<Texture>(parent->root_, inRoot, frame);
}

// Coordinates are taken against the root's current size, so a reload of another size still maps.
double Texture::u0() const {
    return region_.x / root_->width();
}
double Texture::v0() const {
    return region_.y / root_->height();
}
double Texture::u1() const {
    return region_.right() / root_->width();
}
double Texture::v1() const {
    return region_.bottom() / root_->height();
}

} // namespace engine
