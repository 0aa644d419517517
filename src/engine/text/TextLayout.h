#pragma once

#include "engine/text/RichText.h"
#include "engine/text/TextFormat.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// Glyph advances and line heights at a pixel size; the real one reads fonts, tests use fixed widths.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual float advance(char32_t cp, int size) = 0;
    virtual float lineHeight(int size) = 0;
};

struct LaidGlyph {
    char32_t cp = 0;
    std::size_t index = 0; // position among the characters of the text
    float x = 0;           // pen position
    float y = 0;           // top of its line
    float advance = 0;
    std::uint32_t color = 0;
};

struct LaidLine {
    std::size_t begin = 0; // character position of its first character
    std::size_t firstGlyph = 0, glyphCount = 0;
    float x = 0, y = 0;
    float width = 0; // without trailing spaces
};

struct TextRect {
    float x = 0, y = 0, width = 0, height = 0;
};

struct TextLayoutResult {
    int size = 0; // the size used, smaller than asked when shrunk to fit
    std::vector<LaidGlyph> glyphs;
    std::vector<LaidLine> lines;
    TextRect bounds; // the text's box inside the field
};

struct LayoutBox {
    float width = 0;
    float height = 0;
};

// Breaks, aligns and (with autoScale) shrinks text inside a box with a 2 px gutter on every side.
class TextLayout {
public:
    static constexpr float gutter = 2.0f;

    static TextLayoutResult layout(const std::vector<TextRun>& runs, const TextFormat& format, LayoutBox box,
                                   TextMeasure& measure);
};

} // namespace engine
