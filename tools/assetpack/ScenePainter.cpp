/*
 * Paints feature buttons and a night landscape by filling shapes on a Canvas, where later fills
 * cover earlier ones, so the order of the calls is the depth order. The button painter picks a
 * round or a wide layout and builds both from the same disc, emblem and caption helpers, passing
 * down one light factor that carries the pressed or selected look. The landscape works from the
 * sky forward to the nearest pines and takes its irregularities from a single seeded generator, so
 * the number and order of its draws are part of the picture.
 */
#include "ScenePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace assetpack {
namespace {

using Points = std::vector<std::pair<double, double>>;

const Color WHITE{255, 255, 255, 255};

// A small fixed generator, so the picture never changes between runs or machines.
struct Dice {
    std::uint32_t state;
    double next() {
        // Unsigned arithmetic wraps modulo 2^32, which the generator relies on.
        state = state * 1664525u + 1013904223u;
        // Keeps the upper 24 bits, the better mixed ones in a generator of this kind, and divides
        // by 2^24, so the result is at least 0 and below 1.
        return (state >> 8) / 16777216.0;
    }
    double between(double lo, double hi) { return lo + (hi - lo) * next(); }
};

// A cog wheel: teeth round a rim, a hole in the middle.
void gear(Canvas& c, double cx, double cy, double r, Color face, Color ink) {
    Points teeth;
    const int n = 8;
    // Each tooth takes four points, pi/16 apart, starting straight up: points 1 and 2 lie on the
    // full radius and points 0 and 3 at 0.78 of it, which gives a flat tip with sloping flanks.
    // Eight teeth make 32 points.
    for (int i = 0; i < n * 4; ++i) {
        const double a = i * std::numbers::pi / (n * 2) - std::numbers::pi / 2;
        const double rr = (i % 4 == 1 || i % 4 == 2) ? r : r * 0.78;
        teeth.emplace_back(cx + rr * std::cos(a), cy + rr * std::sin(a));
    }
    Points outline = teeth;
    for (auto& p : outline)
        p = {cx + (p.first - cx) * 1.12, cy + (p.second - cy) * 1.12};
    // The ink goes down first, 12% larger outside and with a smaller hole (0.26 r against 0.34 r),
    // so the face drawn over it leaves a dark line on both edges.
    c.fill(Canvas::minus(Canvas::polygon(outline), Canvas::ellipse(cx, cy, r * 0.26, r * 0.26)), ink);
    c.fill(Canvas::minus(Canvas::polygon(teeth), Canvas::ellipse(cx, cy, r * 0.34, r * 0.34)),
           face.scaled(1.2), face.scaled(0.8));
    c.fill(Canvas::minus(Canvas::ellipse(cx, cy, r * 0.56, r * 0.56),
                         Canvas::ellipse(cx, cy, r * 0.44, r * 0.44)),
           face.scaled(0.6));
}

// The emblem in a box of the canvas.
void emblem(Canvas& c, const FigureSpec& spec, double x, double y, double size, Color ink, double alpha) {
    if (spec.shape.empty()) return;
    // At least one pixel, so a tiny box never asks for an empty canvas.
    const int s = std::max(1, static_cast<int>(std::lround(size)));
    // The emblem is finished on its own canvas and then laid down once with alpha. Fading its
    // separate fills instead would let the lower layers show through the upper ones. The gear's
    // outline reaches 0.44 * 1.12 = 0.493 of the size from the centre, just inside the edge.
    Canvas art(s, s);
    if (spec.shape == "gear")
        gear(art, s / 2.0, s / 2.0, s * 0.44, spec.cloth, ink);
    else
        paintFigure(spec, art);
    c.draw(art, static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)), alpha);
}

