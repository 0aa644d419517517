/*
 * Renders glyphs into ARGB cells on atlas pages and hands out their positions. On a miss, slot
 * takes the glyph's coverage from bitmap, turns it into white or glowing pixels, and lets store
 * copy them to the last page and log the cell for uploaders. Nothing is evicted and both maps keep
 * their nodes in place, so returned references stay valid while the cache lives.
 */
#include "engine/text/GlyphCache.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint64_t glyphKey(const Font& font, char32_t cp) {
    return static_cast<std::uint64_t>(font.id()) << 32 | cp;
}

std::uint64_t lookKey(const GlyphStyle& s) {
    // Plain glyphs share key 0 whatever their fill, since they are stored white and coloured when
    // drawn.
    if (!s.glow) return 0;
    const auto alpha = static_cast<std::uint64_t>(std::lround(std::clamp(s.glowAlpha, 0.0f, 1.0f) * 255));
    const auto blur = static_cast<std::uint64_t>(std::clamp(s.glowBlur, 0, 63));
    // Bit 63 marks a glow and keeps the key from being 0; fill takes bits 38 to 61, glow colour 14
    // to 37, alpha 6 to 13 and blur 0 to 5. The clamps above keep alpha and blur inside their
    // fields.
    return 1ULL << 63 | (s.fill & 0xFFFFFFULL) << 38 | (s.glowColor & 0xFFFFFFULL) << 14 | alpha << 6 | blur;
}

// A soft outline: the ink grown by one pixel, then box-blurred both ways.
std::vector<float> glowMask(const Font::Bitmap& b, int pad, int radius) {
    const int w = b.width + 2 * pad, h = b.height + 2 * pad;
    std::vector<float> ink(static_cast<std::size_t>(w) * h, 0.0f);
    auto at = [w](std::vector<float>& v, int x, int y) -> float& {
        return v[static_cast<std::size_t>(y) * w + x];
    };
    for (int y = 0; y < b.height; ++y)
        for (int x = 0; x < b.width; ++x)
            at(ink, x + pad, y + pad) = b.alpha[static_cast<std::size_t>(y) * b.width + x] / 255.0f;
    std::vector<float> grown(ink.size(), 0.0f);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float m = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx >= 0 && sy >= 0 && sx < w && sy < h) m = std::max(m, at(ink, sx, sy));
                }
            at(grown, x, y) = m;
        }
    std::vector<float> pass(ink.size(), 0.0f);
    const float n = static_cast<float>(2 * radius + 1);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int k = std::max(0, x - radius); k <= std::min(w - 1, x + radius); ++k)
                sum += at(grown, k, y);
            at(pass, x, y) = sum / n;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float sum = 0;
            for (int k = std::max(0, y - radius); k <= std::min(h - 1, y + radius); ++k)
                sum += at(pass, x, k);
            // Blurring thins a narrow outline, so the average is doubled and capped at 1: 0.3
            // becomes 0.6, 0.7 becomes 1.
            at(grown, x, y) = std::min(1.0f, 2.0f * sum / n);
        }
    return grown;
}

} // namespace

GlyphCache& GlyphCache::instance() {
    static GlyphCache cache;
    return cache;
}

const Font::Bitmap& GlyphCache::bitmap(Font& font, char32_t cp) {
    const std::uint64_t key = glyphKey(font, cp);
    auto it = bitmaps_.find(key);
    if (it == bitmaps_.end()) it = bitmaps_.emplace(key, font.rasterize(cp)).first;
    return it->second;
}

GlyphSlot GlyphCache::store(int width, int height, const std::vector<std::uint32_t>& argb) {
    GlyphSlot slot;
    SDL_Rect rect{};
    // Only the last page is tried; earlier ones are not revisited. A cell too large even for an
    // empty page returns a slot with page -1.
    if (pages_.empty() || !pages_.back()->allocate(width, height, rect)) {
        pages_.push_back(std::make_unique<GlyphPage>());
        if (!pages_.back()->allocate(width, height, rect)) return slot;
    }
    GlyphPage& page = *pages_.back();
    for (int y = 0; y < height; ++y)
        std::copy_n(argb.begin() + static_cast<std::ptrdiff_t>(y) * width, width,
                    page.row(rect.y + y) + rect.x);
    page.markChanged(rect);
    slot.page = static_cast<int>(pages_.size()) - 1;
    slot.src = rect;
    return slot;
}

const GlyphSlot& GlyphCache::slot(Font& font, char32_t cp, const GlyphStyle& style) {
    const Key key{glyphKey(font, cp), lookKey(style)};
    auto it = slots_.find(key);
    if (it != slots_.end()) return it->second;
    const Font::Bitmap& b = bitmap(font, cp);
    GlyphSlot slot;
    if (b.width > 0 && !style.glow) {
        std::vector<std::uint32_t> argb(b.alpha.size());
        std::transform(b.alpha.begin(), b.alpha.end(), argb.begin(),
                       [](std::uint8_t a) { return static_cast<std::uint32_t>(a) << 24 | 0xFFFFFF; });
        slot = store(b.width, b.height, argb);
        slot.left = b.left;
        slot.top = b.top;
    } else if (b.width > 0) {
        // Blur 5 gives radius 3 and pad 4, so a 10 x 12 glyph gets an 18 x 20 cell. The pad is the
        // blur radius plus the one pixel of growth, the full reach of the glow; blur 0 still uses
        // radius 1.
        const int radius = std::max(1, (std::clamp(style.glowBlur, 0, 63) + 1) / 2);
        const int pad = radius + 1;
        const int w = b.width + 2 * pad, h = b.height + 2 * pad;
        const std::vector<float> glow = glowMask(b, pad, radius);
        const float glowAlpha = std::clamp(style.glowAlpha, 0.0f, 1.0f);
        auto channel = [](std::uint32_t c, int shift) { return static_cast<float>((c >> shift) & 0xFF); };
        std::vector<std::uint32_t> argb(static_cast<std::size_t>(w) * h);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool inside = x >= pad && y >= pad && x < pad + b.width && y < pad + b.height;
                const float fa =
                    inside ? b.alpha[static_cast<std::size_t>(y - pad) * b.width + (x - pad)] / 255.0f : 0.0f;
                // The glow lies under the fill and shows only through what the fill leaves
                // uncovered. With fa 0.5, a full mask and glowAlpha 0.5, ga is 0.25 and a is 0.75.
                const float ga = glow[static_cast<std::size_t>(y) * w + x] * glowAlpha * (1 - fa);
                const float a = fa + ga;
                std::uint32_t px = 0x00FFFFFF;
                if (a > 0) {
                    px = static_cast<std::uint32_t>(std::lround(a * 255)) << 24;
                    for (int shift : {16, 8, 0}) {
                        // Dividing by a turns the weighted sum back into straight alpha, as the
                        // pages store it; in that example the colour is two thirds fill and one
                        // third glow.
                        const float v =
                            (channel(style.fill, shift) * fa + channel(style.glowColor, shift) * ga) / a;
                        px |= static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 255.0f))) << shift;
                    }
                }
                argb[static_cast<std::size_t>(y) * w + x] = px;
            }
        slot = store(w, h, argb);
        // The cell starts pad pixels before the ink on both axes, so the offsets move back to keep
        // the fill where the plain glyph would be.
        slot.left = b.left - pad;
        slot.top = b.top - pad;
        slot.tinted = false;
    }
    return slots_.emplace(key, slot).first->second;
}

} // namespace engine
