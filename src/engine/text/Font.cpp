/*
 * Measures and rasterises the glyphs of one TTF_Font, which it closes on destruction. Advances are
 * cached by code point; bitmaps are rendered afresh on each call, reduced to alpha and cropped to
 * their ink.
 */
#include "engine/text/Font.h"

#include "engine/text/Ttf.h"

#include <algorithm>

namespace engine {

Font::Font(int id, TTF_Font* font_, int size)
    : fontId_(id), font_(font_), pixelSize_(size), ascentPx_(static_cast<float>(Ttf::ascent(font_))),
      lineHeightPx_(static_cast<float>(std::max(Ttf::height(font_), Ttf::lineSkip(font_)))) {}

Font::~Font() {
    // TTF_Quit takes down the library state that closing a font needs, so after it the handle is
    // left alone.
    if (TTF_WasInit() > 0) TTF_CloseFont(font_);
}

float Font::advance(char32_t cp) {
    auto it = advances_.find(cp);
    if (it != advances_.end()) return it->second;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
    // A glyph without metrics is cached with advance 0, so the lookup is not repeated.
    if (!Ttf::metrics(font_, cp, minX, maxX, minY, maxY, adv)) adv = 0;
    return advances_.emplace(cp, static_cast<float>(adv)).first->second;
}

// Failures and glyphs without ink, such as a space, both return the Bitmap as constructed.
Font::Bitmap Font::rasterize(char32_t cp) {
    Bitmap out;
    int minX = 0, maxX = 0, minY = 0, maxY = 0, adv = 0;
    if (!Ttf::metrics(font_, cp, minX, maxX, minY, maxY, adv)) return out;
    SDL_Surface* raw = Ttf::renderGlyph(font_, cp);
    if (!raw) return out;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(raw);
    if (!s) return out;
    SDL_LockSurface(s);
    // Crop to the inked box so atlas pages hold no empty margins.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    // The pitch counts bytes and can exceed four times the width, so rows are stepped in bytes
    // before the cast.
    auto alphaAt = [s](int x, int y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * s->pitch);
        return static_cast<std::uint8_t>(row[x] >> 24);
    };
    for (int y = 0; y < s->h; ++y) {
        for (int x = 0; x < s->w; ++x) {
            if (alphaAt(x, y) == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x);
            y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    }
    // Without ink x1 is still -1 and the block is skipped. Ink in columns 2 to 6 gives a width of
    // 6 - 2 + 1 = 5.
    if (x1 >= x0) {
        out.width = x1 - x0 + 1;
        out.height = y1 - y0 + 1;
        // SDL_ttf puts the pen at the surface's left edge unless the glyph reaches left of it.
        out.left = x0 + std::min(minX, 0);
        out.top = y0;
        out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                out.alpha[static_cast<std::size_t>(y) * out.width + x] = alphaAt(x0 + x, y0 + y);
    }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
}

} // namespace engine
