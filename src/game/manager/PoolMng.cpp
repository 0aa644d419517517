/*
 * Hands out scratch images and colour filters and takes them back, so that used ones serve again.
 * The lists live in the game context, one per kind; getObject takes from the end of a list and
 * builds a new object when it is empty, and recycle adds to that same end.
 */
#include "game/manager/PoolMng.h"

#include "engine/display/Image.h"
#include "game/GameContext.h"
#include "game/configs/AssetMng.h"

#include <array>

namespace {
struct Pools {
    std::array<std::vector<PoolMng::PoolObject>, 3> lists;
};

std::array<std::vector<PoolMng::PoolObject>, 3>& pools() {
    return GameContext::state<Pools>().lists;
}

PoolMng::PoolObject make(int type) {
    if (type == PoolMng::DISABLE_FILTER) return engine::ColorFilter::grey;
    if (type == PoolMng::BRIGHTNESS_FILTER) return engine::ColorFilter::brightness;
    // Any texture serves; users set their own.
    return engine::Image::create(AssetMng::getTexture("Main_Gongyi_Word_add"));
}
} // namespace

// The index is not checked here: both callers turn away a type outside 0 to 2 first.
std::vector<PoolMng::PoolObject>& PoolMng::pool(int type) {
    return pools()[static_cast<std::size_t>(type)];
}

void PoolMng::init() {
    for (auto& list : pools())
        list.clear();
}

PoolMng::PoolObject PoolMng::getObject(int type) {
    if (type < IMG || type > BRIGHTNESS_FILTER) return std::shared_ptr<engine::Image>();
    auto& list = pool(type);
    if (list.empty()) return make(type);
    PoolObject obj = std::move(list.back());
    list.pop_back();
    return obj;
}

void PoolMng::recycle(int type, PoolObject obj) {
    if (type < IMG || type > BRIGHTNESS_FILTER) return;
    if (type == IMG) {
        // Null when `obj` holds a filter, so a filter offered as an image is dropped.
        auto* image = std::get_if<std::shared_ptr<engine::Image>>(&obj);
        if (!image || !*image) return;
        (*image)->setPosition(0, 0);
        (*image)->setScale(1);
    } else if (!std::holds_alternative<engine::ColorFilter>(obj)) {
        return;
    }
    pool(type).push_back(std::move(obj));
}
