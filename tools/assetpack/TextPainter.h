#pragma once

#include "Canvas.h"

#include <map>
#include <memory>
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

private:
    TTF_Font* font(int size, bool bold, int outline);
    Canvas render(const std::string& text, int size, bool bold, int outline, Color color);

    std::string regularPath_, boldPath_;
    int regularIndex_ = 0, boldIndex_ = 0;
    std::string error_;
    std::map<std::tuple<int, bool, int>, TTF_Font*> fonts_;
};

} // namespace assetpack
