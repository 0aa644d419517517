#pragma once

#include "engine/display/Point.h"
#include "engine/display/Rect.h"

namespace engine {

// Affine 2D transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Point transform(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Bounds of the transformed rectangle.
    Rect transformRect(const Rect& r) const;
    // This transform applied after `first`.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,        a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    // Identity when the matrix cannot be inverted (a zero scale).
    Matrix inverted() const;
    bool operator==(const Matrix&) const = default;
};

} // namespace engine