// A disc with a dark edge, a rim band and a shaded face lit from above.
void disc(Canvas& c, double cx, double cy, double r, Color plate, Color rim, Color ink, double light) {
    // The ink edge reaches 2 px beyond r, so callers must leave room for it.
    c.fill(Canvas::ellipse(cx, cy, r + 2, r + 2), ink);
    c.fill(Canvas::ellipse(cx, cy, r, r), rim.scaled(1.35 * light), rim.scaled(0.6 * light));
    // The rim shows as a 5 px band from r to r - 5. The next fill starts at r - 7, so 2 px of this
    // ink remain as a line between rim and face.
    c.fill(Canvas::ellipse(cx, cy, r - 5, r - 5), ink.withAlpha(0.9));
    c.fill(Canvas::ellipse(cx, cy, r - 7, r - 7), plate.scaled(1.45 * light), plate.scaled(0.55 * light));
    c.fill(Canvas::above(Canvas::ellipse(cx, cy - r * 0.18, r * 0.72, r * 0.62), cy), WHITE.withAlpha(0.22),
           WHITE.withAlpha(0.02));
}

void caption(Canvas& c, TextPainter& text, const FeatureSpec& spec, int x, int y, int w, int h,
             double light) {
    if (spec.label.empty()) return;
    TextStyle style = spec.caption;
    // The style is a copy, so both gradient colours can follow the button's light without changing
    // the spec.
    style.color = style.color.scaled(light);
    if (style.bottom) style.bottom = style.bottom->scaled(light);
    // The box height replaces whatever size the spec's style carries.
    style.size = h;
    text.drawCentred(c, spec.label, style, x, y, w, h);
}

} // namespace

