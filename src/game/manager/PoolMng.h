#pragma once

#include "engine/display/ColorFilter.h"

#include <memory>
#include <variant>
#include <vector>

namespace engine {
class Image;
}

// Reusable scratch images and colour filters, one last-in-first-out list per kind.
class PoolMng {
public:
    static constexpr int IMG = 0;
    static constexpr int DISABLE_FILTER = 1;
    static constexpr int BRIGHTNESS_FILTER = 2;

    using PoolObject = std::variant<std::shared_ptr<engine::Image>, engine::ColorFilter>;

    static void init();
    // The object last returned for `type`, or a new one: an image for IMG, the filter otherwise;
    // a null image for an unknown kind.
    static PoolObject getObject(int type);
    // An image is put back at 0, 0 and scale 1; a null image or an unknown kind is ignored.
    static void recycle(int type, PoolObject obj);

private:
    static std::vector<PoolObject>& pool(int type);
};
