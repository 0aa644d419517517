/*
 * Turns SDL events into calls on a TextEditor and draws the result with a caret, scrolled inside
 * the view rectangle. Each draw passes the display text, composition included, to the TextBlock,
 * then uses its layout to place the caret and its quads to draw the glyphs. Focus belongs to the
 * overlay, so this code asks owner_ for it and gives it up through owner_. Caret positions are
 * bytes in the editor but character indexes in the layout, and are converted in between.
 */
#include "engine/text/TextInput.h"

#include "engine/core/Clock.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/GlyphTextures.h"
#include "engine/text/NativeOverlay.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Appends one quad as two triangles sharing a diagonal, six vertices without an index list. Source
// pixels are divided by the page size, as SDL_RenderGeometry takes texture coordinates from 0 to
// 1.
void addVertices(std::vector<SDL_Vertex>& out, const SDL_FRect& dst, const SDL_Rect& src, SDL_Color color) {
    const float s = 1.0f / GlyphPage::size;
    const float u0 = src.x * s, v0 = src.y * s, u1 = (src.x + src.w) * s, v1 = (src.y + src.h) * s;
    const float x1 = dst.x + dst.w, y1 = dst.y + dst.h;
    out.push_back({{dst.x, dst.y}, color, {u0, v0}});
    out.push_back({{x1, dst.y}, color, {u1, v0}});
    out.push_back({{x1, y1}, color, {u1, v1}});
    out.push_back({{dst.x, dst.y}, color, {u0, v0}});
    out.push_back({{x1, y1}, color, {u1, v1}});
    out.push_back({{dst.x, y1}, color, {u0, v1}});
}

// Each cast keeps the low eight bits of the shifted value: 0x80FF0000 gives red 255, green 0, blue
// 0 and alpha 128.
SDL_Color rgba(std::uint32_t argb) {
    return SDL_Color{static_cast<Uint8>(argb >> 16), static_cast<Uint8>(argb >> 8), static_cast<Uint8>(argb),
                     static_cast<Uint8>(argb >> 24)};
}

// Bridges the editor's byte offsets and the layout's character indexes: byte 3 of "你a" is index 1.
std::size_t codePointsBefore(std::string_view s, std::size_t byteOffset) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < byteOffset && pos < s.size(); ++n)
        utf8::next(s, pos);
    return n;
}

} // namespace

TextInput::TextInput() {
    format_.size = 45;
    format_.color = 0xFFFFFF;
    format_.hAlign = HAlign::Left;
    format_.vAlign = VAlign::Top;
    // Matches the editor's single-line default; setMultiline changes both together.
    format_.wordWrap = false;
}

TextInput::~TextInput() = default;

void TextInput::setViewPort(const SDL_Rect& rect) {
    view_ = rect;
    // Keeps the IME's own window beside the field when it moves during typing.
    if (focused()) SDL_SetTextInputRect(&view_);
}

void TextInput::setText(const std::string& text) {
    editor_.setText(text);
    // The old scroll belongs to the old text; the next draw scrolls again as far as the caret
    // needs. No change event is sent from here.
    scrollX_ = scrollY_ = 0;
}

void TextInput::setMultiline(bool on) {
    editor_.setMultiline(on);
    format_.wordWrap = on;
}

void TextInput::setEditable(bool on) {
    canEdit_ = on;
    // focused() is true only when owner_ is set, so owner_ needs no null test of its own.
    if (!on && focused()) owner_->focus(nullptr);
}

void TextInput::setVisible(bool on) {
    shown_ = on;
    if (!on && focused()) owner_->focus(nullptr);
}

void TextInput::assignFocus() {
    if (owner_ && shown_ && canEdit_) owner_->focus(this);
}

bool TextInput::focused() const {
    return owner_ && owner_->focused() == this;
}

// Runs after edits and caret moves alike: both restart the blink so that the caret shows at once,
// but only a change of the text is dispatched.
void TextInput::edited(bool changed) {
    focusTicks_ = monotonicClock().nowMs();
    if (changed) dispatchEventWith(change);
}