// The look reaches the drawing through `sink`, an offset in pixels, and `light`, a factor on the
// colours. The canvas keeps the same size for each look, so a screen can swap the pictures in
// place.
Canvas paintFeature(const FeatureSpec& spec, int width, int height, Look look, TextPainter& text) {
    Canvas c(width, height);
    const double w = width, h = height;
    const double sink = look == Look::pressed ? 2 : 0;
    const double light = look == Look::pressed ? 0.78 : look == Look::selected ? 1.15 : 1;
    const Color rim = look == Look::selected ? spec.rim.scaled(1.2) : spec.rim;
    const Color ink = spec.ink;
    if (!spec.wide) {
        const bool captioned = !spec.label.empty();
        const double plateH = captioned ? std::round(h * 0.3) : 0;
        // Only 0.55 of the plate's height is taken from the disc's room, so the caption plate
        // overlaps the disc's foot. At 200 x 200 with a caption, plateH is 60, r is (200 - 33) / 2
        // - 3 = 80.5 and the unpressed disc ends at y = 164, while the plate starts at 136.
        const double r = std::min(w, h - plateH * 0.55) / 2 - 3;
        const double cx = w / 2, cy = r + 3 + sink;
        // The contact shadow on the ground.
        c.fill(Canvas::ellipse(cx, h - 6, w * 0.42, 6), Color{0, 0, 0, 90});
        // Must come before the disc, which covers all but the outer ring of this glow.
        if (look == Look::selected) c.fill(Canvas::ellipse(cx, cy, r + 7, r + 7), rim.withAlpha(0.35));
        disc(c, cx, cy, r, spec.plate, rim, ink, light);
        const double art = r * 1.5;
        // With a caption the emblem moves up by 0.08 r, away from the plate that hides the disc's
        // foot.
        emblem(c, spec.emblem, cx - art / 2, cy - art / 2 - (captioned ? r * 0.08 : 0), art, ink,
               look == Look::pressed ? 0.85 : 1);
        if (captioned) {
            const double py = h - plateH - 4 + sink, px = 3, pw = w - 6;
            // Three nested plates: ink, rim and dark field. Each is inset 2 px more than the last
            // and its corner radius shrinks by the same 2 px, which keeps the bands even round the
            // corners.
            c.fill(Canvas::roundRect(px, py, pw, plateH, plateH / 2.6), ink);
            c.fill(Canvas::roundRect(px + 2, py + 2, pw - 4, plateH - 4, plateH / 2.6 - 2),
                   rim.scaled(1.2 * light), rim.scaled(0.65 * light));
            c.fill(Canvas::roundRect(px + 4, py + 4, pw - 8, plateH - 8, plateH / 2.6 - 4),
                   Color{24, 34, 58, 255}.scaled(light), Color{10, 16, 30, 255});
            caption(c, text, spec, static_cast<int>(px + 8), static_cast<int>(py + 3),
                    static_cast<int>(pw - 16), static_cast<int>(plateH - 6), light);
        }
        return c;
    }
    // The wide plate: a thick base, the body sunk by `sink`, the emblem's disc at the left end.
    const double depth = std::max(3.0, std::round(h / 24)), radius = h * 0.24;
    // Leaves room below the body for the base and the shadow. With h = 96, depth is 4 and bodyH is
    // 89: the unpressed face ends at 89, the base at 93 and the shadow at 95.
    const double bodyH = h - depth - 3;
    c.fill(Canvas::roundRect(1, depth + 1, w - 2, bodyH + 1, radius), Color{0, 0, 0, 110});
    c.fill(Canvas::roundRect(0, depth, w, bodyH, radius), ink);
    // The base stays put while the face moves, so pressing shortens the visible edge from `depth`
    // to depth - 2. As depth is at least 3, some of the edge remains.
    c.fill(Canvas::roundRect(0, sink, w, bodyH, radius), ink);
    c.fill(Canvas::roundRect(2, sink + 2, w - 4, bodyH - 4, radius - 2), rim.scaled(1.3 * light),
           rim.scaled(0.6 * light));
    c.fill(Canvas::roundRect(6, sink + 6, w - 12, bodyH - 12, radius - 5), spec.plate.scaled(1.4 * light),
           spec.plate.scaled(0.55 * light));
    c.fill(Canvas::roundRect(8, sink + 7, w - 16, (bodyH - 14) / 2, radius - 6), WHITE.withAlpha(0.28),
           WHITE.withAlpha(0.04));
    // The caption starts 10 px in when there is no emblem; otherwise it starts 6 px past the
    // disc's radius. With bodyH = 89, r is 37.38, cx is 45.38 and textX becomes 88.76.
    double textX = 10;
    if (!spec.emblem.shape.empty()) {
        const double r = bodyH * 0.42, cx = r + 8, cy = sink + bodyH / 2;
        // The plate colour is darkened here so that the disc stands out from the body of the same
        // colour.
        disc(c, cx, cy, r, spec.plate.scaled(0.7), rim, ink, light);
        const double art = r * 1.55;
        emblem(c, spec.emblem, cx - art / 2, cy - art / 2, art, ink, look == Look::pressed ? 0.85 : 1);
        textX = cx + r + 6;
    }
    const double th = bodyH * 0.56;
    caption(c, text, spec, static_cast<int>(textX), static_cast<int>(sink + (bodyH - th) / 2),
            static_cast<int>(w - textX - 12), static_cast<int>(th), light);
    return c;
}

