#pragma once

#include "engine/text/Font.h"

#include <map>
#include <memory>
#include <string>
#include <tuple>

namespace engine {

// Where a family name leads on this machine.
struct FontFace {
    std::string file;
    int index = 0;
    bool realBold = false;
};

// Maps the family names the game asks for to installed faces that can draw Chinese, and keeps every
// font it opens for the rest of the run.
class FontLibrary {
public:
    static FontLibrary& instance();

    // Empty file when the machine has no usable face at all.
    const FontFace& resolve(const std::string& family, bool bold);
    // Null when no face could be opened; callers then draw nothing.
    Font* font(const std::string& family, int size, bool bold);
    int openedCount() const { return static_cast<int>(fonts_.size()); }

private:
    FontFace lookup(const std::string& family, bool bold) const;

    std::map<std::pair<std::string, bool>, FontFace> faces_;
    std::map<std::tuple<std::string, int, int, int>, std::unique_ptr<Font>> fonts_;
};

} // namespace engine
