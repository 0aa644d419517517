#pragma once

#include "engine/display/Point.h"

namespace engine {

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return !(width > 0) || !(height > 0); }
    // Left and top edges inside, right and bottom outside.
    bool contains(Point p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    // Empty when they do not overlap.
    Rect intersection(const Rect& other) const;
    // The smallest rectangle around both.
    Rect united(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

} // namespace engine
