#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class Texture;
}

// A layout picture record: how an element named in a layout is drawn. Records are shared by every
// element made from them.
class Picture {
public:
    Picture(std::string txtName, std::int32_t width, std::int32_t height, std::int32_t type,
            std::uint32_t color = 0, std::int32_t lx = 0, std::int32_t rx = 0, std::int32_t ly = 0,
            std::int32_t ry = 0);

    std::string txtName;
    std::int32_t width;
    std::int32_t height;
    std::int32_t type;
    // 0xAARRGGBB.
    std::uint32_t color;
    std::int32_t lx;
    std::int32_t rx;
    std::int32_t ly;
    std::int32_t ry;
    std::shared_ptr<Picture> lab;
    std::shared_ptr<Picture> up;
    std::shared_ptr<Picture> over;
    std::shared_ptr<Picture> down;

private:
    friend class AssetMng;
    // AssetMng's lookup of `txtName`, kept while its texture table stays as it was.
    mutable const std::shared_ptr<engine::Texture>* texture_ = nullptr;
    mutable std::uint64_t textureTable_ = 0;
};
