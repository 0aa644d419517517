#pragma once

#include "Canvas.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace assetpack {

// Named colours of the art style, read from lines "name #RRGGBB" or "name #RRGGBBAA".
class Palette {
public:
    // Adds the lines of `text`; a malformed line is an error naming its line number.
    bool parse(std::string_view text, std::string* error);
    // A palette name, or a literal "#RRGGBB" / "#RRGGBBAA".
    std::optional<Color> find(std::string_view name) const;

    static std::optional<Color> parseHex(std::string_view hex);

private:
    std::map<std::string, Color, std::less<>> colors_;
};

} // namespace assetpack