// Heights and the town's span are fractions of the canvas, but towers, windows, pines and ridge
// heights are in pixels, so on a larger canvas these details look smaller against the scene.
void paintScenery(const ScenerySpec& spec, Canvas& c) {
    const double w = c.width(), h = c.height();
    // The multiplication wraps and sets neighbouring seeds far apart; the added 1 gives seed 0 a
    // nonzero start. Everything below shares this one sequence, so adding, removing or reordering
    // a draw changes whatever is drawn after it.
    Dice dice{spec.seed * 2654435761u + 1};
    const double horizon = h * 0.64;
    // Sky down to the horizon, then the ground's own dark.
    c.fill(Canvas::roundRect(0, 0, w, horizon, 0), spec.skyTop, spec.skyBottom);
    // Starts 1 px above the horizon so that no seam shows between sky and ground.
    c.fill(Canvas::roundRect(0, horizon - 1, w, h - horizon + 1, 0), spec.near, spec.near.scaled(0.45));
    // A haze low on the sky.
    c.fill(Canvas::roundRect(0, horizon * 0.55, w, horizon * 0.45, 0), spec.skyBottom.withAlpha(0),
           spec.light.withAlpha(0.10));
    // Stars, fewer towards the horizon.
    for (int i = 0; i < 170; ++i) {
        // The power above 1 pulls values towards 0, the top of the sky: a draw of 0.5 becomes
        // about 0.33. The factor 0.8 keeps stars out of the lowest fifth.
        const double x = dice.between(0, w), y = std::pow(dice.next(), 1.6) * horizon * 0.8;
        // Brightness also falls with depth in the sky, down to a fifth of the drawn value at y =
        // 0.8 * horizon.
        const double r = dice.between(0.6, 1.7), a = dice.between(0.25, 0.9) * (1 - y / horizon);
        c.fill(Canvas::ellipse(x, y, r, r), WHITE.withAlpha(a));
        // Radii run from 0.6 to 1.7, so about one star in seven is large enough to get the
        // four-pointed sparkle.
        if (r > 1.55) c.fill(Canvas::star(x, y, r * 3.2, r * 0.5, 4), WHITE.withAlpha(a * 0.5));
    }
    // The moon and its halo.
    const double mx = w * 0.8, my = h * 0.22, mr = h * 0.065;
    // The discs shrink from 3.88 to 1.12 moon radii and overlap, so their faint alphas add up to a
    // glow that strengthens towards the moon.
    for (int i = 24; i > 0; --i)
        c.fill(Canvas::ellipse(mx, my, mr + i * mr * 0.12, mr + i * mr * 0.12), spec.light.withAlpha(0.009));
    c.fill(Canvas::ellipse(mx, my, mr, mr), Color{250, 244, 220, 255}, Color{226, 214, 180, 255});
    c.fill(Canvas::ellipse(mx + mr * 0.3, my - mr * 0.1, mr * 0.22, mr * 0.22), Color{210, 198, 166, 120});
    c.fill(Canvas::ellipse(mx - mr * 0.35, my + mr * 0.35, mr * 0.15, mr * 0.15), Color{210, 198, 166, 110});
    // Long thin clouds across the moon's height.
    for (int i = 0; i < 7; ++i) {
        const double cx = dice.between(0, w), cy = dice.between(h * 0.12, horizon * 0.62);
        const double rx = dice.between(w * 0.08, w * 0.18), ry = dice.between(5, 11);
        // Drawn after the moon, so a cloud may cross its face; the low alpha lets the moon show
        // through.
        c.fill(Canvas::ellipse(cx, cy, rx, ry), spec.light.withAlpha(0.06));
        c.fill(Canvas::ellipse(cx + rx * 0.3, cy - ry * 0.6, rx * 0.6, ry * 0.8), spec.light.withAlpha(0.05));
    }
    // Two ranges of mountains, the farther one paler.
    for (int layer = 0; layer < 2; ++layer) {
        // The outline starts and ends at the canvas bottom, so the polygon fills everything under
        // the ridge.
        Points ridge{{0, h}};
        double x = -20, y = horizon - dice.between(60, 110) + layer * 40;
        while (x < w + 40) {
            ridge.emplace_back(x, y);
            x += dice.between(50, 120);
            // Far peaks rise 70 to 190 px above the horizon and near ones 30 to 110, so the far
            // range shows over the near one.
            y = horizon - (layer == 0 ? dice.between(70, 190) : dice.between(30, 110));
        }
        ridge.emplace_back(w + 40, h);
        const Color face = layer == 0 ? spec.far : spec.far.scaled(0.72);
        c.fill(Canvas::polygon(ridge), face.scaled(1.12), face.scaled(0.8));
    }
    // The town on its hill: walls with battlements, towers with pointed roofs, lit windows.
    const double baseY = horizon + 18, left = w * 0.22, right = w * 0.62;
    Points hill{{left - 140, h},         {left - 110, baseY + 20},
                {left - 20, baseY - 4},  {(left + right) / 2, baseY - 16},
                {right + 30, baseY - 2}, {right + 150, baseY + 26},
                {right + 190, h}};
    c.fill(Canvas::polygon(hill), spec.town.scaled(1.2), spec.near);
    const Color stone = spec.town;
    c.fill(Canvas::roundRect(left, baseY - 58, right - left, 60, 0), stone.scaled(1.1), stone.scaled(0.85));
    // Blocks 11 px wide every 18 px leave gaps of 7 px. Each reaches 2 px into the wall's top, so
    // no line shows between them.
    for (double bx = left; bx < right; bx += 18)
        c.fill(Canvas::roundRect(bx, baseY - 68, 11, 12, 0), stone.scaled(1.1));
    struct Tower {
        double x, width, height;
    };
    // Each entry is left edge, width and height in pixels. The third tower is centred on the town,
    // and the gate is later painted over its foot.
    const Tower towers[] = {{left - 14, 44, 110},
                            {left + 80, 34, 92},
                            {(left + right) / 2 - 34, 68, 190},
                            {right - 120, 36, 104},
                            {right - 30, 48, 128}};
    for (const Tower& t : towers) {
        const double top = baseY - t.height;
        c.fill(Canvas::roundRect(t.x, top, t.width, t.height, 0), stone.scaled(1.15), stone.scaled(0.8));
        // The right side of the shaft is darkened, as is the right half of the roof below, to give
        // the flat shapes volume.
        c.fill(Canvas::roundRect(t.x + t.width * 0.62, top, t.width * 0.38, t.height, 0), Color{0, 0, 0, 40});
        const double roofH = t.width * 1.25;
        c.fill(Canvas::polygon(
                   {{t.x - 6, top + 2}, {t.x + t.width / 2, top - roofH}, {t.x + t.width + 6, top + 2}}),
               spec.town.scaled(0.7), spec.town.scaled(0.5));
        c.fill(Canvas::polygon({{t.x + t.width / 2, top - roofH},
                                {t.x + t.width + 6, top + 2},
                                {t.x + t.width / 2, top + 2}}),
               Color{0, 0, 0, 50});
        // A pennant on the highest roofs.
        if (t.height > 120) {
            const double px = t.x + t.width / 2, py = top - roofH;
            c.fill(Canvas::roundRect(px - 1, py - 26, 2.5, 26, 0), spec.town.scaled(0.6));
            c.fill(Canvas::polygon({{px + 1, py - 26}, {px + 24, py - 20}, {px + 1, py - 14}}),
                   Color{181, 72, 59, 255});
        }
        // Window slots are 30 px apart and stop 24 px above the base: the 92 px tower gets slots
        // 74 and 44 px up, the 110 px one gets three.
        for (double wy = top + 18; wy < baseY - 24; wy += 30) {
            const double wx = t.x + t.width / 2 - 4;
            // Leaves about three slots in ten dark. The draw is made for each slot, lit or not.
            if (dice.next() < 0.3) continue;
            c.fill(Canvas::ellipse(wx + 4, wy + 6, 12, 12), spec.light.withAlpha(0.16));
            c.fill(Canvas::roundRect(wx, wy, 8, 13, 4), spec.light, spec.light.scaled(0.75));
        }
    }
    for (double wx = left + 20; wx < right - 20; wx += dice.between(26, 54)) {
        const double wy = baseY - dice.between(24, 44);
        c.fill(Canvas::ellipse(wx + 3, wy + 4, 9, 9), spec.light.withAlpha(0.14));
        c.fill(Canvas::roundRect(wx, wy, 6, 9, 2), spec.light.scaled(0.95));
    }
    // The gate: an arch in a stone frame, lit from inside.
    const double gx = (left + right) / 2 - 15, gw = 30, gh = 40;
    // An arch from the ground up to y, aw wide.
    const auto arch = [&](double x, double y, double aw) {
        // The straight sides end half a width below y, where the round top begins.
        Points pts{{x, baseY + 2}, {x, y + aw / 2}};
        for (int i = 1; i < 12; ++i) {
            // Angles run from pi to 2 pi, where the sine is negative and so points up on the
            // canvas. At i = 6 the point is the apex, exactly at y.
            const double a = std::numbers::pi + i * std::numbers::pi / 12;
            pts.emplace_back(x + aw / 2 + aw / 2 * std::cos(a), y + aw / 2 + aw / 2 * std::sin(a));
        }
        pts.emplace_back(x + aw, y + aw / 2);
        pts.emplace_back(x + aw, baseY + 2);
        return Canvas::polygon(pts);
    };
    c.fill(Canvas::ellipse(gx + gw / 2, baseY - 8, 40, 22), spec.light.withAlpha(0.12));
    // The frame is the same arch 5 px larger at the sides and top, painted first so that the
    // opening leaves it as a border.
    c.fill(arch(gx - 5, baseY - gh - 5, gw + 10), stone.scaled(1.5));
    c.fill(arch(gx, baseY - gh, gw), Color{20, 16, 12, 255}, spec.light.scaled(0.7));
    c.fill(Canvas::roundRect(gx + gw / 2 - 1, baseY - gh + 4, 2, gh, 0), stone.scaled(0.6));
    // Near hills with pines, darkest at the front.
    for (int layer = 0; layer < 2; ++layer) {
        Points front{{0, h}};
        const double base = horizon + 60 + layer * 60;
        // Runs past both canvas edges so that the hill's outline has no visible end. The front
        // layer has three half waves against two, and a shifted phase, so the two outlines do not
        // run parallel.
        for (double x = -20; x <= w + 40; x += 40)
            front.emplace_back(x, base - 26 * std::sin(x / w * std::numbers::pi * (2 + layer) + layer * 1.7) -
                                      dice.between(0, 8));
        front.emplace_back(w + 40, h);
        const Color face = spec.near.scaled(layer == 0 ? 0.95 : 0.7);
        c.fill(Canvas::polygon(front), face, face.scaled(0.55));
        for (int i = 0; i < 16; ++i) {
            double x = dice.between(0, w);
            // Keep the pines off the town.
            if (layer == 0 && x > left - 60 && x < right + 60)
                x = dice.next() < 0.5 ? dice.between(0, left - 80) : dice.between(right + 80, w);
            // Follows the hill's own wave, a little flatter and 6 px lower, which puts the foot
            // some 4 to 16 px inside the hill and keeps pines from floating. A change to the wave
            // above must be made here too.
            const double ty = base - 24 * std::sin(x / w * std::numbers::pi * (2 + layer) + layer * 1.7) + 6;
            const double th = dice.between(34, 70) * (layer == 0 ? 0.8 : 1.1), tw = th * 0.42;
            // Three overlapping triangles, each 0.28 th higher and 22% of the base width narrower.
            // With th = 50 they start 0, 14 and 28 px up, each is 26 px tall, and the tip is at 54
            // px.
            for (int k = 0; k < 3; ++k) {
                const double ky = ty - th * k * 0.28;
                c.fill(Canvas::polygon({{x - tw / 2 * (1 - k * 0.22), ky},
                                        {x, ky - th * 0.52},
                                        {x + tw / 2 * (1 - k * 0.22), ky}}),
                       face.scaled(0.8));
            }
        }
    }
    // A vignette that keeps the corners and the bottom dark.
    c.fill(Canvas::roundRect(0, h * 0.7, w, h * 0.3, 0), Color{0, 0, 0, 0}, Color{0, 0, 0, 120});
    c.fill(Canvas::roundRect(0, 0, w, h * 0.22, 0), Color{0, 0, 0, 90}, Color{0, 0, 0, 0});
}

} // namespace assetpack
