#include "engine/text/GlyphPage.h"

namespace engine {

namespace {
constexpr int padding = 1;
}

GlyphPage::GlyphPage() : pixels(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_ARGB8888)) {
    if (pixels) SDL_FillRect(pixels, nullptr, 0x00FFFFFF);
}

GlyphPage::~GlyphPage() {
    SDL_FreeSurface(pixels);
}

bool GlyphPage::allocate(int w, int h, SDL_Rect& out) {
    if (!pixels || w + padding > size || h + padding > size) return false;
    if (cursorX + w + padding > size) {
        shelfY += shelfHeight;
        cursorX = 0;
        shelfHeight = 0;
    }
    if (shelfY + h + padding > size) return false;
    out = {cursorX, shelfY, w, h};
    cursorX += w + padding;
    if (h + padding > shelfHeight) shelfHeight = h + padding;
    return true;
}

std::uint32_t* GlyphPage::row(int y) const {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(pixels->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * pixels->pitch);
}

} // namespace engine
