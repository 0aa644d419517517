#pragma once

#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

// Fixed widths: a Chinese character is `size` wide, anything else half of it; lines are size + 2.
class FakeMeasure : public engine::TextMeasure {
public:
    float advance(char32_t cp, int size) override {
        return engine::utf8::isCjk(cp) ? static_cast<float>(size) : static_cast<float>(size) / 2;
    }
    float lineHeight(int size) override { return static_cast<float>(size + 2); }
};
