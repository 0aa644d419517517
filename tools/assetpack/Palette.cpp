/*
 * Reads text lines into a map from name to colour and answers lookups from it. The parser and the
 * lookup both rely on parseHex, so a literal such as "#102030" means the same in a palette line
 * and in a lookup.
 */
#include "Palette.h"

#include <sstream>

namespace assetpack {

std::optional<Color> Palette::parseHex(std::string_view hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex[0] != '#') return std::nullopt;
    uint32_t v = 0;
    for (char c : hex.substr(1)) {
        int d = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : -1;
        if (d < 0) return std::nullopt;
        v = v * 16 + static_cast<uint32_t>(d);
    }
    // Six digits leave alpha out, so it becomes opaque: "#102030" gives 0x102030 and then
    // 0x102030FF.
    if (hex.size() == 7) v = v << 8 | 0xFF;
    return Color{static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                 static_cast<uint8_t>(v)};
}

// Lines before a malformed one stay stored when this returns false, and a repeated name takes the
// later colour.
bool Palette::parse(std::string_view text, std::string* error) {
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string name, value, extra;
        if (!(words >> name) || name[0] == '#') continue; // blank or comment line
        auto color = (words >> value) ? parseHex(value) : std::nullopt;
        if (!color || (words >> extra)) {
            if (error) *error = "palette line " + std::to_string(number) + ": expected \"name #RRGGBB[AA]\"";
            return false;
        }
        colors_[name] = *color;
    }
    return true;
}

std::optional<Color> Palette::find(std::string_view name) const {
    // No stored name can start with '#', because parse skips such lines as comments.
    if (!name.empty() && name[0] == '#') return parseHex(name);
    auto it = colors_.find(name);
    if (it == colors_.end()) return std::nullopt;
    return it->second;
}

} // namespace assetpack
