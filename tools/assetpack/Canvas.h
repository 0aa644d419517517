#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace assetpack {

// Straight-alpha RGBA colour.
struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    Color scaled(double k) const; // lighter above 1, darker below
    Color withAlpha(double alpha) const;
};

struct Trim {
    int x = 0, y = 0, width = 0, height = 0;
};

// An RGBA pixel buffer with anti-aliased shape fills; every drawing composites "over".
class Canvas {
public:
    // A point test in canvas coordinates (pixel centres at +0.5) and the box outside which it is false.
    struct Shape {
        std::function<bool(double x, double y)> contains;
        double left = 0, top = 0, right = 0, bottom = 0;
    };

    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<uint8_t>& pixels() const { return pixels_; }

    void blend(int x, int y, Color c, double coverage = 1);
    // Replaces one pixel.
    void set(int x, int y, Color c);
    // Fills the shape, 4x4 samples at its edges.
    void fill(const Shape& shape, Color c);
    // Fills the shape with a vertical gradient from `top` at its top edge to `bottom` at its lower edge.
    void fill(const Shape& shape, Color top, Color bottom);
    // Composites `src` with its top-left corner at (x, y).
    void draw(const Canvas& src, int x, int y, double alpha = 1);
    // Copies `src` in, replacing pixels (for packing atlases).
    void copy(const Canvas& src, int x, int y);
    Canvas crop(const Trim& box) const;
    // Resampled to `width` columns (box filter), same height.
    Canvas squeezed(int width) const;
    // The smallest box holding every pixel that is not fully transparent (empty canvas: 0 x 0).
    Trim opaqueBounds() const;
    // A dark rim: every clear pixel within `radius` of an opaque one takes `ink` (at that neighbour's
    // alpha), under the picture itself.
    Canvas outlined(int radius, Color ink) const;
    // Multiplies every pixel's alpha by `mask`'s alpha at the same place (a mask of another size clears).
    void keepInside(const Canvas& mask);

    static Shape roundRect(double x, double y, double w, double h, double radius);
    static Shape ellipse(double cx, double cy, double rx, double ry);
    static Shape polygon(std::vector<std::pair<double, double>> points);
    static Shape star(double cx, double cy, double outer, double inner, int points);
    static Shape minus(Shape a, Shape b);
    static Shape above(Shape a, double y); // the part of `a` above the line y

private:
    template <class ColorAt> void fillWith(const Shape& shape, ColorAt colorAt);

    int width_, height_;
    std::vector<uint8_t> pixels_;
};

} // namespace assetpack
