/*
 * Turns an item quality into a table entry by clamping quality - 1 to 0..5: quality 0 gives entry
 * 0, quality 9 gives entry 5.
 */
#include "game/configs/ConfigConst.h"

#include <algorithm>

namespace ConfigConst {

namespace {
std::size_t qualityIndex(int quality) {
    return static_cast<std::size_t>(std::clamp(quality - 1, 0, static_cast<int>(COLOR_QUALITY.size()) - 1));
}
} // namespace

std::uint32_t qualityColor(int quality) {
    return COLOR_QUALITY[qualityIndex(quality)];
}
const char* qualityChatColor(int quality) {
    return COLOR_CHAT_QUALITY[qualityIndex(quality)];
}

} // namespace ConfigConst
