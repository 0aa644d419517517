#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/text/TextBlock.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Text in a width x height box, drawn from the shared glyph cache as one textured quad per glyph.
// It lays out and rasterises only after its text, format or box changed. Not touchable unless told.
class TextField : public DisplayObject {
public:
    static std::shared_ptr<TextField> create(double width, double height, std::string_view text = "",
                                             const TextFormat& format = {});

    const std::string& text() const { return block_.text(); }
    void setText(std::string_view text);
    const TextFormat& format() const { return block_.format(); }
    void setFormat(const TextFormat& format);

    const std::string& fontName() const { return format().font; }
    void setFontName(const std::string& family);
    int fontSize() const { return format().size; }
    void setFontSize(int size);
    std::uint32_t color() const { return format().color; }
    void setColor(std::uint32_t rgb);
    bool bold() const { return format().bold; }
    void setBold(bool on);
    HAlign hAlign() const { return format().hAlign; }
    void setHAlign(HAlign align);
    void setHAlign(std::string_view align) { setHAlign(parseHAlign(align)); }
    VAlign vAlign() const { return format().vAlign; }
    void setVAlign(VAlign align);
    void setVAlign(std::string_view align) { setVAlign(parseVAlign(align)); }
    bool autoScale() const { return format().autoScale; }
    void setAutoScale(bool on);
    bool wordWrap() const { return format().wordWrap; }
    void setWordWrap(bool on);
    // The text is read as markup (<font color>, <br>, entities).
    bool isHtml() const { return format().html; }
    void setHtml(bool on);
    bool glow() const { return format().glow; }
    std::uint32_t glowColor() const { return format().glowColor; }
    void setGlow(bool on, std::uint32_t rgb = 0, double alpha = 1, int blur = 5);

    // The box, unscaled; width() and height() of a node are its scaled bounds.
    double fieldWidth() const { return block_.width(); }
    double fieldHeight() const { return block_.height(); }
    void setFieldSize(double width, double height);

    // Screen pixels per stage unit (the canvas's scale on the screen): every field rasterises its
    // glyphs at this resolution from its next draw on.
    static void setContentScale(double scale);
    static double contentScale();

    // Where the text lies inside the box, in the field's own space.
    Rect textBounds();
    // The size drawn at after shrinking to fit.
    int fontSizeUsed();
    // The lines and glyphs as laid out, in screen pixels (the box times the content scale).
    const TextLayoutResult& layout();

protected:
    TextField(double width, double height, std::string_view text, const TextFormat& format);
    Rect localBounds() const override { return {0, 0, block_.width(), block_.height()}; }
    void draw(RenderSupport& support, const RenderState& state) override;

private:
    void changed(const TextFormat& format);

    TextBlock block_;
    // Vertices of the last draw, reused while neither the text nor the transform moved.
    std::vector<SDL_Vertex> vertices_;
    std::vector<std::pair<int, std::size_t>> runs; // page, quad count
    std::uint64_t builtRevision_ = 0;
    Matrix builtMatrix_;
    double builtAlpha_ = -1;
};

using TextFieldPtr = std::shared_ptr<TextField>;

} // namespace engine
