#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

// One atlas page of rasterised glyphs (ARGB8888, straight alpha), filled shelf by shelf. Every cell
// written is logged, so each uploader copies only the cells added since its last look.
class GlyphPage {
public:
    static constexpr int size = 1024;

    GlyphPage();
    ~GlyphPage();
    GlyphPage(const GlyphPage&) = delete;
    GlyphPage& operator=(const GlyphPage&) = delete;

    // Reserves a w x h cell (1 px apart from its neighbours); false when the page is full.
    bool allocate(int w, int h, SDL_Rect& out);
    SDL_Surface* surface() const { return pixels_; }
    std::uint32_t* row(int y) const;
    void markChanged(const SDL_Rect& cell) { changes_.push_back(cell); }
    // Cells written so far, oldest first; an uploader remembers how many it has seen.
    const std::vector<SDL_Rect>& changedCells() const { return changes_; }

private:
    SDL_Surface* pixels_;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    int cursorX_ = 0;
    std::vector<SDL_Rect> changes_;
};

} // namespace engine