bool TextInput::handleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_TEXTINPUT:
        edited(editor_.commit(event.text.text));
        return true;
    case SDL_TEXTEDITING:
        editor_.setComposition(event.edit.text, event.edit.start);
        edited(false);
        return true;
    case SDL_TEXTEDITING_EXT:
        editor_.setComposition(event.editExt.text ? event.editExt.text : "", event.editExt.start);
        edited(false);
        return true;
    case SDL_KEYUP:
        // Releases are consumed like presses, so the app gets both halves of the back key and
        // neither half of the others.
        return event.key.keysym.sym != SDLK_ESCAPE && event.key.keysym.sym != SDLK_AC_BACK;
    case SDL_KEYDOWN:
        break;
    default:
        return false;
    }
    const SDL_Keycode key = event.key.keysym.sym;
    // The back key stays the app's; while the IME composes, the keys are its own.
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) return false;
    if (!editor_.composition().empty()) return true;
    bool changed = false;
    switch (key) {
    case SDLK_BACKSPACE:
        changed = editor_.backspace();
        break;
    case SDLK_DELETE:
        changed = editor_.deleteForward();
        break;
    case SDLK_LEFT:
        editor_.left();
        break;
    case SDLK_RIGHT:
        editor_.right();
        break;
    case SDLK_HOME:
        editor_.home();
        break;
    case SDLK_END:
        editor_.end();
        break;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        if (!editor_.isMultiline()) {
            // Returns before edited(), as neither the text nor the caret changed.
            dispatchEventWith(enter);
            return true;
        }
        changed = editor_.enter();
        break;
    default:
        // Keys without an editing meaning are still consumed; letters arrive separately as
        // SDL_TEXTINPUT.
        return true;
    }
    edited(changed);
    return true;
}

SDL_FPoint TextInput::caretPoint(const TextLayoutResult& layout, std::size_t index) const {
    if (layout.lines.empty()) {
        // An empty field puts its caret where the first letter will stand, not at the box's corner.
        const float w = static_cast<float>(view_.w), h = static_cast<float>(view_.h);
        const float size = static_cast<float>(format_.size);
        const float x = format_.hAlign == HAlign::Center  ? std::round(w / 2)
                        : format_.hAlign == HAlign::Right ? w - TextLayout::gutter
                                                          : TextLayout::gutter;
        const float y = format_.vAlign == VAlign::Center   ? std::round((h - size) / 2)
                        : format_.vAlign == VAlign::Bottom ? h - TextLayout::gutter - size
                                                           : TextLayout::gutter;
        return {x, y};
    }
    // Lines are in text order, so the last one beginning at or before the index holds it. An index
    // at a wrap therefore goes to the start of the lower line.
    const LaidLine* line = &layout.lines.front();
    for (const LaidLine& l : layout.lines)
        if (l.begin <= index) line = &l;
    float x = line->x;
    for (std::size_t g = line->firstGlyph; g < line->firstGlyph + line->glyphCount; ++g) {
        const LaidGlyph& glyph = layout.glyphs[g];
        // The caret stands at the left edge of the glyph it precedes. With no such glyph on the
        // line, it falls after the last one, or at the line's own x when the line is empty.
        if (glyph.index >= index) return {glyph.x, line->y};
        x = glyph.x + glyph.advance;
    }
    return {x, line->y};
}

