#pragma once

#include "engine/display/QuadBatch.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Sprite;
}

// A number or short caption drawn from glyph pictures, one cell per character, as one batch.
class MyNumTF : public engine::QuadBatch {
public:
    static constexpr int RED = 0;
    static constexpr int WHITE = 1;
    static constexpr int THIN_BLUE = 2;
    static constexpr int YELLOW = 3;
    static constexpr int CYAN = 4;
    static constexpr int GREEN = 5;
    static constexpr int GOLD_YELLOW = 6;
    static constexpr int OTHER = 7;
    static constexpr int SPECIAL = 8;
    static constexpr int BATTLE_ADD = 9;
    static constexpr int BATTLE_MIN = 10;

    struct Style {
        const char* prefix;
        int width;
        int height;
    };
    static constexpr std::array<Style, 11> STYLES = {{{"digital_red_", 24, 42},
                                                      {"digital_white_", 24, 42},
                                                      {"digital_thin-blue_", 24, 42},
                                                      {"digital_yellow_", 24, 42},
                                                      {"digital_cyan_", 24, 42},
                                                      {"digital_green_", 24, 42},
                                                      {"digital_gy_", 46, 52},
                                                      {"digital_other_", 24, 42},
                                                      {"digital_special_", 50, 70},
                                                      {"digital_add_", 66, 80},
                                                      {"digital_reduce_", 66, 80}}};

    // The picture and cell of one character in a style.
    struct Glyph {
        std::string texture;
        int width;
        int height;
    };
    static Glyph glyphOf(std::string_view character, int type);

    static std::shared_ptr<MyNumTF> getMyNumTF(double x, double y, engine::Sprite* parent = nullptr,
                                               int type = WHITE, bool hCenter = true, bool vCenter = false);

    const std::string& text() const { return text_; }
    // Draws the text; the current text again draws nothing unless the style changed.
    void setText(const std::string& text);
    int type() const { return type_; }
    // Takes effect at the next text write.
    void setType(int type);

    bool hCenter = true;
    bool vCenter = false;

protected:
    MyNumTF() = default;

private:
    void redraw();

    std::string text_;
    int type_ = WHITE;
    bool typeChanged_ = false;
    // Cell height of the last character drawn; an empty text keeps it for its vertical pivot.
    int lastHeight_ = 0;
};
