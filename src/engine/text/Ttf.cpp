/*
 * Forwards each operation to SDL_ttf and raises a shared call count first, so failed calls count
 * too.
 */
#include "engine/text/Ttf.h"

namespace engine {

bool Ttf::init() {
    ++callCount;
    // TTF_Init is reference counted, so it is skipped when the library is already up.
    return TTF_WasInit() > 0 || TTF_Init() == 0;
}

TTF_Font* Ttf::open(const std::string& file, int size, long faceIndex, int style) {
    ++callCount;
    TTF_Font* font = TTF_OpenFontIndex(file.c_str(), size, faceIndex);
    if (font) TTF_SetFontStyle(font, style);
    return font;
}

int Ttf::ascent(TTF_Font* font) {
    ++callCount;
    return TTF_FontAscent(font);
}

int Ttf::height(TTF_Font* font) {
    ++callCount;
    return TTF_FontHeight(font);
}

int Ttf::lineSkip(TTF_Font* font) {
    ++callCount;
    return TTF_FontLineSkip(font);
}

bool Ttf::metrics(TTF_Font* font, char32_t cp, int& minX, int& maxX, int& minY, int& maxY, int& advance) {
    ++callCount;
    return TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &advance) == 0;
}

SDL_Surface* Ttf::renderGlyph(TTF_Font* font, char32_t cp) {
    ++callCount;
    ++renderCount;
    // White pixels with the glyph's coverage in alpha; the caller owns the surface, which is null
    // on failure.
    return TTF_RenderGlyph32_Blended(font, cp, SDL_Color{255, 255, 255, 255});
}

} // namespace engine
