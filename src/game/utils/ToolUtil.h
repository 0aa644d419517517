#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class Sprite;
}

// Emptying of stored values and display containers, and the blank stripping of configuration values.
class ToolUtil {
public:
    // Lists are emptied element by element (inner lists first), maps cleared, other values reset to
    // null, so every holder of the value sees it empty.
    static void destroy(nlohmann::json& obj);
    static void clearDic(nlohmann::json& dic);
    static void clearObj(nlohmann::json& obj);
    // Every U+0020 removed wherever it stands; tabs, line breaks and other spaces stay.
    static std::string trim(std::string_view str);
    // Removes the children from the last to the first; with `dispose` each child's subtree is
    // taken apart too, so nothing below stays alive through a stray reference to a child.
    static void clearChildren(engine::Sprite* p, bool dispose = false);
};