void TextInput::draw(SDL_Renderer* renderer, GlyphTextures& textures) {
    if (!shown_ || view_.w <= 0 || view_.h <= 0) return;
    const std::string shownText = editor_.displayText();
    block_.setText(shownText);
    block_.setFormat(format_);
    block_.setBox(static_cast<float>(view_.w), static_cast<float>(view_.h));
    const TextLayoutResult& layout = block_.layout();
    const std::vector<GlyphQuad>& quads = block_.quads();
    // Taken from the distance between the first two lines, from the bounds of a single line, or
    // from the font size when there is no text.
    const float lineHeight =
        layout.lines.empty()
            ? static_cast<float>(format_.size)
            : (layout.lines.size() > 1 ? layout.lines[1].y - layout.lines[0].y : layout.bounds.height);
    const std::size_t caretIndex = codePointsBefore(shownText, editor_.displayCaret());
    const SDL_FPoint caret = caretPoint(layout, caretIndex);
    // Keep the caret in view.
    const float right = static_cast<float>(view_.w) - TextLayout::gutter;
    // Scrolls only as far as needed: in a view 100 wide, right is 98, so a caret at 150 sets
    // scrollX_ to 52. Moving back to 30 then sets it to 28. The max keeps the scroll from going
    // negative.
    if (caret.x - scrollX_ > right) scrollX_ = caret.x - right;
    if (caret.x - scrollX_ < TextLayout::gutter) scrollX_ = std::max(0.0f, caret.x - TextLayout::gutter);
    const float bottom = static_cast<float>(view_.h) - TextLayout::gutter;
    if (caret.y + lineHeight - scrollY_ > bottom) scrollY_ = caret.y + lineHeight - bottom;
    // Tested after the bottom edge, so the top of the line wins when the view is shorter than a
    // line.
    if (caret.y - scrollY_ < TextLayout::gutter) scrollY_ = std::max(0.0f, caret.y - TextLayout::gutter);
    const float ox = static_cast<float>(view_.x) - scrollX_, oy = static_cast<float>(view_.y) - scrollY_;

    SDL_Rect oldClip;
    // The renderer is shared, so its clip state is saved here and put back at the end; a null
    // rectangle turns clipping off again.
    const bool clipped = SDL_RenderIsClipEnabled(renderer);
    SDL_RenderGetClipRect(renderer, &oldClip);
    SDL_RenderSetClipRect(renderer, &view_);
    std::vector<SDL_Vertex> vertices;
    // Neighbouring quads on one page go out in a single call, in their original order. The inner
    // loop advances i, so a page without a texture is skipped and cannot stall the loop.
    for (std::size_t i = 0; i < quads.size();) {
        const int page = quads[i].page;
        vertices.clear();
        for (; i < quads.size() && quads[i].page == page; ++i) {
            SDL_FRect dst = quads[i].dst;
            dst.x += ox, dst.y += oy;
            addVertices(vertices, dst, quads[i].src, rgba(quads[i].color));
        }
        if (SDL_Texture* texture = textures.page(page))
            SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                               0);
    }
    // Colours the underline and the caret bar; the glyphs carry their colour in their vertices.
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(format_.color >> 16),
                           static_cast<Uint8>(format_.color >> 8), static_cast<Uint8>(format_.color), 255);
    if (!editor_.composition().empty()) {
        // Underline the composition, as IMEs expect.
        const std::size_t first = codePointsBefore(shownText, editor_.caret());
        const std::size_t last =
            first + codePointsBefore(editor_.composition(), editor_.composition().size());
        const SDL_FPoint a = caretPoint(layout, first), b = caretPoint(layout, last);
        // A composition wrapped over two lines gets no underline, since one straight bar could not
        // follow it.
        if (a.y == b.y) {
            const SDL_FRect line{ox + a.x, oy + a.y + lineHeight - 2, b.x - a.x, 1};
            SDL_RenderFillRectF(renderer, &line);
        }
    }
    // The caret shows for the first half of each second since the last restart: 2300 ms leaves 300
    // and draws it, 2700 ms leaves 700 and hides it.
    if (focused() && std::fmod(monotonicClock().nowMs() - focusTicks_, 1000.0) < 500) {
        const SDL_FRect bar{ox + caret.x, oy + caret.y, 2, lineHeight};
        SDL_RenderFillRectF(renderer, &bar);
    }
    SDL_RenderSetClipRect(renderer, clipped ? &oldClip : nullptr);
}

} // namespace engine
