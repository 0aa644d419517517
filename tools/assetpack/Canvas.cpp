/*
 * Paints into a buffer of four bytes per pixel, R, G, B, A, whose colours are not multiplied by
 * alpha. A Shape pairs an inside test with a bounding box; the factories at the end build and
 * combine shapes, and fillWith samples them and hands each pixel to blend. blend mixes with what
 * is there, whereas set and copy replace it. Parts outside the canvas are dropped.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetpack {
namespace {

// Rounds to the nearest byte, halves upwards, and holds results outside 0 to 255 at the ends.
uint8_t clampByte(double v) {
    return v <= 0 ? 0 : v >= 255 ? 255 : static_cast<uint8_t>(v + 0.5);
}

} // namespace

// Factors below 1 darken towards black, and factors from 1 to 2 lighten towards white: 100 becomes
// 50 at 0.5, and 100 + 155 * 0.5 = 177.5, so 178, at 1.5. Alpha stays as it is.
Color Color::scaled(double k) const {
    if (k >= 1) {
        const double t = k - 1;
        return {clampByte(r + (255 - r) * t), clampByte(g + (255 - g) * t), clampByte(b + (255 - b) * t), a};
    }
    return {clampByte(r * k), clampByte(g * k), clampByte(b * k), a};
}

Color Color::withAlpha(double alpha) const {
    return {r, g, b, clampByte(a * alpha)};
}

// A negative size becomes 0 and gives an empty canvas. The buffer size uses the clamped members,
// so these must be declared before pixels_. All pixels start clear.
Canvas::Canvas(int width, int height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * height_ * 4, 0) {}

void Canvas::blend(int x, int y, Color c, double coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    const double sa = c.a / 255.0 * std::min(coverage, 1.0);
    // A clear pixel still has colour bytes, but they mean nothing and must not tint the result.
    if (sa >= 1 || p[3] == 0) { // nothing shows through: the source alone
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = clampByte(sa * 255);
        return;
    }
    const double da = p[3] / 255.0;
    // Source-over mixing, where dividing by oa takes the alpha back out of the colour. With sa 0.5
    // on a pixel of alpha 51 (da 0.2), oa is 0.6; a source 200 over 100 gives (100 + 10) / 0.6, so
    // 183, and the new alpha is 153.
    const double oa = sa + da * (1 - sa);
    if (oa <= 0) return;
    const auto mix = [&](uint8_t s, uint8_t d) { return clampByte((s * sa + d * da * (1 - sa)) / oa); };
    p[0] = mix(c.r, p[0]);
    p[1] = mix(c.g, p[1]);
    p[2] = mix(c.b, p[2]);
    p[3] = clampByte(oa * 255);
}

void Canvas::set(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

template <class ColorAt> void Canvas::fillWith(const Shape& shape, ColorAt colorAt) {
    // Extreme bounds are limited while still doubles, because casting a double outside the range
    // of int is undefined. A shape from 2.3 to 5.1 covers columns 2 to 5; x1 is exclusive.
    const int x0 = std::max(static_cast<int>(std::floor(std::max(shape.left, -1.0))), 0);
    const int y0 = std::max(static_cast<int>(std::floor(std::max(shape.top, -1.0))), 0);
    const int x1 = std::min(static_cast<int>(std::ceil(std::min(shape.right, 1e6))), width_);
    const int y1 = std::min(static_cast<int>(std::ceil(std::min(shape.bottom, 1e6))), height_);
    for (int y = y0; y < y1; ++y) {
        const Color c = colorAt(y);
        for (int x = x0; x < x1; ++x) {
            // Four probes settle most pixels; only edge pixels take all sixteen samples.
            int probes = 0;
            // The probes are the four corner points of the 4x4 sample grid below, so both tests
            // use the same positions.
            for (double sy : {0.125, 0.875})
                for (double sx : {0.125, 0.875})
                    if (shape.contains(x + sx, y + sy)) ++probes;
            if (probes == 0) continue;
            if (probes == 4) {
                blend(x, y, c);
                continue;
            }
            int hits = 0;
            for (int sy = 0; sy < 4; ++sy)
                for (int sx = 0; sx < 4; ++sx)
                    if (shape.contains(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4)) ++hits;
            blend(x, y, c, hits / 16.0);
        }
    }
}

void Canvas::fill(const Shape& shape, Color c) {
    fillWith(shape, [c](int) { return c; });
}

void Canvas::fill(const Shape& shape, Color top, Color bottom) {
    // The blend runs over the shape's own height, and the lower limit of 1 prevents a division by
    // zero. Rows are measured at their centre: over a height of 10 the first row has t 0.05 and
    // the last 0.95.
    const double span = std::max(shape.bottom - shape.top, 1.0);
    fillWith(shape, [&](int y) {
        const double t = std::clamp((y + 0.5 - shape.top) / span, 0.0, 1.0);
        const auto lerp = [t](uint8_t a, uint8_t b) { return clampByte(a + (b - a) * t); };
        return Color{lerp(top.r, bottom.r), lerp(top.g, bottom.g), lerp(top.b, bottom.b),
                     lerp(top.a, bottom.a)};
    });
}

void Canvas::draw(const Canvas& src, int x, int y, double alpha) {
    for (int sy = 0; sy < src.height_; ++sy)
        for (int sx = 0; sx < src.width_; ++sx) {
            const uint8_t* p = &src.pixels_[(static_cast<size_t>(sy) * src.width_ + sx) * 4];
            if (p[3]) blend(x + sx, y + sy, {p[0], p[1], p[2], p[3]}, alpha);
        }
}

Canvas Canvas::squeezed(int width) const {
    Canvas out(width, height_);
    if (width <= 0 || width_ <= 0) return out;
    // Source columns per target column. Going from 3 to 2 gives 1.5: target 0 takes all of column
    // 0 and half of column 1, target 1 the other half and all of column 2.
    const double step = static_cast<double>(width_) / width;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width; ++x) {
            // Premultiplied average over the source span [x0, x1).
            const double x0 = x * step, x1 = x0 + step;
            double r = 0, g = 0, b = 0, a = 0;
            for (int sx = static_cast<int>(x0); sx < width_ && sx < x1; ++sx) {
                const double cover = std::min<double>(sx + 1, x1) - std::max<double>(sx, x0);
                const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + sx) * 4];
                const double pa = p[3] / 255.0 * cover;
                r += p[0] * pa;
                g += p[1] * pa;
                b += p[2] * pa;
                a += pa;
            }
            if (a <= 0) continue;
            uint8_t* o = &out.pixels_[(static_cast<size_t>(y) * width + x) * 4];
            // Dividing by the summed alpha keeps clear pixels from darkening an edge, while the
            // alpha itself is averaged over the full step.
            o[0] = clampByte(r / a);
            o[1] = clampByte(g / a);
            o[2] = clampByte(b / a);
            o[3] = clampByte(a / step * 255);
        }
    return out;
}

void Canvas::copy(const Canvas& src, int x, int y) {
    for (int sy = 0; sy < src.height_; ++sy) {
        const int ty = y + sy;
        if (ty < 0 || ty >= height_) continue;
        for (int sx = 0; sx < src.width_; ++sx) {
            const int tx = x + sx;
            if (tx < 0 || tx >= width_) continue;
            // Replaces all four bytes, clear pixels included, so a sheet receives its pieces
            // unchanged; draw would blend them.
            std::copy_n(&src.pixels_[(static_cast<size_t>(sy) * src.width_ + sx) * 4], 4,
                        &pixels_[(static_cast<size_t>(ty) * width_ + tx) * 4]);
        }
    }
}

Canvas Canvas::crop(const Trim& box) const {
    Canvas out(box.width, box.height);
    for (int y = 0; y < out.height_; ++y)
        for (int x = 0; x < out.width_; ++x) {
            const int sx = box.x + x, sy = box.y + y;
            // A box reaching past the canvas leaves those pixels clear.
            if (sx < 0 || sy < 0 || sx >= width_ || sy >= height_) continue;
            std::copy_n(&pixels_[(static_cast<size_t>(sy) * width_ + sx) * 4], 4,
                        &out.pixels_[(static_cast<size_t>(y) * out.width_ + x) * 4]);
        }
    return out;
}

Trim Canvas::opaqueBounds() const {
    int left = width_, top = height_, right = -1, bottom = -1;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            if (pixels_[(static_cast<size_t>(y) * width_ + x) * 4 + 3]) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    // Any alpha above 0 counts as paint. With none, right keeps its start value, and packAtlas
    // recognises the empty result by its width of 0.
    if (right < 0) return {};
    return {left, top, right - left + 1, bottom - top + 1};
}

Canvas Canvas::outlined(int radius, Color ink) const {
    // A disc-shaped maximum of the alpha: rows of half-width k (k = 0..radius) are grown one pixel at
    // a time, then each pixel takes the widest row its disc allows at every distance dy.
    const size_t n = static_cast<size_t>(width_) * height_;
    // rows[k] holds, per pixel, the highest alpha within k columns on the same row. radius must
    // not be negative, since rows[0] is always filled.
    std::vector<std::vector<uint8_t>> rows(radius + 1, std::vector<uint8_t>(n));
    for (size_t i = 0; i < n; ++i)
        rows[0][i] = pixels_[i * 4 + 3];
    for (int k = 1; k <= radius; ++k)
        for (int y = 0; y < height_; ++y)
            for (int x = 0; x < width_; ++x) {
                const size_t i = static_cast<size_t>(y) * width_ + x;
                uint8_t a = rows[k - 1][i];
                if (x > 0) a = std::max(a, rows[k - 1][i - 1]);
                if (x + 1 < width_) a = std::max(a, rows[k - 1][i + 1]);
                rows[k][i] = a;
            }
    Canvas out(width_, height_);
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            uint8_t alpha = 0;
            for (int dy = -radius; dy <= radius && alpha < 255; ++dy) {
                const int sy = y + dy;
                if (sy < 0 || sy >= height_) continue;
                // The disc's half-width at this distance: for radius 2 it is 2 at dy 0, 1 at dy 1
                // and 0 at dy 2. It never exceeds radius, so rows[k] exists.
                const int k = static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
                alpha = std::max(alpha, rows[k][static_cast<size_t>(sy) * width_ + x]);
            }
            if (alpha) out.set(x, y, {ink.r, ink.g, ink.b, static_cast<uint8_t>(alpha * ink.a / 255)});
        }
    // The picture goes on top, so ink shows only around it and through its half-clear pixels. The
    // canvas does not grow, so an outline at the border is cut off.
    out.draw(*this, 0, 0);
    return out;
}

void Canvas::keepInside(const Canvas& mask) {
    const bool same = mask.width_ == width_ && mask.height_ == height_;
    // Touches only alpha bytes: 200 under a mask alpha of 128 becomes 100. A mask of another size
    // clears everything.
    for (size_t i = 3; i < pixels_.size(); i += 4)
        pixels_[i] = same ? static_cast<uint8_t>(pixels_[i] * mask.pixels_[i] / 255) : 0;
}

Canvas::Shape Canvas::roundRect(double x, double y, double w, double h, double radius) {
    // Limits the radius to half the shorter side, so 10x4 with radius 9 uses 2. w and h must not
    // be negative, as std::clamp needs its limits in order.
    const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
    const auto test = [=](double px, double py) {
        if (px < x || py < y || px > x + w || py > y + h) return false;
        // The nearest point of the rectangle shrunk by r; being within r of it rounds the corners
        // and leaves the straight sides whole.
        const double cx = std::clamp(px, x + r, x + w - r);
        const double cy = std::clamp(py, y + r, y + h - r);
        return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
    };
    return {test, x, y, x + w, y + h};
}

Canvas::Shape Canvas::ellipse(double cx, double cy, double rx, double ry) {
    const auto test = [=](double px, double py) {
        if (rx <= 0 || ry <= 0) return false;
        const double dx = (px - cx) / rx, dy = (py - cy) / ry;
        return dx * dx + dy * dy <= 1;
    };
    return {test, cx - rx, cy - ry, cx + rx, cy + ry};
}

Canvas::Shape Canvas::polygon(std::vector<std::pair<double, double>> points) {
    // The bounds start inside out, so a polygon without points gives fillWith an empty range.
    Shape shape{nullptr, 1e9, 1e9, -1e9, -1e9};
    for (const auto& [x, y] : points) {
        shape.left = std::min(shape.left, x);
        shape.top = std::min(shape.top, y);
        shape.right = std::max(shape.right, x);
        shape.bottom = std::max(shape.bottom, y);
    }
    shape.contains = [points = std::move(points)](double px, double py) {
        bool inside = false;
        for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            const auto [xi, yi] = points[i];
            const auto [xj, yj] = points[j];
            // Counts the edges crossed to the right of the point; an odd number means inside.
            // Comparing with > on both ends counts a shared corner once and skips level edges, so
            // yj - yi is never 0 here.
            if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
        }
        return inside;
    };
    return shape;
}

Canvas::Shape Canvas::star(double cx, double cy, double outer, double inner, int points) {
    std::vector<std::pair<double, double>> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at the top, since y grows downwards, and alternates outer and inner corners: five
        // points make ten corners, 36 degrees apart.
        const double angle = -std::numbers::pi / 2 + i * std::numbers::pi / points;
        const double r = i % 2 ? inner : outer;
        corners.emplace_back(cx + r * std::cos(angle), cy + r * std::sin(angle));
    }
    return polygon(std::move(corners));
}

Canvas::Shape Canvas::minus(Shape a, Shape b) {
    // The bounds of `a` still hold, because `b` can only take away.
    Shape out = a;
    out.contains = [a = std::move(a.contains), b = std::move(b.contains)](double x, double y) {
        return a(x, y) && !b(x, y);
    };
    return out;
}

Canvas::Shape Canvas::above(Shape a, double y) {
    Shape out = a;
    // Lowering the bound saves sampling, and it also makes a two-colour fill reach its bottom
    // colour at the cut.
    out.bottom = std::min(out.bottom, y);
    out.contains = [a = std::move(a.contains), y](double px, double py) { return py < y && a(px, py); };
    return out;
}

} // namespace assetpack
