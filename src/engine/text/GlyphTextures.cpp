/*
 * Mirrors the glyph cache's pages into textures of one renderer, on demand. The first request
 * uploads the whole page; later ones copy only the cells logged since, with seen as the position
 * in the page's log. After a reset the textures are rebuilt from the surfaces the cache keeps in
 * memory.
 */
#include "engine/text/GlyphTextures.h"

#include "engine/text/GlyphCache.h"

namespace engine {

GlyphTextures::GlyphTextures(SDL_Renderer* renderer) : target_(renderer) {}

GlyphTextures::~GlyphTextures() {
    reset();
}

void GlyphTextures::reset() {
    for (Upload& u : uploads_)
        if (u.texture) SDL_DestroyTexture(u.texture);
    uploads_.clear();
}

SDL_Texture* GlyphTextures::page(int index) {
    const GlyphCache& cache = GlyphCache::instance();
    if (index < 0 || index >= cache.pageCount() || !target_) return nullptr;
    if (uploads_.size() <= static_cast<std::size_t>(index))
        uploads_.resize(static_cast<std::size_t>(index) + 1);
    // Resizing may move the entries, so the reference is taken only afterwards.
    Upload& u = uploads_[static_cast<std::size_t>(index)];
    const GlyphPage& page = cache.page(index);
    if (!u.texture) {
        u.texture = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                      GlyphPage::size, GlyphPage::size);
        if (!u.texture) return nullptr;
        SDL_SetTextureBlendMode(u.texture, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(u.texture, nullptr, page.surface()->pixels, page.surface()->pitch);
        // The full upload already holds every logged cell, so the loop below has nothing left to
        // copy.
        u.seen = page.changedCells().size();
    }
    const auto& cells = page.changedCells();
    for (; u.seen < cells.size(); ++u.seen) {
        const SDL_Rect& cell = cells[u.seen];
        SDL_UpdateTexture(u.texture, &cell, page.row(cell.y) + cell.x, page.surface()->pitch);
    }
    return u.texture;
}

} // namespace engine
