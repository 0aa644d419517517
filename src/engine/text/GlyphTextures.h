#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace engine {

// The glyph-cache pages as SDL textures of one renderer, for drawing outside the display tree.
// Each page is uploaded cell by cell as the cache fills it.
class GlyphTextures {
public:
    explicit GlyphTextures(SDL_Renderer* renderer);
    ~GlyphTextures();
    GlyphTextures(const GlyphTextures&) = delete;
    GlyphTextures& operator=(const GlyphTextures&) = delete;

    SDL_Renderer* renderer() const { return target_; }
    // Null when the page cannot be uploaded.
    SDL_Texture* page(int index);
    // Drops every upload (the render device was lost).
    void reset();

private:
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::size_t seen = 0;
    };

    SDL_Renderer* target_;
    std::vector<Upload> uploads_;
};

} // namespace engine
