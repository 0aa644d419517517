/*
 * Lays out a whole text once and shows its visible rows through a small pool of text fields.
 * setSource stores the line ranges and row metrics and sizes the pool; draw turns scrollPosition
 * into the clamped offset curV_ and fills a field for each row in view, with markup that
 * lineMarkup builds on demand. Offsets run from 0 at the top down to the negative maxV_ at the
 * end. markup_ runs parallel to lines_, so both must change together.
 */
#include "game/common/components/MyTextArea.h"

#include "engine/core/Verify.h"
#include "engine/display/TextField.h"
#include "engine/text/RichText.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"
#include "game/common/events/MyUIEvent.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Tall enough for any text: the layout never shrinks or cuts it.
constexpr float LAYOUT_HEIGHT = 1.0e7f;

// The text is escaped because the line fields read markup: a literal bracket must not start a tag.
// own must have no bits above 0xFFFFFF, since it is compared with colours already cut to 24 bits.
void appendRun(std::string& out, const std::u32string& run, std::uint32_t color, std::uint32_t own) {
    std::string text;
    for (char32_t cp : run)
        engine::utf8::append(text, cp);
    text = engine::RichText::escape(text);
    if (color == own) {
        out += text;
        return;
    }
    // The mask limits the colour to six digits, so the tag takes 22 characters and its terminator
    // and fits.
    char tag[32];
    std::snprintf(tag, sizeof tag, "<font color='#%06X'>", static_cast<unsigned>(color & 0xFFFFFF));
    out += tag;
    out += text;
    out += "</font>";
}

} // namespace

// Returns null without a parent; otherwise the area is already added to it.
std::shared_ptr<MyTextArea> MyTextArea::getMyTextArea(engine::Sprite* parent, int x, int y, int width,
                                                      int height, int fontSize, std::uint32_t color,
                                                      bool bold, int leading, const std::string& align,
                                                      const std::string& fontName) {
    ELM_VERIFY(parent, "MyTextArea needs a parent to follow touches on");
    if (!parent) return nullptr;
    auto area = create<MyTextArea>(*parent, width, height, fontSize, color, bold, leading, align, fontName);
    area->rect = {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                  static_cast<double>(height)};
    area->setPosition(x, y);
    parent->addChild(area);
    return area;
}

MyTextArea::MyTextArea(engine::DisplayObject& hitArea, int width, int height, int fontSize,
                       std::uint32_t color, bool bold, int leading, const std::string& align,
                       const std::string& fontName)
    : BaseVerticalScrollSprite(hitArea), w_(std::max(0, width)), h_(std::max(0, height)), leading_(leading) {
    format_.font = fontName;
    format_.size = fontSize;
    format_.color = color & 0xFFFFFF;
    format_.bold = bold;
    format_.hAlign = engine::parseHAlign(align);
    format_.vAlign = engine::VAlign::Top;
    format_.autoScale = false;
    // An outline keeps light text readable on any ground.
    format_.glow = true;
    format_.glowColor = 0x0B1222;
    format_.glowBlur = 3;
    setClipRect(engine::Rect{0, 0, static_cast<double>(w_), static_cast<double>(h_)});
}

int MyTextArea::textHeight() const {
    return lineCount() * rowHeight_;
}

void MyTextArea::setSource(const std::string& source, bool html) {
    reset(0);
    content_ = source;
    engine::TextFormat layoutFormat = format_;
    layoutFormat.html = html;
    layoutFormat.wordWrap = true;
    // The outline matters only for drawing, so this layout goes without it; the line fields take
    // theirs from format_.
    layoutFormat.glow = false;
    renderer_.setFormat(layoutFormat);
    renderer_.setBox(static_cast<float>(w_), LAYOUT_HEIGHT);
    renderer_.setText(source);
    lines_.clear();
    textWidth_ = 0;
    if (!source.empty()) {
        const engine::TextLayoutResult& laid = renderer_.layout();
        float right = 0;
        for (const engine::LaidLine& line : laid.lines) {
            lines_.push_back({static_cast<int>(line.firstGlyph), static_cast<int>(line.glyphCount)});
            if (line.width > 0) right = std::max(right, line.x + line.width);
        }
        textWidth_ = static_cast<int>(std::ceil(right));
        // The row pitch is the distance between the first two lines, or the text's height if there
        // is only one. A pitch of 46.8 gives lineHeight_ 48, and with a leading of 4 rowHeight_ is
        // 52.
        const float measured =
            laid.lines.size() >= 2 ? laid.lines[1].y - laid.lines[0].y : laid.bounds.height;
        lineHeight_ = static_cast<int>(measured) + FORMAT_LEADING;
        rowHeight_ = lineHeight_ + leading_;
        markup_.assign(lines_.size(), std::nullopt);
        // One field a row in view, and one for each partly shown row at the edges.
        const std::size_t needed = rowHeight_ > 0 ? static_cast<std::size_t>(h_ / rowHeight_ + 2) : 0;
        engine::TextFormat lineFormat = format_;
        // Even plain text reaches the fields as escaped markup. They must not wrap, as the layout
        // has already broken the lines.
        lineFormat.html = true;
        lineFormat.wordWrap = false;
        // The pool only grows here. With h_ 200 and rows of 52 it needs 3 + 2 = 5 fields.
        while (fields_.size() < needed) {
            auto field =
                engine::TextField::create(w_, lineHeight_ + 2 * engine::TextLayout::gutter, "", lineFormat);
            field->setVisible(false);
            addChild(field);
            fields_.push_back(field);
        }
        // Fields left from an earlier text take over the new row height.
        for (auto& field : fields_) {
            field->setFormat(lineFormat);
            field->setFieldSize(w_, lineHeight_ + 2 * engine::TextLayout::gutter);
        }
        // Ten rows of 52 in a height of 200 give -320; a text that fits gives 0 and cannot scroll.
        maxV_ = std::min(0, h_ - textHeight());
    }
    // A new text starts at its top and at rest: a glide of the old one would carry it away.
    stopGlide();
    v = 0;
    scrollPosition = 0;
    curV_ = 0;
    // Holds the area alive if a listener drops the last other reference. curV_ must be 0 before
    // onStop, which copies it into scrollPosition.
    auto keep = shared_from_this();
    onStop();
    dispatchEventWith(MyUIEvent::TEXT_CHANGED);
}

