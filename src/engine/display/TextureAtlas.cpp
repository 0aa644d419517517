/*
 * Reads an XML description into a sorted map of named textures, all cut from one shared texture.
 * Parsed entries go through addRegion just like those added by hand, and prefix queries rely on
 * the map's order.
 */
#include "engine/display/TextureAtlas.h"

#include <pugixml.hpp>

#include <cmath>

namespace engine {
namespace {

bool finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

} // namespace

std::unique_ptr<TextureAtlas> TextureAtlas::fromXml(std::shared_ptr<Texture> texture, std::string_view xml,
                                                    std::string* error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    pugi::xml_node root = doc.child("TextureAtlas");
    if (!parsed || !root || !texture) {
        if (error)
            *error = !texture ? "no texture" : !parsed ? parsed.description() : "no TextureAtlas element";
        return nullptr;
    }
    auto atlas = std::make_unique<TextureAtlas>(std::move(texture));
    for (pugi::xml_node sub : root.children("SubTexture")) {
        const std::string name = sub.attribute("name").as_string();
        const Rect region{sub.attribute("x").as_double(), sub.attribute("y").as_double(),
                          sub.attribute("width").as_double(), sub.attribute("height").as_double()};
        // A missing attribute reads as 0, so an entry without a width or height is empty and
        // skipped, while one without x or y starts at 0.
        if (name.empty() || !finite({region.x, region.y, region.width, region.height}) || region.isEmpty())
            continue;
        std::optional<Rect> frame;
        const double frameWidth = sub.attribute("frameWidth").as_double();
        const double frameHeight = sub.attribute("frameHeight").as_double();
        // Without both frame sizes the region counts as untrimmed. A frame with a non-finite
        // number is dropped but the region is kept.
        if (frameWidth > 0 && frameHeight > 0) {
            const Rect f{sub.attribute("frameX").as_double(), sub.attribute("frameY").as_double(), frameWidth,
                         frameHeight};
            if (finite({f.x, f.y, f.width, f.height})) frame = f;
        }
        atlas->addRegion(name, region, frame);
    }
    return atlas;
}

void TextureAtlas::addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame) {
    auto texture = Texture::fromTexture(texture_, region, frame);
    // A region wholly outside the texture is empty after clamping and is not stored. A repeated
    // name replaces the earlier entry, though textures already handed out stay valid.
    if (texture && !texture->region().isEmpty()) regions_[name] = std::move(texture);
}

std::shared_ptr<Texture> TextureAtlas::getTexture(const std::string& name) const {
    auto it = regions_.find(name);
    return it == regions_.end() ? nullptr : it->second;
}

std::vector<std::shared_ptr<Texture>> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<std::shared_ptr<Texture>> out;
    // Names with a common prefix are neighbours in the sorted map, so the walk starts at the first
    // possible match and stops at the first miss. An empty prefix matches every name.
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->second);
    return out;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> out;
    for (auto it = regions_.lower_bound(prefix); it != regions_.end() && it->first.starts_with(prefix); ++it)
        out.push_back(it->first);
    return out;
}

} // namespace engine
