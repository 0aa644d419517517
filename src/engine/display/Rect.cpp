/*
 * Works out the overlap of two rectangles and the box around both from their edges.
 */
#include "engine/display/Rect.h"

#include <algorithm>

namespace engine {

Rect Rect::intersection(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const double r = std::min(right(), other.right());
    const double b = std::min(bottom(), other.bottom());
    // Negated so that a NaN edge also gives an empty result; rectangles that only touch, as 0..10
    // and 10..20, are empty too.
    if (!(r > left) || !(b > top)) return {left, top, 0, 0};
    return {left, top, r - left, b - top};
}

// An empty rectangle still counts by its position: {0, 0, 0, 0} with {10, 10, 5, 5} gives {0, 0,
// 15, 15}.
Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

} // namespace engine
