#pragma once

#include "Canvas.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace assetpack {

struct TextStyle {
    int size = 32;
    Color color{255, 255, 255, 255};
    bool bold = false;
    int outline = 0; // dark outline width in pixels, 0 for none
    Color outlineColor{0, 0, 0, 255};
    std::optional<Color> bottom; // the face fades from `color` at its top to this at its bottom
    int shadow = 0;              // a darker copy of the outline this many pixels lower
};

// Draws text with the CJK face that fontconfig picks; fonts are opened once per size and style.
class TextPainter {
public:
    TextPainter();
    ~TextPainter();
    TextPainter(const TextPainter&) = delete;
    TextPainter& operator=(const TextPainter&) = delete;

    // False with `error` set when no font could be found or opened.
    bool ready(std::string* error) const;
    // Draws `text` centred in the box, shrinking the size until it fits the box's width.
    void drawCentred(Canvas& canvas, const std::string& text, const TextStyle& style, int x, int y, int w,
                     int h);

    // The text at exactly `style.size`, outline and shadow included, on a canvas of its line box.
    Canvas renderStyled(const std::string& text, const TextStyle& style);
    // The vertical extent of `text`'s ink in renderStyled's canvas.
    Trim inkBounds(const std::string& text, const TextStyle& style);

private:
    TTF_Font* font(int size, bool bold, int outline);
    Canvas render(const std::string& text, int size, bool bold, int outline, Color color);

    std::string regularPath_, boldPath_;
    int regularIndex_ = 0, boldIndex_ = 0;
    std::string error_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
};

} // namespace assetpack
