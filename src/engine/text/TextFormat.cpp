/*
 * Maps alignment names to enum values by exact, case-sensitive match, so "Left" or an empty string
 * also falls through to Center.
 */
#include "engine/text/TextFormat.h"

namespace engine {

HAlign parseHAlign(std::string_view name) {
    if (name == "left") return HAlign::Left;
    if (name == "right") return HAlign::Right;
    return HAlign::Center;
}

VAlign parseVAlign(std::string_view name) {
    if (name == "top") return VAlign::Top;
    if (name == "bottom") return VAlign::Bottom;
    return VAlign::Center;
}

} // namespace engine
