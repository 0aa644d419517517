#pragma once

#include "engine/text/TextFormat.h"
#include "engine/text/TextLayout.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One glyph to draw: a cell of a glyph-cache page placed in the block's own coordinates.
struct GlyphQuad {
    int page = 0;
    SDL_Rect src{};
    SDL_FRect dst{};
    std::uint32_t color = 0xFFFFFFFF; // 0xAARRGGBB multiplied into the cell
};

// A text in a box with its format, turned into glyph quads. Layout and rasterisation run only when
// the text, the format or the box changed since the quads were last asked for.
class TextBlock {
public:
    void setText(std::string_view text);
    const std::string& text() const { return content_; }
    void setFormat(const TextFormat& format);
    const TextFormat& format() const { return fmt_; }
    void setBox(float width, float height);
    float width() const { return box_.width; }
    float height() const { return box_.height; }
    // Screen pixels per unit of the box: glyphs are rasterised at size x resolution so that a
    // scaled-up canvas still gets sharp text. Quads and bounds stay in box units.
    void setResolution(float scale);
    float resolution() const { return pixelsPerUnit_; }

    const std::vector<GlyphQuad>& quads();
    TextRect textBounds();
    // In pixels of the resolution.
    const TextLayoutResult& layout();
    // The font size after shrinking to fit.
    int usedSize();
    // Grows whenever the quads were rebuilt.
    std::uint64_t revision() const { return builds_; }

private:
    void update();

    std::string content_;
    TextFormat fmt_;
    LayoutBox box_;
    float pixelsPerUnit_ = 1;
    bool dirty_ = true;
    std::uint64_t builds_ = 0;
    TextLayoutResult laid_;
    std::vector<GlyphQuad> cells_;
};

} // namespace engine
