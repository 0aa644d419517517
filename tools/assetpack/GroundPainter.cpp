/*
 * Paints battlefield scenery from the parameters of an ArtCommand: ground fills a whole canvas
 * with a landscape, and prop draws one object with its shadow. Both work from back to front, each
 * pass blending over the last, so the order of the passes decides what hides what. Sizes are
 * mostly fractions of the canvas, so a scene adapts to its dimensions. All irregularity comes from
 * a hash of position and seed, not from a running generator, so a pass can be changed without
 * shifting the random values of the others.
 */
#include "ArtPainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace assetpack {
namespace {

// A fixed hash noise: the same picture on every run.
double noise(int x, int y, uint32_t seed) {
    // The casts to unsigned make overflow wrap in a defined way, so negative coordinates are valid
    // input too.
    uint32_t h =
        static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    // Keeps 16 bits and divides by their maximum, giving 0 to 1 with both ends possible.
    return static_cast<double>((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

// Value noise smoothed between lattice points `cell` pixels apart.
double smooth(double x, double y, double cell, uint32_t seed) {
    const double gx = x / cell, gy = y / cell;
    // floor, unlike a plain cast, rounds down for negative coordinates too, which keeps fx and fy
    // between 0 and 1.
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    const double fx = gx - ix, fy = gy - iy;
    // Eases the fraction so the slope is 0 at lattice points and no creases show there. With x =
    // 40 and cell = 160, fx = 0.25 and sx = 0.0625 * 2.5, about 0.156.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = noise(ix, iy, seed), b = noise(ix + 1, iy, seed);
    const double c = noise(ix, iy + 1, seed), d = noise(ix + 1, iy + 1, seed);
    // Blends along x on both lattice rows, then between them along y; the result stays within the
    // four corner values and so within 0 to 1.
    return (a + (b - a) * sx) + ((c + (d - c) * sx) - (a + (b - a) * sx)) * sy;
}

Color mix(Color a, Color b, double t) {
    // Callers may pass t outside 0 to 1, as the sky does just below the horizon; without the clamp
    // a channel could leave the byte range.
    t = std::clamp(t, 0.0, 1.0);
    const auto m = [t](uint8_t p, uint8_t q) { return static_cast<uint8_t>(std::lround(p + (q - p) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

} // namespace

// A battlefield seen from a little above: sky, a far skyline (hills, pines, city walls or
// graves), then a ground that widens toward the viewer with furrows, tufts and stones, a worn
// clearing in the middle where the two lines meet, and a dark vignette that keeps the eye on the
// cards.
void ArtPainter::ground(const ArtCommand& cmd, Canvas& c) {
    const int w = c.width(), h = c.height();
    // A percentage of the height, kept as a fraction: 30 on a canvas 600 high puts the horizon at
    // 180.
    const double horizon = h * cmd.intParam("horizon", 30) / 100.0;
    const Color skyTop = color(cmd, "skytop", "bgtop"), skyBottom = color(cmd, "skybottom", "bgbottom");
    const Color far = color(cmd, "far", "ink"), nearHill = color(cmd, "near", "ink");
    const Color soilTop = color(cmd, "soiltop", "moss"), soilBottom = color(cmd, "soilbottom", "ink");
    const Color path = color(cmd, "path", "wood"), speck = color(cmd, "speck", "stone");
    const Color glow = color(cmd, "glow", "gold");
    const std::string skyline = cmd.param("skyline", "hills");
    const uint32_t seed = static_cast<uint32_t>(cmd.intParam("seed", 7));

    // Sky with a soft glow low on the horizon.
    for (int y = 0; y < static_cast<int>(horizon) + 2 && y < h; ++y) {
        const Color row = mix(skyTop, skyBottom, y / std::max(horizon, 1.0));
        for (int x = 0; x < w; ++x) {
            // Distance from the point (w / 2, horizon), scaled so that 1 is the edge of a wide
            // ellipse. The + 1 keeps the divisor above zero when the horizon is 0.
            const double dx = (x - w * 0.5) / (w * 0.45), dy = (y - horizon) / (horizon * 0.9 + 1);
            // Falls from 1 at the centre to 0 at the edge; squaring it below softens the fade, so
            // halfway out the glow has strength 0.25 * 0.35, about 0.09.
            const double g = std::max(0.0, 1 - std::sqrt(dx * dx + dy * dy));
            c.blend(x, y, row);
            c.blend(x, y, glow, g * g * 0.35);
        }
    }
    // Two skyline layers, the far one paler.
    const auto ridge = [&](double x, double base, double amp, uint32_t s) {
        return base - amp * (0.55 * smooth(x, 0, 160, s) + 0.3 * smooth(x, 0, 60, s + 1) +
                             0.15 * smooth(x, 0, 18, s + 2));
    };
    for (int x = 0; x < w; ++x) {
        const double top1 = ridge(x, horizon + 4, horizon * 0.55, seed);
        // Coverage y + 1 - top1 smooths the ridge: for top1 = 100.3, row 100 gets 0.7 and the rows
        // below get 1.
        for (int y = std::max(0, static_cast<int>(top1)); y < static_cast<int>(horizon) + 6 && y < h; ++y)
            c.blend(x, y, mix(far, skyBottom, 0.35), std::clamp(y + 1 - top1, 0.0, 1.0));
    }
    if (skyline == "pines" || skyline == "graves") {
        // A ragged row of pines (or leaning crosses and stones) on the near ridge.
        for (int i = 0; i < w / 22 + 2; ++i) {
            const double cx = i * 22 + noise(i, 1, seed) * 14;
            const double th = horizon * (0.25 + 0.35 * noise(i, 2, seed));
            // The feet lie 6 pixels below the horizon, where the ground pass covers them, so the
            // row seems to stand behind the edge of the field.
            const double base = horizon + 6;
            if (skyline == "pines") {
                c.fill(Canvas::polygon({{cx, base - th}, {cx + th * 0.28, base}, {cx - th * 0.28, base}}),
                       nearHill);
            } else if (noise(i, 3, seed) < 0.45) {
                // Roughly 45 % become crosses, an upright with a bar across it; the rest are
                // round-topped stones.
                const double s = th * 0.5;
                c.fill(Canvas::roundRect(cx - s * 0.1, base - s, s * 0.2, s, 1), nearHill);
                c.fill(Canvas::roundRect(cx - s * 0.35, base - s * 0.75, s * 0.7, s * 0.16, 1), nearHill);
            } else {
                const double s = th * 0.3;
                c.fill(Canvas::roundRect(cx - s * 0.5, base - s, s, s * 1.2, s * 0.45), nearHill);
            }
        }
    } else if (skyline == "walls") {
        // City walls with battlements and two towers.
        const double top = horizon - horizon * 0.28;
        c.fill(Canvas::roundRect(0, top, w, horizon - top + 8, 0), nearHill);
        // Battlements 16 wide every 28 pixels, leaving gaps of 12. They start 12 above the wall
        // and are 14 tall, so they sink 2 into it and no seam shows.
        for (int x = 0; x < w; x += 28)
            c.fill(Canvas::roundRect(x, top - 12, 16, 14, 1), nearHill);
        for (double tx : {w * 0.18, w * 0.82}) {
            c.fill(Canvas::roundRect(tx - 34, top - horizon * 0.35, 68, horizon * 0.4, 2),
                   nearHill.scaled(0.85));
            // Offsets 0, 26 and 52 with a width of 16 end at 68, exactly the width of the tower.
            for (int k = 0; k < 3; ++k)
                c.fill(Canvas::roundRect(tx - 34 + k * 26, top - horizon * 0.35 - 12, 16, 14, 1),
                       nearHill.scaled(0.85));
            c.fill(Canvas::roundRect(tx - 6, top - horizon * 0.2, 12, 18, 6), glow.withAlpha(0.8));
        }
    } else if (skyline == "tiers") {
        // Arena stands: rows of seats with banners.
        for (int row = 0; row < 4; ++row) {
            // Rows start at 0.25, 0.44, 0.63 and 0.82 of the horizon, from the back forward, so
            // each overlaps the one behind by 2 pixels. Starting x at row * 7 staggers
            // neighbouring rows by half of the 14 pixel seat spacing.
            const double y0 = horizon * (0.25 + row * 0.19);
            c.fill(Canvas::roundRect(0, y0, w, horizon * 0.19 + 2, 0), nearHill.scaled(0.7 + row * 0.1));
            for (int x = row * 7; x < w; x += 14)
                c.fill(Canvas::ellipse(x, y0 + 5, 4, 4), speck.withAlpha(0.35 + 0.3 * noise(x, row, seed)));
        }
        // Seven banners at eighths of the width, in alternating colours; the raised middle point
        // at 0.22 cuts a notch into the lower edge.
        for (int i = 1; i < 8; ++i) {
            const double x = w * i / 8.0;
            c.fill(Canvas::polygon({{x - 14, horizon * 0.05},
                                    {x + 14, horizon * 0.05},
                                    {x + 14, horizon * 0.3},
                                    {x, horizon * 0.22},
                                    {x - 14, horizon * 0.3}}),
                   i % 2 ? glow.scaled(0.8) : path.scaled(0.9));
        }
    } else {
        // Any other skyline name ends up here, not just "hills". Seed + 9 keeps this ridge from
        // repeating the shape of the far one, which uses seed to seed + 2.
        for (int x = 0; x < w; ++x) {
            const double top2 = ridge(x, horizon + 6, horizon * 0.3, seed + 9);
            for (int y = std::max(0, static_cast<int>(top2)); y < static_cast<int>(horizon) + 8 && y < h; ++y)
                c.blend(x, y, nearHill);
        }
    }

    // The ground: perspective furrows, patches of light and shade, then the worn clearing.
    for (int y = static_cast<int>(horizon); y < h; ++y) {
        const double depth = (y - horizon) / std::max(h - horizon, 1.0); // 0 far, 1 near
        // Stops at 85 % of the way, so even the nearest row keeps some of the top colour.
        const Color row = mix(soilTop, soilBottom, depth * 0.85);
        // The square root makes the furrows narrow near the horizon and wide near the viewer,
        // which gives the perspective. The phase runs from about 10 to 47, close to six waves in
        // all.
        const double furrow = 0.5 + 0.5 * std::sin(std::pow(depth + 0.05, 0.5) * 46);
        for (int x = 0; x < w; ++x) {
            // Stretching y by 2.2 flattens the patches as if seen at a slant, and the cell grows
            // from 90 to 210 pixels with depth. Less 0.5 the value is centred on 0, so patches
            // change brightness by at most 17.5 % either way.
            const double patch = smooth(x, y * 2.2, 90 + depth * 120, seed + 3) - 0.5;
            Color p = row.scaled(1 + patch * 0.35 - furrow * 0.06);
            // The clearing: a wide ellipse across the middle, where the fighting wears the grass off.
            const double ex = (x - w * 0.5) / (w * 0.46), ey = (y - h * 0.6) / (h * 0.3);
            // Squared distance in ellipse units, 1 on its edge. The wear is full up to e = 0.65
            // and fades out at 1.15.
            const double e = ex * ex + ey * ey;
            const double worn =
                std::clamp((1.15 - e) / 0.5, 0.0, 1.0) * (0.55 + 0.45 * smooth(x, y, 40, seed + 5));
            // Even fully worn ground takes only 75 % of the path colour, so furrows and patches
            // still show through.
            p = mix(p, path.scaled(1 + patch * 0.3), worn * 0.75);
            c.blend(x, y, p);
        }
    }
    // Tufts and stones, larger and sparser toward the viewer.
    for (int i = 0; i < w * h / 1800; ++i) {
        const double x = noise(i, 11, seed) * w;
        const double y = horizon + std::pow(noise(i, 12, seed), 0.8) * (h - horizon);
        const double depth = (y - horizon) / std::max(h - horizon, 1.0);
        // From 1.5 at the horizon up to 1.5 + 5 * 1.5 = 9 at the near edge; all parts of a tuft or
        // stone scale with it.
        const double s = 1.5 + depth * 5 * (0.5 + noise(i, 13, seed));
        if (noise(i, 14, seed) < 0.7) {
            const Color tuft = soilTop.scaled(0.6 + 0.5 * noise(i, 15, seed));
            // Three blades for k = -1, 0 and 1; the tips spread by 0.6 s but the roots by only 0.3
            // s, so the tuft fans out.
            for (int k = -1; k <= 1; ++k)
                c.fill(Canvas::polygon({{x + k * s * 0.6, y - s * 2},
                                        {x + k * s * 0.3 + s * 0.3, y},
                                        {x + k * s * 0.3 - s * 0.3, y}}),
                       tuft);
        } else {
            // The shadow comes first, slightly lower and wider than the stone, so a dark edge
            // remains visible beneath it.
            c.fill(Canvas::ellipse(x, y + s * 0.3, s * 1.3, s * 0.6), Color{0, 0, 0, 70});
            c.fill(Canvas::ellipse(x, y, s * 1.2, s * 0.75), speck.scaled(0.7 + 0.5 * noise(i, 16, seed)),
                   speck.scaled(0.55));
        }
    }
    // Vignette, darkest in the corners and along the bottom edge.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x - w * 0.5) / (w * 0.62), dy = (y - h * 0.52) / (h * 0.62);
            // Subtracting 0.45 leaves a clear area in the middle. A top corner has dx * dx + dy *
            // dy of about 1.35, so v is 0.9 and the black reaches about 0.68.
            const double v = std::clamp(dx * dx + dy * dy - 0.45, 0.0, 1.0);
            c.blend(x, y, Color{0, 0, 0, 255}, v * 0.75);
        }
    // `medal=Y`: a dark plate in a gold frame centred at (middle, Y), the seat of a portrait drawn on
    // top; `medalr` is half its inner side.
    if (cmd.params.contains("medal")) {
        // Drawn after the vignette, so the frame keeps its full brightness.
        const double my = cmd.intParam("medal", 0), r = cmd.intParam("medalr", 64), cx = w / 2.0;
        const Color gold = color(cmd, "trim", "gold"), ink = color(cmd, "ink", "ink");
        // The corner radius is a fifth of the half side and so grows with the square, which keeps
        // the nested frames looking parallel.
        const auto square = [&](double half, double dy = 0) {
            return Canvas::roundRect(cx - half, my - half + dy, 2 * half, 2 * half, half / 5);
        };
        // Each smaller square leaves a border of the one before. With r = 64 the half sides are
        // 72, 70, 65 and 64: 2 pixels of ink, 5 of gold, 1 of ink, then the plate. The shadow is
        // larger still and sits 5 lower.
        c.fill(square(r + 10, 5), Color{0, 0, 0, 120});
        c.fill(square(r + 8), ink);
        c.fill(square(r + 6), gold.scaled(1.25), gold.scaled(0.7));
        c.fill(square(r + 1), ink);
        c.fill(square(r), glow.withAlpha(0.3), skyBottom.scaled(0.35));
    }
}

// A prop standing on the ground: a boulder, a pine, a banner pole, a torch or a gravestone, with
// its shadow.
void ArtPainter::prop(const ArtCommand& cmd, Canvas& c) {
    // Taken as double so that the fractions below are not cut to whole pixels.
    const double w = c.width(), h = c.height();
    const Color body = color(cmd, "fill", "stone"), trim = color(cmd, "trim", "gold");
    const Color ink = color(cmd, "ink", "ink");
    const std::string shape = cmd.param("shape", "rock");
    // The shadow lies flat from 0.87 to 0.99 of the height and goes first, so the foot of the prop
    // covers its middle.
    c.fill(Canvas::ellipse(w / 2, h - h * 0.07, w * 0.45, h * 0.06), Color{0, 0, 0, 110});
    if (shape == "rock") {
        const auto rock = Canvas::polygon({{w * 0.08, h * 0.92},
                                           {w * 0.18, h * 0.45},
                                           {w * 0.42, h * 0.2},
                                           {w * 0.7, h * 0.28},
                                           {w * 0.9, h * 0.58},
                                           {w * 0.94, h * 0.92}});
        // The whole silhouette in ink, then a slightly smaller body: what stays uncovered is the
        // outline. The other shapes use the same two steps.
        c.fill(rock, ink);
        c.fill(Canvas::polygon({{w * 0.12, h * 0.89},
                                {w * 0.21, h * 0.47},
                                {w * 0.42, h * 0.24},
                                {w * 0.68, h * 0.31},
                                {w * 0.87, h * 0.59},
                                {w * 0.9, h * 0.89}}),
               body.scaled(1.25), body.scaled(0.6));
        c.fill(Canvas::polygon({{w * 0.42, h * 0.26}, {w * 0.66, h * 0.32}, {w * 0.5, h * 0.55}}),
               body.scaled(1.4).withAlpha(0.7));
    } else if (shape == "pine") {
        c.fill(Canvas::roundRect(w * 0.45, h * 0.7, w * 0.1, h * 0.24, 2), Color{90, 60, 30, 255});
        for (int k = 0; k < 3; ++k) {
            // Tiers start at 0.05, 0.25 and 0.45 of the height and end at 0.45, 0.59 and 0.73,
            // each wider than the last. Drawn from the top down, every lower tier covers the base
            // of the one above.
            const double top = h * (0.05 + k * 0.2), bottom = h * (0.45 + k * 0.14),
                         half = w * (0.25 + k * 0.1);
            c.fill(Canvas::polygon(
                       {{w / 2, top - 2}, {w / 2 + half + 2, bottom + 2}, {w / 2 - half - 2, bottom + 2}}),
                   ink);
            c.fill(Canvas::polygon({{w / 2, top}, {w / 2 + half, bottom}, {w / 2 - half, bottom}}),
                   body.scaled(1.2), body.scaled(0.7));
        }
    } else if (shape == "banner") {
        c.fill(Canvas::roundRect(w * 0.2, h * 0.05, w * 0.08, h * 0.88, 2), ink);
        c.fill(Canvas::roundRect(w * 0.215, h * 0.06, w * 0.05, h * 0.86, 2), Color{150, 110, 60, 255});
        c.fill(Canvas::ellipse(w * 0.24, h * 0.05, w * 0.07, w * 0.07), trim);
        // The point at 0.86 w between two corners at 0.95 w makes the swallowtail; the smaller
        // coloured flag repeats it so the ink border follows the notch.
        const auto flag = Canvas::polygon({{w * 0.27, h * 0.1},
                                           {w * 0.95, h * 0.12},
                                           {w * 0.86, h * 0.3},
                                           {w * 0.95, h * 0.48},
                                           {w * 0.27, h * 0.46}});
        c.fill(flag, ink);
        c.fill(Canvas::polygon({{w * 0.28, h * 0.12},
                                {w * 0.91, h * 0.14},
                                {w * 0.83, h * 0.3},
                                {w * 0.91, h * 0.46},
                                {w * 0.28, h * 0.44}}),
               body.scaled(1.15), body.scaled(0.75));
        c.fill(Canvas::star(w * 0.55, h * 0.29, w * 0.12, w * 0.05, 5), trim);
    } else if (shape == "torch") {
        c.fill(Canvas::roundRect(w * 0.42, h * 0.3, w * 0.16, h * 0.64, 3), ink);
        c.fill(Canvas::roundRect(w * 0.45, h * 0.31, w * 0.1, h * 0.62, 2), body);
        // Six faint discs with radii from 0.48 w down to 0.08 w add up toward the flame: with an
        // opaque trim colour the centre reaches 1 - 0.92^6, about 0.39. The flame itself is drawn
        // afterwards, on top.
        for (int k = 6; k > 0; --k)
            c.fill(Canvas::ellipse(w / 2, h * 0.2, w * 0.08 * k, w * 0.08 * k), trim.withAlpha(0.08));
        c.fill(Canvas::polygon(
                   {{w / 2, h * 0.02}, {w * 0.64, h * 0.24}, {w / 2, h * 0.32}, {w * 0.36, h * 0.24}}),
               Color{255, 236, 160, 255}, Color{255, 120, 40, 255});
    } else { // grave
        // Any shape name not matched above is drawn as a gravestone. The ink stone and the smaller
        // body give the outline, and two translucent bars form the carved cross.
        c.fill(Canvas::roundRect(w * 0.18, h * 0.2, w * 0.64, h * 0.76, w * 0.3), ink);
        c.fill(Canvas::roundRect(w * 0.22, h * 0.23, w * 0.56, h * 0.71, w * 0.27), body.scaled(1.15),
               body.scaled(0.6));
        c.fill(Canvas::roundRect(w * 0.46, h * 0.34, w * 0.08, h * 0.32, 1), ink.withAlpha(0.7));
        c.fill(Canvas::roundRect(w * 0.36, h * 0.42, w * 0.28, h * 0.07, 1), ink.withAlpha(0.7));
    }
}

} // namespace assetpack
