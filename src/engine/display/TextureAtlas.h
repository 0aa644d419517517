#pragma once

#include "engine/display/Texture.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Named regions of one texture, from <TextureAtlas><SubTexture name x y width height [frameX frameY
// frameWidth frameHeight]/></TextureAtlas>. Names are kept in plain string order ("x_10" < "x_2").
class TextureAtlas {
public:
    // nullptr with `error` filled when the description is not such XML. A SubTexture without a name
    // or with a size that is not positive is skipped.
    static std::unique_ptr<TextureAtlas> fromXml(std::shared_ptr<Texture> texture, std::string_view xml,
                                                 std::string* error = nullptr);

    explicit TextureAtlas(std::shared_ptr<Texture> texture) : texture_(std::move(texture)) {}

    void addRegion(const std::string& name, const Rect& region, std::optional<Rect> frame = std::nullopt);
    // nullptr when there is no region of that name.
    std::shared_ptr<Texture> getTexture(const std::string& name) const;
    // Every region whose name begins with prefix, in ascending name order.
    std::vector<std::shared_ptr<Texture>> getTextures(std::string_view prefix) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;
    const std::shared_ptr<Texture>& texture() const { return texture_; }

private:
    std::shared_ptr<Texture> texture_;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> regions_;
};

} // namespace engine
