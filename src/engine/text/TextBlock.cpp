/*
 * Turns text, a format and a box into positioned glyph quads, built lazily. The setters mark the
 * block dirty only on a real change; quads, textBounds, layout and usedSize run update first,
 * which parses, lays out in device pixels and fetches glyph slots. Results are divided by the
 * resolution to return to the caller's units, except for layout, which reports pixels.
 */
#include "engine/text/TextBlock.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/RichText.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

// Remembers the font for each size, null included, during one layout. It refers to the family
// string without owning it, so it must not outlive the format it was made from.
class FontMeasure : public TextMeasure {
public:
    FontMeasure(const std::string& family, bool bold) : family(family), bold(bold) {}

    Font* at(int size) {
        auto it = fonts.find(size);
        if (it == fonts.end())
            it = fonts.emplace(size, FontLibrary::instance().font(family, size, bold)).first;
        return it->second;
    }
    float advance(char32_t cp, int size) override {
        Font* f = at(size);
        return f ? f->advance(cp) : 0.0f;
    }
    float lineHeight(int size) override {
        Font* f = at(size);
        return f ? f->lineHeight() : static_cast<float>(size);
    }

private:
    const std::string& family;
    bool bold;
    std::map<int, Font*> fonts;
};

} // namespace

void TextBlock::setText(std::string_view text) {
    if (text == content_) return;
    content_ = text;
    dirty_ = true;
}

void TextBlock::setFormat(const TextFormat& format) {
    if (format == fmt_) return;
    fmt_ = format;
    dirty_ = true;
}

void TextBlock::setBox(float width, float height) {
    if (width == box_.width && height == box_.height) return;
    box_ = {width, height};
    dirty_ = true;
}

void TextBlock::setResolution(float scale) {
    // The negated test refuses NaN along with 0 and negatives; results are later divided by this
    // value.
    if (!(scale > 0) || !std::isfinite(scale) || scale == pixelsPerUnit_) return;
    pixelsPerUnit_ = scale;
    dirty_ = true;
}

const std::vector<GlyphQuad>& TextBlock::quads() {
    update();
    return cells_;
}

TextRect TextBlock::textBounds() {
    update();
    const float r = pixelsPerUnit_;
    return {laid_.bounds.x / r, laid_.bounds.y / r, laid_.bounds.width / r, laid_.bounds.height / r};
}

const TextLayoutResult& TextBlock::layout() {
    update();
    return laid_;
}

int TextBlock::usedSize() {
    update();
    // Size 15 at scale 1.5 is laid out at 23 (22.5 rounded), and 23 / 1.5 rounds back to 15.
    return pixelsPerUnit_ == 1
               ? laid_.size
               : static_cast<int>(std::lround(static_cast<float>(laid_.size) / pixelsPerUnit_));
}

void TextBlock::update() {
    if (!dirty_) return;
    // Cleared up front, so a build that finds no font is not retried until something changes.
    dirty_ = false;
    ++builds_;
    cells_.clear();
    const std::vector<TextRun> runs =
        fmt_.html ? RichText::parse(content_) : std::vector<TextRun>{{content_, {}}};
    const float r = pixelsPerUnit_;
    TextFormat scaled = fmt_;
    if (r != 1) {
        // Rounding must not shrink a small positive size to 0, so 1 is the floor; 0 and below go
        // on as 0.
        scaled.size =
            fmt_.size > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(fmt_.size) * r))) : 0;
        scaled.glowBlur = static_cast<int>(std::lround(static_cast<float>(fmt_.glowBlur) * r));
    }
    FontMeasure measure(fmt_.font, fmt_.bold);
    laid_ = TextLayout::layout(runs, scaled, {box_.width * r, box_.height * r}, measure);
    Font* font = laid_.glyphs.empty() ? nullptr : measure.at(laid_.size);
    if (!font) return;
    GlyphStyle style{fmt_.glow, 0xFFFFFF, fmt_.glowColor, fmt_.glowAlpha, scaled.glowBlur};
    GlyphCache& cache = GlyphCache::instance();
    cells_.reserve(laid_.glyphs.size());
    for (const LaidGlyph& g : laid_.glyphs) {
        style.fill = g.color & 0xFFFFFF;
        const GlyphSlot& slot = cache.slot(*font, g.cp, style);
        if (slot.page < 0) continue;
        // At scale 2, a glyph at pixel 30 with left 1 lands at 15.5 units.
        const SDL_FRect dst{(g.x + static_cast<float>(slot.left)) / r,
                            (g.y + static_cast<float>(slot.top)) / r, static_cast<float>(slot.src.w) / r,
                            static_cast<float>(slot.src.h) / r};
        // Plain slots are white and take the text colour here; glow slots already hold theirs, so
        // white leaves them unchanged.
        const std::uint32_t color = slot.tinted ? 0xFF000000 | style.fill : 0xFFFFFFFF;
        cells_.push_back({slot.page, slot.src, dst, color});
    }
}

} // namespace engine
