/*
 * Packs glyph cells from left to right onto shelves in a fixed-size surface; a cell must be
 * allocated before its rows are written.
 */
#include "engine/text/GlyphPage.h"

namespace engine {

namespace {
constexpr int padding = 1;
}

GlyphPage::GlyphPage()
    : pixels_(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (pixels_) SDL_FillRect(pixels_, nullptr, 0x00FFFFFF);
}

GlyphPage::~GlyphPage() {
    SDL_FreeSurface(pixels_);
}

bool GlyphPage::allocate(int w, int h, SDL_Rect& out) {
    if (!pixels_ || w + padding > size || h + padding > size) return false;
    // With cursorX_ at 1000, a 30 px cell would need 1031, so a new shelf starts below the tallest
    // cell of this one.
    if (cursorX_ + w + padding > size) {
        shelfY_ += shelfHeight_;
        cursorX_ = 0;
        shelfHeight_ = 0;
    }
    if (shelfY_ + h + padding > size) return false;
    out = {cursorX_, shelfY_, w, h};
    cursorX_ += w + padding;
    if (h + padding > shelfHeight_) shelfHeight_ = h + padding;
    return true;
}

std::uint32_t* GlyphPage::row(int y) const {
    // Pitch counts bytes, so the step to a row is made on a byte pointer.
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels_->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * pixels_->pitch);
}

} // namespace engine
