#pragma once

#include "engine/text/TextBlock.h"
#include "game/common/components/BaseVerticalScrollSprite.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
class TextField;
} // namespace engine

// Long text in a clipped area that scrolls under the finger. The whole text is laid out once; only
// the lines in view are drawn, each by one of a fixed set of text fields from the shared glyph
// cache. As markup it reads the engine's rich-text subset (colours, line breaks, entities); any
// other markup shows as it stands.
class MyTextArea : public BaseVerticalScrollSprite {
public:
    // Added below every line by the text's format, before the area's own `leading`.
    static constexpr int FORMAT_LEADING = 2;

    static std::shared_ptr<MyTextArea> getMyTextArea(engine::Sprite* parent, int x, int y, int width,
                                                     int height, int fontSize = 40,
                                                     std::uint32_t color = 0xFFFFFF, bool bold = false,
                                                     int leading = 0, const std::string& align = "left",
                                                     const std::string& fontName = "STHeitiSC-Medium");

    const std::string& text() const { return content_; }
    void setText(const std::string& value) { setSource(value, false); }
    const std::string& htmlText() const { return content_; }
    void setHtmlText(const std::string& value) { setSource(value, true); }

    // The content's height: every line with the area's leading below it.
    int textHeight() const;
    // The drawn width of the text: the right end of its widest line, from the area's left edge.
    int textWidth() const { return textWidth_; }
    // How far the text is scrolled down from its top (0 or more).
    int scrollV() const { return -curV_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    int lineHeight() const { return lineHeight_; }
    int rowHeight() const { return rowHeight_; }
    int maxV() const { return maxV_; }

    // One laid-out line as markup of its colour runs (escaped), the text's own colour left bare.
    static std::string markupOf(const engine::TextLayoutResult& laid, int firstGlyph, int glyphCount,
                                std::uint32_t ownColor);

    // Shows the end of the text.
    void setTomaxV();
    // Forgets the lines drawn so far; a level above 0 also removes the line fields.
    void reset(int level = 0);
    // Forgets the lines; with false also removes the area from its parent and drops its fields.
    void destroy(bool resetOnly = false);

    void draw() override;
    void onStop() override;

protected:
    friend class BaseSprite;
    MyTextArea(engine::DisplayObject& hitArea, int width, int height, int fontSize = 40,
               std::uint32_t color = 0xFFFFFF, bool bold = false, int leading = 3,
               const std::string& align = "left", const std::string& fontName = "STHeitiSC-Medium");

private:
    struct Line {
        int firstGlyph = 0;
        int glyphCount = 0;
    };

    void setSource(const std::string& source, bool html);
    // The line's text as markup of its colour runs, built on its first display.
    const std::string& lineMarkup(int line);
    engine::TextField& fieldFor(int line);

    int w_;
    int h_;
    int leading_;
    engine::TextFormat format_;
    // Lays out the whole text; never drawn.
    engine::TextBlock renderer_;
    std::string content_;
    std::vector<Line> lines_;
    std::vector<std::optional<std::string>> markup_;
    std::vector<std::shared_ptr<engine::TextField>> fields_;
    int lineHeight_ = 0;
    int textWidth_ = 0;
    int rowHeight_ = 0;
    int maxV_ = 0;
    int curV_ = 0;
    int lastScrollV_ = INT_MAX;
};