// Glyphs are gathered until the colour changes, then written as one run. With a and b in ownColor
// and c in FF0000, the result is a bare ab followed by c in a font tag. A range past the last
// glyph is cut short.
std::string MyTextArea::markupOf(const engine::TextLayoutResult& laid, int firstGlyph, int glyphCount,
                                 std::uint32_t ownColor) {
    const auto& glyphs = laid.glyphs;
    std::string out;
    std::u32string run;
    std::uint32_t runColor = ownColor;
    for (int g = firstGlyph; g < firstGlyph + glyphCount && g < static_cast<int>(glyphs.size()); ++g) {
        const engine::LaidGlyph& glyph = glyphs[static_cast<std::size_t>(g)];
        const std::uint32_t color = glyph.color & 0xFFFFFF;
        if (color != runColor && !run.empty()) {
            appendRun(out, run, runColor, ownColor);
            run.clear();
        }
        runColor = color;
        run.push_back(glyph.cp);
    }
    if (!run.empty()) appendRun(out, run, runColor, ownColor);
    return out;
}

// line must be a valid index. The returned reference lasts only until the cache is reset or a new
// text is set.
const std::string& MyTextArea::lineMarkup(int line) {
    auto& cached = markup_[static_cast<std::size_t>(line)];
    if (cached) return *cached;
    const Line& l = lines_[static_cast<std::size_t>(line)];
    cached = markupOf(renderer_.layout(), l.firstGlyph, l.glyphCount, format_.color);
    return *cached;
}

engine::TextField& MyTextArea::fieldFor(int line) {
    // Each line keeps its field while it stays in view: scrolling only moves the fields.
    return *fields_[static_cast<std::size_t>(line) % fields_.size()];
}

void MyTextArea::draw() {
    BaseVerticalScrollSprite::draw();
    std::vector<bool> shown(fields_.size(), false);
    if (!content_.empty() && rowHeight_ > 0 && !fields_.empty()) {
        curV_ = std::clamp(scrollPosition, maxV_, 0);
        int line = -curV_ / rowHeight_;
        for (int top = curV_ % rowHeight_; top < h_ && line < lineCount(); ++line, top += rowHeight_) {
            engine::TextField& field = fieldFor(line);
            field.setText(lineMarkup(line));
            field.setY(top);
            field.setVisible(true);
            shown[static_cast<std::size_t>(line) % fields_.size()] = true;
        }
    }
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (!shown[i]) fields_[i]->setVisible(false);
    // lastScrollV_ starts at INT_MAX, so the first draw dispatches even at offset 0. It is updated
    // before the dispatch, so a listener that draws again does not cause an endless loop.
    if (curV_ != lastScrollV_) {
        lastScrollV_ = curV_;
        dispatchEventWith(MyUIEvent::SCROLLED);
    }
}

void MyTextArea::onStop() {
    BaseVerticalScrollSprite::onStop();
    // Drops any distance scrolled past an end: -400 with maxV_ -320 becomes -320 once that has
    // been drawn.
    scrollPosition = curV_;
}

void MyTextArea::setTomaxV() {
    // This lies beyond maxV_ by up to the area's height; draw clamps it to the last full view.
    scrollPosition = -rowHeight_ * lineCount();
    draw();
}

void MyTextArea::reset(int level) {
    // The entries are emptied but not removed, because lineMarkup indexes markup_ by line.
    std::fill(markup_.begin(), markup_.end(), std::nullopt);
    if (level <= 0) return;
    for (auto& field : fields_)
        field->removeFromParent();
    fields_.clear();
}

void MyTextArea::destroy(bool resetOnly) {
    reset(0);
    if (resetOnly) return;
    // Leaving the parent may release the last other reference, so this one keeps the area alive to
    // the end of the method.
    auto keep = shared_from_this();
    reset(1);
    lines_.clear();
    markup_.clear();
    content_.clear();
    textWidth_ = 0;
    renderer_ = engine::TextBlock{};
    removeFromParent();
}
