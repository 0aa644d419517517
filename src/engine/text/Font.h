#pragma once

#include <SDL_ttf.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

// One opened face at one pixel size. Metrics are asked of SDL_ttf once per glyph and kept.
class Font {
public:
    struct Bitmap {
        int width = 0;
        int height = 0;
        int left = 0; // from the pen position
        int top = 0;  // from the top of the line
        std::vector<std::uint8_t> alpha;
    };

    Font(int id, TTF_Font* font_, int size);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int id() const { return fontId_; }
    int size() const { return pixelSize_; }
    float ascent() const { return ascentPx_; }
    float lineHeight() const { return lineHeightPx_; }
    float advance(char32_t cp);
    // Rasterises one glyph, cropped to its ink; the caller caches the result.
    Bitmap rasterize(char32_t cp);

private:
    int fontId_;
    TTF_Font* font_;
    int pixelSize_;
    float ascentPx_;
    float lineHeightPx_;
    std::unordered_map<char32_t, float> advances_;
};

} // namespace engine
