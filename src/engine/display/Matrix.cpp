/*
 * Computes the upright bounds of a transformed rectangle and the inverse of a transform.
 */
#include "engine/display/Matrix.h"

#include <algorithm>

namespace engine {

Rect Matrix::transformRect(const Rect& r) const {
    const Point p[4] = {transform({r.x, r.y}), transform({r.right(), r.y}), transform({r.x, r.bottom()}),
                        transform({r.right(), r.bottom()})};
    // All four corners count: a quarter turn (a 0, b 1, c -1, d 0) takes a 10 by 20 rectangle at
    // the origin to x -20..0, y 0..10.
    double minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

Matrix Matrix::inverted() const {
    const double det = a * d - b * c;
    if (det == 0) return {};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

} // namespace engine
