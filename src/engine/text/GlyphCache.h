#pragma once

#include "engine/text/Font.h"
#include "engine/text/GlyphPage.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

struct GlyphStyle {
    bool glow = false;
    std::uint32_t fill = 0xFFFFFF; // baked in only with a glow; plain glyphs are white and tinted
    std::uint32_t glowColor = 0;
    float glowAlpha = 1.0f;
    int glowBlur = 5;
};

// Where a glyph sits in the pages; page -1 means nothing to draw (a space).
struct GlyphSlot {
    int page = -1;
    SDL_Rect src{};
    int left = 0; // from the pen position
    int top = 0;  // from the top of the line
    bool tinted = true;
};

// Every glyph of every font and size is rasterised once by SDL_ttf and kept; glowing variants are
// composed on the CPU from that one rasterisation and stored beside the plain ones.
class GlyphCache {
public:
    static GlyphCache& instance();

    const GlyphSlot& slot(Font& font, char32_t cp, const GlyphStyle& style);
    int pageCount() const { return static_cast<int>(pages_.size()); }
    const GlyphPage& page(int index) const { return *pages_[static_cast<std::size_t>(index)]; }
    std::size_t slotCount() const { return slots_.size(); }

private:
    struct Key {
        std::uint64_t glyph;
        std::uint64_t look;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return std::hash<std::uint64_t>()(k.glyph * 31 ^ k.look);
        }
    };

    const Font::Bitmap& bitmap(Font& font, char32_t cp);
    GlyphSlot store(int width, int height, const std::vector<std::uint32_t>& argb);

    std::unordered_map<std::uint64_t, Font::Bitmap> bitmaps_;
    std::unordered_map<Key, GlyphSlot, KeyHash> slots_;
    std::vector<std::unique_ptr<GlyphPage>> pages_;
};

} // namespace engine
