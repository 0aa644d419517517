/*
 * Turns laid-out glyph quads into textured vertices and submits them in batches by cache page.
 * Setters pass text, format and box to the block, which does the layout; draw reads its quads and
 * rebuilds the vertices only when the block's revision, the matrix or the alpha differ from the
 * last build. Page textures and the content scale are shared by all fields. Since the scale lives
 * outside the blocks, it is handed to the block before each query that depends on it.
 */
#include "engine/display/TextField.h"

#include "engine/core/MakeShared.h"
#include "engine/display/Redraw.h"
#include "engine/display/TextureRoot.h"
#include "engine/text/GlyphCache.h"

#include <cmath>

namespace engine {

namespace {

// The glyph-cache pages as textures of the display, each fed with the cells added since last time.
class PageRoots {
public:
    // Brings the page's texture up to date before returning it. The page's list of changed cells
    // is read as a growing log, and seen counts the entries already copied. With seen at 5 and 8
    // cells listed, only cells 5, 6 and 7 are converted. An index without a page gives nullptr.
    TextureRoot* root(int index) {
        const GlyphCache& cache = GlyphCache::instance();
        if (index < 0 || index >= cache.pageCount()) return nullptr;
        if (pages.size() <= static_cast<std::size_t>(index))
            pages.resize(static_cast<std::size_t>(index) + 1);
        Page& p = pages[static_cast<std::size_t>(index)];
        const GlyphPage& page = cache.page(index);
        const auto& cells = page.changedCells();
        if (!p.root) {
            p.root = TextureRoot::fromSurface(*page.surface());
            // The whole surface was just taken, so the cells listed so far need no second copy.
            p.seen = cells.size();
            return p.root.get();
        }
        if (p.seen == cells.size()) return p.root.get();
        SDL_Surface* dst = p.root->surface();
        const SDL_Surface* src = page.surface();
        for (; p.seen < cells.size(); ++p.seen) {
            const SDL_Rect& c = cells[p.seen];
            // Converts one cell from the page's pixel format to the texture's, at the same
            // position in both. The destination offset is in bytes: c.y rows of dst->pitch plus
            // four bytes per pixel, so the texture surface must have 32-bit pixels.
            SDL_ConvertPixels(
                c.w, c.h, src->format->format, page.row(c.y) + c.x, src->pitch, dst->format->format,
                static_cast<std::uint8_t*>(dst->pixels) + static_cast<std::ptrdiff_t>(c.y) * dst->pitch +
                    static_cast<std::ptrdiff_t>(c.x) * 4,
                dst->pitch);
        }
        // Marked once after the loop, so a batch of new cells counts as one change.
        p.root->markPixelsChanged();
        return p.root.get();
    }

private:
    struct Page {
        std::shared_ptr<TextureRoot> root;
        std::size_t seen = 0;
    };
    std::vector<Page> pages;
};

double sharedContentScale = 1;

// Built on first use and shared, so fields showing glyphs from the same page use one texture.
PageRoots& pageRoots() {
    static PageRoots roots;
    return roots;
}

} // namespace

std::shared_ptr<TextField> TextField::create(double width, double height, std::string_view text,
                                             const TextFormat& format) {
    return makeShared<TextField>([&](void* at) { ::new (at) TextField(width, height, text, format); });
}

// Fills the block directly, without the comparisons and redraw requests of the setters.
TextField::TextField(double width, double height, std::string_view text, const TextFormat& format) {
    block_.setBox(static_cast<float>(width), static_cast<float>(height));
    block_.setText(text);
    block_.setFormat(format);
    setTouchable(false);
}

// The format setters meet here. Each edits a copy of the current format, so an unchanged value
// compares equal and costs neither a new layout nor a redraw.
void TextField::changed(const TextFormat& format) {
    if (format == block_.format()) return;
    block_.setFormat(format);
    requestRedraw();
}

void TextField::setText(std::string_view text) {
    if (text == block_.text()) return;
    block_.setText(text);
    requestRedraw();
}

void TextField::setFormat(const TextFormat& format) {
    changed(format);
}

void TextField::setFontName(const std::string& family) {
    TextFormat f = format();
    f.font = family;
    changed(f);
}

void TextField::setFontSize(int size) {
    TextFormat f = format();
    f.size = size;
    changed(f);
}

void TextField::setColor(std::uint32_t rgb) {
    TextFormat f = format();
    // The top byte is dropped, so two colours differing only there count as equal. Opacity comes
    // from the node's alpha when drawing.
    f.color = rgb & 0xFFFFFF;
    changed(f);
}

void TextField::setBold(bool on) {
    TextFormat f = format();
    f.bold = on;
    changed(f);
}

void TextField::setHAlign(HAlign align) {
    TextFormat f = format();
    f.hAlign = align;
    changed(f);
}

void TextField::setVAlign(VAlign align) {
    TextFormat f = format();
    f.vAlign = align;
    changed(f);
}

void TextField::setAutoScale(bool on) {
    TextFormat f = format();
    f.autoScale = on;
    changed(f);
}

void TextField::setWordWrap(bool on) {
    TextFormat f = format();
    f.wordWrap = on;
    changed(f);
}

void TextField::setHtml(bool on) {
    TextFormat f = format();
    f.html = on;
    changed(f);
}

void TextField::setGlow(bool on, std::uint32_t rgb, double alpha, int blur) {
    TextFormat f = format();
    f.glow = on;
    f.glowColor = rgb & 0xFFFFFF;
    f.glowAlpha = static_cast<float>(alpha);
    f.glowBlur = blur;
    changed(f);
}

void TextField::setFieldSize(double width, double height) {
    if (width == block_.width() && height == block_.height()) return;
    block_.setBox(static_cast<float>(width), static_cast<float>(height));
    requestRedraw();
}

void TextField::setContentScale(double scale) {
    // Written as a negated test so that NaN is refused along with zero and negative scales.
    if (!(scale > 0) || !std::isfinite(scale) || scale == sharedContentScale) return;
    sharedContentScale = scale;
    requestRedraw();
}

double TextField::contentScale() {
    return sharedContentScale;
}

Rect TextField::textBounds() {
    // setContentScale does not reach the blocks, so the current scale is passed on here; otherwise
    // the answer could belong to an older resolution.
    block_.setResolution(static_cast<float>(sharedContentScale));
    const TextRect r = block_.textBounds();
    return {r.x, r.y, r.width, r.height};
}

int TextField::fontSizeUsed() {
    block_.setResolution(static_cast<float>(sharedContentScale));
    return block_.usedSize();
}

const TextLayoutResult& TextField::layout() {
    block_.setResolution(static_cast<float>(sharedContentScale));
    return block_.layout();
}

void TextField::draw(RenderSupport& support, const RenderState& state) {
    block_.setResolution(static_cast<float>(sharedContentScale));
    const std::vector<GlyphQuad>& quads = block_.quads();
    if (quads.empty()) return;
    // The matrix and alpha are baked into the vertices, so a change in either needs a rebuild just
    // as new text does. Blend mode and filter are passed at submission and need none. builtAlpha_
    // starts at -1 to force the first build.
    if (block_.revision() != builtRevision_ || !(state.matrix == builtMatrix_) ||
        state.alpha != builtAlpha_) {
        builtRevision_ = block_.revision();
        builtMatrix_ = state.matrix;
        builtAlpha_ = state.alpha;
        vertices_.resize(quads.size() * 4);
        runs.clear();
        // Turns page pixels into texture coordinates from 0 to 1; a glyph starting halfway across
        // the page gets 0.5.
        constexpr float texel = 1.0f / GlyphPage::size;
        for (std::size_t i = 0; i < quads.size(); ++i) {
            const GlyphQuad& q = quads[i];
            const Rect local{q.dst.x, q.dst.y, q.dst.w, q.dst.h};
            makeQuad(&vertices_[i * 4], state.matrix, local, makeColor(q.color & 0xFFFFFF, state.alpha),
                     static_cast<float>(q.src.x) * texel, static_cast<float>(q.src.y) * texel,
                     static_cast<float>(q.src.x + q.src.w) * texel,
                     static_cast<float>(q.src.y + q.src.h) * texel);
            // Neighbouring quads on the same page share a run, and their order is kept: pages 0,
            // 0, 1, 0 give runs of 2, 1 and 1. Sorting by page would change which glyph lies on
            // top.
            if (runs.empty() || runs.back().first != q.page)
                runs.emplace_back(q.page, 1);
            else
                ++runs.back().second;
        }
    }
    std::size_t first = 0;
    for (const auto& [page, count] : runs) {
        if (TextureRoot* root = pageRoots().root(page))
            support.addQuads(std::span<const SDL_Vertex>(vertices_).subspan(first * 4, count * 4), root,
                             state.blendMode, state.filter);
        // Advances even when the page has no texture, so later runs still find their own vertices.
        // A run of two quads after three others covers vertices 12 to 19.
        first += count;
    }
}

} // namespace engine
