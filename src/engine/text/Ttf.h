#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <string>

namespace engine {

// The one door to SDL_ttf: every call is counted, so tests and benchmarks can prove a quiet frame.
class Ttf {
public:
    static bool init();
    static TTF_Font* open(const std::string& file, int size, long faceIndex, int style);
    static int ascent(TTF_Font* font);
    static int height(TTF_Font* font);
    static int lineSkip(TTF_Font* font);
    static bool metrics(TTF_Font* font, char32_t cp, int& minX, int& maxX, int& minY, int& maxY,
                        int& advance);
    static SDL_Surface* renderGlyph(TTF_Font* font, char32_t cp);

    static std::uint64_t calls() { return callCount; }
    static std::uint64_t renders() { return renderCount; }

private:
    static inline std::uint64_t callCount = 0;
    static inline std::uint64_t renderCount = 0;
};

} // namespace engine
