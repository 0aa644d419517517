/*
 * Turns UTF-8 text into canvases of coloured pixels. The constructor asks fontconfig for a regular
 * and a bold face and keeps a failure for ready(), so callers should check that first. All drawing
 * goes through render(), which takes its font from the cache in fonts_ and copies SDL_ttf's
 * surface into a Canvas; renderStyled() and drawCentred() layer outline and face from its results.
 * The cache fills on demand without a lock, so one painter must not be used from several threads
 * at once.
 */
#include "TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace assetpack {
namespace {

const char* const FAMILY = "Noto Sans CJK SC";

// Fontconfig returns its nearest match, so success does not prove that the requested family is
// installed. The index selects a face inside a collection file that holds several.
bool match(const char* pattern, std::string& path, int& index) {
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern));
    if (!pat) return false;
    // Both substitutions must precede FcFontMatch, which expects a pattern completed with the
    // configured rules and defaults.
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    FcPattern* found = FcFontMatch(nullptr, pat, &result);
    FcPatternDestroy(pat);
    if (!found) return false;
    FcChar8* file = nullptr;
    bool ok = FcPatternGetString(found, FC_FILE, 0, &file) == FcResultMatch;
    if (ok) {
        // The string belongs to `found`, so it is copied before that pattern is destroyed.
        path = reinterpret_cast<const char*>(file);
        if (FcPatternGetInteger(found, FC_INDEX, 0, &index) != FcResultMatch) index = 0;
    }
    FcPatternDestroy(found);
    return ok;
}

} // namespace

TextPainter::TextPainter() {
    if (TTF_Init() != 0) {
        error_ = std::string("TTF_Init: ") + TTF_GetError();
        return;
    }
    const std::string regular = std::string(FAMILY) + ":weight=regular";
    const std::string bold = std::string(FAMILY) + ":weight=bold";
    if (!match(regular.c_str(), regularPath_, regularIndex_)) error_ = std::string("no font for ") + FAMILY;
    // A missing bold face is no error: bold text then uses the regular file and index.
    if (!match(bold.c_str(), boldPath_, boldIndex_)) {
        boldPath_ = regularPath_;
        boldIndex_ = regularIndex_;
    }
}

TextPainter::~TextPainter() {
    // Fonts must be closed while SDL_ttf is still initialised, hence before TTF_Quit.
    for (auto& [key, f] : fonts_)
        TTF_CloseFont(f);
    TTF_Quit();
    FcFini(); // fontconfig's own caches, so leak checkers see a clean exit
}

bool TextPainter::ready(std::string* error) const {
    if (error_.empty()) return true;
    if (error) *error = error_;
    return false;
}

// The outline is state of the opened font, so it is part of the key and a cached font never needs
// changing. The cache owns the pointer; a failed open returns null and is not stored, so the next
// call tries again.
TTF_Font* TextPainter::font(int size, bool bold, int outline) {
    const auto key = std::make_tuple(size, bold, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    const std::string& path = bold ? boldPath_ : regularPath_;
    TTF_Font* f = TTF_OpenFontIndex(path.c_str(), size, bold ? boldIndex_ : regularIndex_);
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(f, outline);
        fonts_[key] = f;
    }
    return f;
}

Canvas TextPainter::render(const std::string& text, int size, bool bold, int outline, Color color) {
    TTF_Font* f = font(size, bold, outline);
    if (!f || text.empty()) return Canvas(0, 0);
    SDL_Surface* rendered =
        TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{color.r, color.g, color.b, 255});
    if (!rendered) return Canvas(0, 0);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) return Canvas(0, 0);
    Canvas out(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            const uint8_t* p = row + x * 4;
            // Glyph coverage is scaled by the colour's own alpha: coverage 200 with color.a 128
            // gives 200 * 128 / 255 = 100.
            out.blend(x, y, {p[0], p[1], p[2], static_cast<uint8_t>(p[3] * color.a / 255)});
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return out;
}

Canvas TextPainter::renderStyled(const std::string& text, const TextStyle& style) {
    Canvas face = render(text, style.size, style.bold, 0, style.color);
    if (face.width() == 0) return face;
    if (style.bottom) {
        const Trim ink = face.opaqueBounds();
        for (int y = ink.y; y < ink.y + ink.height; ++y) {
            // Goes from 0 on the first inked row to 1 on the last: 5 rows give 0, 0.25, 0.5, 0.75
            // and 1. A single row would divide by zero, so it keeps the top colour.
            const double t = ink.height > 1 ? static_cast<double>(y - ink.y) / (ink.height - 1) : 0;
            const auto lerp = [t](uint8_t a, uint8_t b) { return a + (b - a) * t; };
            const Color row{static_cast<uint8_t>(lerp(style.color.r, style.bottom->r)),
                            static_cast<uint8_t>(lerp(style.color.g, style.bottom->g)),
                            static_cast<uint8_t>(lerp(style.color.b, style.bottom->b)), 255};
            for (int x = 0; x < face.width(); ++x) {
                const uint8_t alpha = face.pixels()[(static_cast<size_t>(y) * face.width() + x) * 4 + 3];
                face.set(x, y, {row.r, row.g, row.b, alpha});
            }
        }
    }
    const int o = style.outline;
    // A 40x20 face with outline 2 and shadow 3 gets a 44x27 canvas. The shadow is a copy of the
    // ring, so without an outline it adds height but draws nothing.
    Canvas out(face.width() + 2 * o, face.height() + 2 * o + style.shadow);
    if (o > 0) {
        const Canvas ring = render(text, style.size, style.bold, o, style.outlineColor);
        if (style.shadow > 0) out.draw(ring, 0, style.shadow, 0.8);
        out.draw(ring, 0, 0);
    }
    out.draw(face, o, o);
    return out;
}

Trim TextPainter::inkBounds(const std::string& text, const TextStyle& style) {
    return renderStyled(text, style).opaqueBounds();
}

void TextPainter::drawCentred(Canvas& canvas, const std::string& text, const TextStyle& style, int x, int y,
                              int w, int h) {
    if (text.empty() || !error_.empty()) return;
    int size = std::max(style.size, 6);
    // Size 6 is the floor and is drawn even if it overflows the box. Height is judged by the
    // ascent alone, so the line box may still be taller than `h`, which makes the vertical offset
    // negative.
    for (; size > 6; --size) {
        TTF_Font* f = font(size, style.bold, 0);
        int tw = 0, th = 0;
        if (!f || TTF_SizeUTF8(f, text.c_str(), &tw, &th) != 0) return;
        if (tw + 2 * style.outline <= w && TTF_FontAscent(f) <= h) break;
    }
    const Canvas face = render(text, size, style.bold, 0, style.color);
    const int fx = x + (w - face.width()) / 2;
    const int fy = y + (h - face.height()) / 2;
    if (style.outline > 0) {
        const Canvas ring = render(text, size, style.bold, style.outline, style.outlineColor);
        // The ring's canvas extends past the face by the outline width on each side; shifting it
        // back lines the glyphs up.
        canvas.draw(ring, fx - style.outline, fy - style.outline);
    }
    canvas.draw(face, fx, fy);
}

} // namespace assetpack
