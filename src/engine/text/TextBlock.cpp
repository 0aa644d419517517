#include "engine/text/TextBlock.h"

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/RichText.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace engine {

namespace {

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
    if (text == content) return;
    content = text;
    dirty = true;
}

void TextBlock::setFormat(const TextFormat& format) {
    if (format == fmt) return;
    fmt = format;
    dirty = true;
}

void TextBlock::setBox(float width, float height) {
    if (width == box.width && height == box.height) return;
    box = {width, height};
    dirty = true;
}

void TextBlock::setResolution(float scale) {
    if (!(scale > 0) || !std::isfinite(scale) || scale == pixelsPerUnit) return;
    pixelsPerUnit = scale;
    dirty = true;
}

const std::vector<GlyphQuad>& TextBlock::quads() {
    update();
    return cells;
}

TextRect TextBlock::textBounds() {
    update();
    const float r = pixelsPerUnit;
    return {laid.bounds.x / r, laid.bounds.y / r, laid.bounds.width / r, laid.bounds.height / r};
}

const TextLayoutResult& TextBlock::layout() {
    update();
    return laid;
}

int TextBlock::usedSize() {
    update();
    return pixelsPerUnit == 1 ? laid.size
                              : static_cast<int>(std::lround(static_cast<float>(laid.size) / pixelsPerUnit));
}

void TextBlock::update() {
    if (!dirty) return;
    dirty = false;
    ++builds;
    cells.clear();
    const std::vector<TextRun> runs =
        fmt.html ? RichText::parse(content) : std::vector<TextRun>{{content, {}}};
    const float r = pixelsPerUnit;
    TextFormat scaled = fmt;
    if (r != 1) {
        scaled.size =
            fmt.size > 0 ? std::max(1, static_cast<int>(std::lround(static_cast<float>(fmt.size) * r))) : 0;
        scaled.glowBlur = static_cast<int>(std::lround(static_cast<float>(fmt.glowBlur) * r));
    }
    FontMeasure measure(fmt.font, fmt.bold);
    laid = TextLayout::layout(runs, scaled, {box.width * r, box.height * r}, measure);
    Font* font = laid.glyphs.empty() ? nullptr : measure.at(laid.size);
    if (!font) return;
    GlyphStyle style{fmt.glow, 0xFFFFFF, fmt.glowColor, fmt.glowAlpha, scaled.glowBlur};
    GlyphCache& cache = GlyphCache::instance();
    cells.reserve(laid.glyphs.size());
    for (const LaidGlyph& g : laid.glyphs) {
        style.fill = g.color & 0xFFFFFF;
        const GlyphSlot& slot = cache.slot(*font, g.cp, style);
        if (slot.page < 0) continue;
        const SDL_FRect dst{(g.x + static_cast<float>(slot.left)) / r,
                            (g.y + static_cast<float>(slot.top)) / r, static_cast<float>(slot.src.w) / r,
                            static_cast<float>(slot.src.h) / r};
        const std::uint32_t color = slot.tinted ? 0xFF000000 | style.fill : 0xFFFFFFFF;
        cells.push_back({slot.page, slot.src, dst, color});
    }
}

} // namespace engine
