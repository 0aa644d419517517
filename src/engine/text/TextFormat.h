#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// "left", "center", "right" (and "top", "center", "bottom"); anything else centres.
HAlign parseHAlign(std::string_view name);
VAlign parseVAlign(std::string_view name);

// How a block of text is drawn; fields compare equal when nothing needs redoing.
struct TextFormat {
    std::string font;
    int size = 12;
    std::uint32_t color = 0; // 0xRRGGBB
    bool bold = false;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Center;
    bool autoScale = false;
    bool wordWrap = true;
    bool html = false;
    bool glow = false;
    std::uint32_t glowColor = 0;
    float glowAlpha = 1.0f;
    int glowBlur = 5;

    bool operator==(const TextFormat&) const = default;
};

} // namespace engine
