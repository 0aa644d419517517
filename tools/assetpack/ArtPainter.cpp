#include "ArtPainter.h"

#include "FigurePainter.h"
#include "ScenePainter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <numbers>
#include <sstream>

namespace assetpack {
namespace {

// Splits UTF-8 text into its characters.
std::vector<std::string> characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const auto lead = static_cast<unsigned char>(s[i]);
        const size_t len = lead < 0x80 ? 1 : lead >> 5 == 6 ? 2 : lead >> 4 == 14 ? 3 : 4;
        out.push_back(s.substr(i, len));
        i += len;
    }
    return out;
}

// Glyph images are named after their character, except for those a texture name cannot hold.
std::string glyphSuffix(const std::string& ch) {
    if (ch == "/") return "dif";
    if (ch == ".") return "point";
    if (ch == "%") return "percent";
    if (ch == "\u00D7") return "X";
    return ch;
}

Canvas::Shape shapeOf(const std::string& kind, double x, double y, double w, double h) {
    const double cx = x + w / 2, cy = y + h / 2;
    if (kind == "circle") return Canvas::ellipse(cx, cy, w / 2, h / 2);
    if (kind == "diamond") return Canvas::polygon({{cx, y}, {x + w, cy}, {cx, y + h}, {x, cy}});
    if (kind == "star") return Canvas::star(cx, cy + h * 0.04, std::min(w, h) / 2, std::min(w, h) / 4.6, 5);
    if (kind == "shield")
        return Canvas::polygon({{x, y}, {x + w, y}, {x + w, y + h * 0.55}, {cx, y + h}, {x, y + h * 0.55}});
    if (kind == "hex")
        return Canvas::polygon({{x + w * 0.25, y},
                                {x + w * 0.75, y},
                                {x + w, cy},
                                {x + w * 0.75, y + h},
                                {x + w * 0.25, y + h},
                                {x, cy}});
    return Canvas::roundRect(x, y, w, h, std::min(w, h) * 0.18);
}

} // namespace

Color ArtPainter::color(const ArtCommand& cmd, const std::string& key, const std::string& fallback) {
    const std::string name = cmd.param(key, fallback);
    if (auto c = palette_.find(name)) return *c;
    if (error_.empty()) error_ = "line " + std::to_string(cmd.line) + ": unknown colour " + name;
    return {};
}

TextStyle ArtPainter::textStyle(const ArtCommand& cmd, int defaultSize) {
    TextStyle style;
    style.size = cmd.intParam("size", defaultSize);
    style.color = color(cmd, "color", "text");
    style.bold = cmd.param("bold", "1") == "1";
    style.outline = cmd.intParam("outline", 2);
    style.outlineColor = color(cmd, "outlinecolor", "ink");
    return style;
}

bool ArtPainter::paint(const ArtCommand& cmd, std::vector<Region>& out, std::string* error) {
    error_.clear();
    Canvas c(cmd.width, cmd.height);
    bool trim = false;
    if ((cmd.kind == "panel" || cmd.kind == "hint" || cmd.kind == "ribbon") && cmd.params.contains("place")) {
        // `place="x y w h"`: drawn in that part of the picture, the rest left clear.
        int px = 0, py = 0, pw = 0, ph = 0;
        if (std::sscanf(cmd.param("place").c_str(), "%d %d %d %d", &px, &py, &pw, &ph) != 4 || pw <= 0 ||
            ph <= 0) {
            if (error) *error = "line " + std::to_string(cmd.line) + ": place wants \"x y w h\"";
            return false;
        }
        Canvas part(pw, ph);
        if (cmd.kind == "panel")
            panel(cmd, part);
        else if (cmd.kind == "ribbon")
            ribbon(cmd, part);
        else
            hint(cmd, part);
        c.draw(part, px, py);
    } else if (cmd.kind == "panel") {
        panel(cmd, c);
    } else if (cmd.kind == "button") {
        button(cmd, out);
    } else if (cmd.kind == "frame") {
        frame(cmd, c);
    } else if (cmd.kind == "icon") {
        icon(cmd, c);
    } else if (cmd.kind == "text") {
        // `pad=P` keeps the text P pixels in from either side (clear of marks at a face's corners).
        const int pad = std::clamp(cmd.intParam("pad", 0), 0, c.width() / 3);
        text_.drawCentred(c, cmd.param("text"), textStyle(cmd, cmd.height * 2 / 3), pad, 0,
                          c.width() - 2 * pad, c.height());
    } else if (cmd.kind == "gradient") {
        gradient(cmd, c);
    } else if (cmd.kind == "spinner") {
        spinner(cmd, c);
    } else if (cmd.kind == "anim") {
        anim(cmd, c);
        trim = true;
    } else if (cmd.kind == "glyphs") {
        glyphs(cmd, out);
    } else if (cmd.kind == "figure") {
        figure(cmd, c);
    } else if (cmd.kind == "ribbon") {
        ribbon(cmd, c);
    } else if (cmd.kind == "toggle") {
        toggle(cmd, out);
    } else if (cmd.kind == "feature") {
        feature(cmd, out);
    } else if (cmd.kind == "scenery") {
        scenery(cmd, c);
    } else if (cmd.kind == "ground") {
        ground(cmd, c);
    } else if (cmd.kind == "prop") {
        prop(cmd, c);
    } else if (cmd.kind == "pointer") {
        pointer(cmd, c);
        trim = true;
    } else if (cmd.kind == "hint") {
        hint(cmd, c);
    } else {
        error_ = "line " + std::to_string(cmd.line) + ": unknown kind " + cmd.kind;
    }
    if (!error_.empty()) {
        if (error) *error = error_;
        return false;
    }
    // `crop=1`: the clear margin is trimmed, so the picture draws only what it paints.
    if (cmd.param("crop", "0") == "1") trim = true;
    if (cmd.kind != "button" && cmd.kind != "glyphs" && cmd.kind != "toggle" && cmd.kind != "feature")
        out.push_back({cmd.name, std::move(c), trim});
    return true;
}

// A bordered plate: dark outline, border band, face shading down from a top highlight, a fine inner
// line, an optional title band, an optional `label` over the face; `shadow=S` keeps S pixels round the plate
// for a soft drop shadow; `dock=right` runs the plate on past the picture's right side (a drawer
// docked to the canvas's edge: no rim or corners there).
void ArtPainter::panel(const ArtCommand& cmd, Canvas& c) {
    const double m = cmd.intParam("shadow", 0);
    const double edge = cmd.intParam("edge", 4), radius = cmd.intParam("radius", 14);
    const double shownW = c.width() - 2 * m;
    const double w = shownW + (cmd.param("dock") == "right" ? m + radius + edge + 8 : 0),
                 h = c.height() - 2 * m;
    const Color ink = color(cmd, "ink", "ink"), border = color(cmd, "border", "border");
    const Color face = color(cmd, "fill", "panel");
    // Stacked faint black plates (black: the shadow falls on dimmed screens too), darkest under the
    // plate, fading out.
    for (int i = static_cast<int>(m); i > 0; --i)
        c.fill(Canvas::roundRect(m - i, m - i + m / 2, w + 2 * i, h + 2 * i, radius + i),
               Color{0, 0, 0, 255}.withAlpha(1.2 / m));
    const double x = m, y = m;
    c.fill(Canvas::roundRect(x, y, w, h, radius), ink);
    c.fill(Canvas::roundRect(x + 2, y + 2, w - 4, h - 4, radius - 1), border.scaled(1.2),
           border.scaled(0.75));
    const double fx = x + 2 + edge, fy = y + 2 + edge, fw = w - 4 - 2 * edge, fh = h - 4 - 2 * edge;
    c.fill(Canvas::roundRect(fx, fy, fw, fh, radius - 2), face.scaled(1.18), face.scaled(0.8));
    c.fill(Canvas::roundRect(fx, fy, fw, fh / 2, radius - 2), face.scaled(1.4).withAlpha(0.3),
           face.withAlpha(0));
    // `inner=0` leaves out the fine inner line (a board whose cells reach close to its rim).
    if (fw > 24 && fh > 24 && cmd.param("inner", "1") != "0")
        c.fill(Canvas::minus(Canvas::roundRect(fx + 8, fy + 8, fw - 16, fh - 16, radius - 4),
                             Canvas::roundRect(fx + 10, fy + 10, fw - 20, fh - 20, radius - 5)),
               border.withAlpha(0.45));
    int band = 0;
    if (cmd.params.contains("title")) {
        band = cmd.intParam("band", std::min(64, static_cast<int>(h / 5)));
        c.fill(Canvas::roundRect(fx, fy, fw, band, radius - 2), border.scaled(0.85), border.scaled(0.6));
        text_.drawCentred(c, cmd.param("title"), textStyle(cmd, band * 2 / 3), static_cast<int>(x),
                          static_cast<int>(fy), static_cast<int>(shownW), band);
    }
    if (!cmd.params.contains("label")) return;
    if (band == 0) {
        // A label centred on the whole face (banners and plates that are one picture), or on its
        // left `labelw` pixels (a caption beside a figure drawn over the plate).
        const int labelW = cmd.intParam("labelw", static_cast<int>(fw) - 16);
        text_.drawCentred(c, cmd.param("label"), textStyle(cmd, static_cast<int>(fh * 0.55)),
                          static_cast<int>(fx) + 8, static_cast<int>(fy), labelW, static_cast<int>(fh));
        return;
    }
    // Under a title: the lines (split at "|") one under another, clear of the inner line.
    constexpr int PAD = 28;
    drawLines(c, cmd, static_cast<int>(fx) + PAD, static_cast<int>(fy) + band + PAD / 2,
              static_cast<int>(fw) - 2 * PAD, static_cast<int>(fh) - band - PAD, 40);
}

// Four pictures: NAME_up (a shaded body on a darker base that gives it depth), NAME_over (pressed:
// the body sits 2 px lower and darker), NAME_down (selected: gold rim, brighter) and NAME_lab, the
// label alone at the button's full size, centred on the raised body.
void ArtPainter::button(const ArtCommand& cmd, std::vector<Region>& out) {
    const double w = cmd.width, h = cmd.height, r = std::min(w, h) * 0.3;
    const double depth = std::max(3.0, std::round(h / 20));
    const Color ink = color(cmd, "ink", "ink"), face = color(cmd, "fill", "button");
    const Color rim = color(cmd, "rim", "gold");
    const auto plate = [&](double sink, double light, Color edge) {
        Canvas c(cmd.width, cmd.height);
        // A soft contact shadow, then the dark base the body stands on.
        c.fill(Canvas::roundRect(1, 3, w - 2, h - 3, r), ink.withAlpha(0.5));
        c.fill(Canvas::roundRect(0, depth, w, h - depth - 1, r), ink);
        c.fill(Canvas::roundRect(2, depth + 1, w - 4, h - depth - 4, r - 2), face.scaled(0.4));
        // The body, `sink` pixels down from its raised place.
        const double top = sink, bodyH = h - depth - 2;
        c.fill(Canvas::roundRect(0, top, w, bodyH, r), ink);
        c.fill(Canvas::roundRect(2, top + 2, w - 4, bodyH - 4, r - 2), edge.scaled(1.15), edge.scaled(0.8));
        c.fill(Canvas::roundRect(5, top + 5, w - 10, bodyH - 10, r - 4), face.scaled(1.3 * light),
               face.scaled(0.78 * light));
        // Gloss on the upper half.
        c.fill(Canvas::roundRect(7, top + 6, w - 14, (bodyH - 12) / 2, r - 5), Color{255, 255, 255, 85},
               Color{255, 255, 255, static_cast<uint8_t>(20 * light)});
        return c;
    };
    out.push_back({cmd.name + "_up", plate(0, 1, face.scaled(0.75))});
    out.push_back({cmd.name + "_over", plate(2, 0.78, face.scaled(0.55))});
    out.push_back({cmd.name + "_down", plate(0, 1.1, rim)});
    Canvas lab(cmd.width, cmd.height);
    text_.drawCentred(lab, cmd.param("label"), textStyle(cmd, cmd.height * 9 / 20), 8, 0, cmd.width - 16,
                      static_cast<int>(h - depth - 2));
    out.push_back({cmd.name + "_lab", std::move(lab)});
}

// An open frame (card and icon frames): a coloured band between two dark lines, gems at the corners.
void ArtPainter::frame(const ArtCommand& cmd, Canvas& c) {
    const double w = c.width(), h = c.height();
    const double edge = cmd.intParam("edge", 8), r = cmd.intParam("radius", 12);
    const Color ink = color(cmd, "ink", "ink"), band = color(cmd, "border", "border");
    if (cmd.params.contains("fill"))
        c.fill(Canvas::roundRect(edge, edge, w - 2 * edge, h - 2 * edge, r), color(cmd, "fill", ""));
    const auto outer = Canvas::roundRect(0, 0, w, h, r);
    const auto inner = Canvas::roundRect(edge + 2, edge + 2, w - 2 * edge - 4, h - 2 * edge - 4, r - 2);
    c.fill(Canvas::minus(outer, inner), ink);
    const auto bandOuter = Canvas::roundRect(2, 2, w - 4, h - 4, r - 1);
    const auto bandInner = Canvas::roundRect(edge, edge, w - 2 * edge, h - 2 * edge, r - 2);
    // Lit from above, fading down without a seam.
    c.fill(Canvas::minus(bandOuter, bandInner), band.scaled(1.2), band.scaled(0.85));
    const double gem = std::max(edge * 1.6, 8.0);
    for (const auto& [gx, gy] : {std::pair{edge / 2, edge / 2},
                                 {w - edge / 2, edge / 2},
                                 {edge / 2, h - edge / 2},
                                 {w - edge / 2, h - edge / 2}}) {
        c.fill(shapeOf("diamond", gx - gem / 2 - 1, gy - gem / 2 - 1, gem + 2, gem + 2), ink);
        c.fill(shapeOf("diamond", gx - gem / 2, gy - gem / 2, gem, gem), band.scaled(1.4));
    }
    // `label`: lines split at `|`, centred on the opening (what an empty slot takes).
    if (cmd.params.contains("label")) {
        std::vector<std::string> lines;
        std::string rest = cmd.param("label");
        for (std::size_t at; (at = rest.find('|')) != std::string::npos; rest.erase(0, at + 1))
            lines.push_back(rest.substr(0, at));
        lines.push_back(rest);
        const int lineH =
            static_cast<int>(std::min(40.0, (h - 4 * edge) / static_cast<double>(lines.size())));
        int y = static_cast<int>(h / 2 - lineH * static_cast<double>(lines.size()) / 2);
        for (const std::string& line : lines) {
            text_.drawCentred(c, line, textStyle(cmd, lineH * 3 / 4), static_cast<int>(edge) + 4, y,
                              static_cast<int>(w - 2 * edge) - 8, lineH);
            y += lineH;
        }
    }
}

// A simple shape with an outline and an optional letter.
void ArtPainter::icon(const ArtCommand& cmd, Canvas& c) {
    const double w = c.width(), h = c.height();
    const std::string shape = cmd.param("shape", "square");
    const Color ink = color(cmd, "ink", "ink");
    c.fill(shapeOf(shape, 1, 1, w - 2, h - 2), ink);
    if (cmd.param("hollow") == "1") {
        c.fill(shapeOf(shape, 4, 4, w - 8, h - 8), color(cmd, "fill", "button").withAlpha(0.25));
    } else {
        const Color face = color(cmd, "fill", "button");
        c.fill(shapeOf(shape, 4, 4, w - 8, h - 8), face);
        c.fill(Canvas::above(shapeOf(shape, 4, 4, w - 8, h - 8), h * 0.45), Color{255, 255, 255, 60});
    }
    if (cmd.params.contains("letter"))
        text_.drawCentred(c, cmd.param("letter"), textStyle(cmd, static_cast<int>(h * 0.5)), 0, 0, c.width(),
                          c.height());
}

// A vertical gradient, optionally crossed by faint diagonal stripes, optionally titled in the middle.
void ArtPainter::gradient(const ArtCommand& cmd, Canvas& c) {
    const Color top = color(cmd, "top", "bgtop"), bottom = color(cmd, "bottom", "bgbottom");
    const int period = std::max(cmd.intParam("period", 48), 2);
    const bool stripes = cmd.params.contains("stripes");
    const Color stripe = stripes ? color(cmd, "stripes", "") : Color{};
    for (int y = 0; y < c.height(); ++y) {
        const double t = c.height() > 1 ? static_cast<double>(y) / (c.height() - 1) : 0;
        const auto lerp = [t](uint8_t a, uint8_t b) {
            return static_cast<uint8_t>(std::lround(a + (b - a) * t));
        };
        const Color row{lerp(top.r, bottom.r), lerp(top.g, bottom.g), lerp(top.b, bottom.b),
                        lerp(top.a, bottom.a)};
        for (int x = 0; x < c.width(); ++x) {
            c.blend(x, y, row);
            if (stripes && (x + y) % period < period / 4) c.blend(x, y, stripe);
        }
    }
    if (cmd.params.contains("title")) {
        const int band = c.height() / 4;
        text_.drawCentred(c, cmd.param("title"), textStyle(cmd, band * 2 / 3), 0, (c.height() - band) / 2,
                          c.width(), band);
    }
}

// Twelve dots round a circle, fading from full to faint: turned, it reads as a busy spinner.
void ArtPainter::spinner(const ArtCommand& cmd, Canvas& c) {
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    const double ring = std::min(w, h) / 2 * 0.72, dot = std::min(w, h) / 2 * 0.16;
    const Color face = color(cmd, "color", "gold"), ink = color(cmd, "ink", "ink");
    for (int i = 0; i < 12; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 6;
        const double x = cx + ring * std::cos(a), y = cy + ring * std::sin(a);
        const double alpha = 1 - i / 13.0;
        c.fill(Canvas::ellipse(x, y, dot + 2, dot + 2), ink.withAlpha(alpha));
        c.fill(Canvas::ellipse(x, y, dot, dot), face.withAlpha(alpha));
    }
}

// One frame of an effect: the shape grows and fades over the frames of the name range.
void ArtPainter::anim(const ArtCommand& cmd, Canvas& c) {
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    const double t = cmd.steps > 1 ? static_cast<double>(cmd.step) / (cmd.steps - 1) : 1;
    const double full = std::min(w, h) / 2 - 2;
    const double fade = 1 - 0.75 * t;
    const Color face = color(cmd, "color", "gold");
    const std::string shape = cmd.param("shape", "burst");
    if (shape == "ring") {
        const double r = full * (0.25 + 0.75 * t), thick = std::max(full * 0.18 * (1 - t), 2.0);
        const auto outer = Canvas::ellipse(cx, cy, r, r),
                   inner = Canvas::ellipse(cx, cy, r - thick, r - thick);
        c.fill(Canvas::minus(outer, inner), face.withAlpha(fade));
    } else if (shape == "comet") {
        // A flying head pointing along +x with a trail of fading embers; it flickers rather than
        // grows, so that it loops while it flies.
        const double r = h * 0.3 * (0.92 + 0.08 * std::sin(cmd.step * 2.1));
        const double hx = w - r - 3;
        for (int i = 10; i >= 1; --i) {
            const double u = i / 10.0;
            const double x = hx - u * (hx - r * 0.4) * (0.85 + 0.15 * std::cos(cmd.step * 1.7));
            const double y = cy + std::sin(u * 9 + cmd.step) * r * 0.18 * u;
            const double rr = r * (1 - 0.85 * u);
            c.fill(Canvas::ellipse(x, y, rr, rr), face.withAlpha(0.75 * (1 - u)));
        }
        c.fill(Canvas::ellipse(hx, cy, r, r), face.withAlpha(0.95));
        c.fill(Canvas::ellipse(hx + r * 0.15, cy, r * 0.55, r * 0.55), Color{255, 255, 255, 230});
    } else if (shape == "flare") {
        // Light drawn out sideways: a wide soft glow with a bright streak along its middle.
        const double rx = (w / 2 - 2) * (0.8 + 0.2 * t), ry = h / 2 - 2;
        for (int i = 4; i >= 1; --i) {
            const double u = i / 4.0;
            c.fill(Canvas::ellipse(cx, cy, rx * u, ry * (0.4 + 0.6 * u)), face.withAlpha(0.3 * fade));
        }
        c.fill(Canvas::ellipse(cx, cy, rx, std::max(ry * 0.1, 2.0)),
               Color{255, 255, 255, 220}.withAlpha(fade));
    } else if (shape == "spark") {
        for (int i = 0; i < 6; ++i) {
            const double a = i * std::numbers::pi / 3 + t;
            const double d = full * (0.2 + 0.6 * t), s = full * 0.25 * (1 - 0.5 * t);
            c.fill(Canvas::star(cx + d * std::cos(a), cy + d * std::sin(a), s, s / 2.5, 4),
                   face.withAlpha(fade));
        }
    } else {
        const double r = full * (0.3 + 0.7 * t);
        c.fill(Canvas::star(cx, cy, r, r * 0.45, 8), face.withAlpha(fade));
        c.fill(Canvas::ellipse(cx, cy, r * 0.35, r * 0.35), Color{255, 255, 255, 200}.withAlpha(fade));
    }
}

// One picture per character, prefix + character ("/" "dif", "." "point", "%" "percent", "×" "X"):
// bold, fading from a light tint of the colour to a deep one inside a dark outline with a drop,
// sized so a digit fills the cell's height; a character wider than its cell is squeezed. `cells`
// gives some characters a cell of their own: cells="l=18x42 v=28x42".
void ArtPainter::glyphs(const ArtCommand& cmd, std::vector<Region>& out) {
    std::map<std::string, std::pair<int, int>> cells;
    std::istringstream list(cmd.param("cells"));
    for (std::string entry; list >> entry;) {
        const auto eq = entry.find('='), x = entry.find('x', eq);
        if (eq == std::string::npos || x == std::string::npos) {
            error_ = "line " + std::to_string(cmd.line) + ": cells reads CHAR=WxH, got " + entry;
            return;
        }
        cells[entry.substr(0, eq)] = {std::atoi(entry.substr(eq + 1, x - eq - 1).c_str()),
                                      std::atoi(entry.substr(x + 1).c_str())};
    }
    const Color base = color(cmd, "color", "text");
    for (const std::string& ch : characters(cmd.param("chars", "0123456789"))) {
        const auto cell = cells.contains(ch) ? cells[ch] : std::pair{cmd.width, cmd.height};
        const int w = std::max(cell.first, 1), h = std::max(cell.second, 1);
        TextStyle style;
        style.bold = true;
        style.color = base.scaled(1.45);
        style.bottom = base.scaled(0.72);
        style.outline = std::max(2, h / 16);
        style.shadow = std::max(1, h / 20);
        style.outlineColor = color(cmd, "ink", "ink");
        // The size at which a digit's ink, outline and drop included, fills the height.
        Trim digit;
        for (style.size = h * 3 / 2; style.size > 6; --style.size) {
            digit = text_.inkBounds("0", style);
            if (digit.height <= h - 2) break;
        }
        // The font's times sign is a small mark: drawn larger, centred on the digits' middle.
        const bool times = ch == "\u00D7";
        if (times) style.size = style.size * 5 / 4;
        const Canvas full = text_.renderStyled(ch, style);
        const Trim ink = full.opaqueBounds();
        const int top = times ? ink.y + ink.height / 2 - (digit.height / 2 + (h - digit.height) / 2)
                              : digit.y - (h - digit.height) / 2;
        Canvas glyph = full.crop({ink.x, top, ink.width, h});
        if (glyph.width() > w - 2) glyph = glyph.squeezed(std::max(w - 2, 1));
        Canvas c(w, h);
        c.draw(glyph, (w - glyph.width()) / 2, 0);
        out.push_back({cmd.name + glyphSuffix(ch), std::move(c)});
    }
}

// A picture of simple outlined shapes (a hero, a soul orb, equipment, a currency, a chest, a soul
// ring), on an optional backdrop of its quality colour; `letter` is written over the middle and
// `caption` on a band along the bottom; `aura` (a card's star) adds light rays to the backdrop.
void ArtPainter::figure(const ArtCommand& cmd, Canvas& c) {
    FigureSpec spec;
    spec.shape = cmd.param("shape");
    if (cmd.params.contains("back")) spec.back = color(cmd, "back", "");
    spec.cloth = color(cmd, "cloth", "button");
    spec.trim = color(cmd, "trim", "gold");
    spec.skin = color(cmd, "skin", "#F0C4A0");
    spec.hair = color(cmd, "hair", "#5A3C28");
    spec.ink = color(cmd, "ink", "ink");
    // A card's star brightens its backdrop: more rays for each star.
    spec.rays = cmd.params.contains("aura") ? 4 + 2 * std::clamp(cmd.intParam("aura", 0), 0, 12) : 0;
    spec.bust = cmd.param("bust") == "1";
    if (!error_.empty()) return;
    // `place="x y w h"`: the figure drawn small in one part of its picture, the rest left clear.
    int px = 0, py = 0, pw = c.width(), ph = c.height();
    if (cmd.params.contains("place") &&
        (std::sscanf(cmd.param("place").c_str(), "%d %d %d %d", &px, &py, &pw, &ph) != 4 || pw <= 0 ||
         ph <= 0)) {
        error_ = "line " + std::to_string(cmd.line) + ": place wants \"x y w h\"";
        return;
    }
    // `plate=COLOUR`: a gold-rimmed plate filling the picture under the figure (a token or badge).
    if (cmd.params.contains("plate")) {
        const double r = std::min(c.width(), c.height()) / 2.0;
        c.fill(Canvas::roundRect(0, 0, c.width(), c.height(), r), spec.ink);
        c.fill(Canvas::roundRect(2, 2, c.width() - 4, c.height() - 4, r - 2), spec.trim.scaled(1.2),
               spec.trim.scaled(0.7));
        c.fill(Canvas::roundRect(5, 5, c.width() - 10, c.height() - 10, r - 5), color(cmd, "plate", ""));
    }
    Canvas part(pw, ph);
    if (!paintFigure(spec, part)) {
        error_ = "line " + std::to_string(cmd.line) + ": unknown figure shape \"" + spec.shape +
                 "\" (one of " + figureShapes() + ")";
        return;
    }
    c.draw(part, px, py);
    if (cmd.params.contains("letter"))
        text_.drawCentred(c, cmd.param("letter"), textStyle(cmd, c.height() * 3 / 10), 0, 0, c.width(),
                          c.height());
    if (cmd.params.contains("caption")) {
        const int band = std::max(c.height() / 9, 12), inset = std::max(4, c.width() / 36);
        const double top = c.height() - inset - band - c.height() / 40.0;
        c.fill(Canvas::roundRect(inset * 2, top, c.width() - inset * 4, band, band / 3.0),
               Color{11, 18, 34, 200});
        c.fill(Canvas::minus(Canvas::roundRect(inset * 2, top, c.width() - inset * 4, band, band / 3.0),
                             Canvas::roundRect(inset * 2 + 2, top + 2, c.width() - inset * 4 - 4, band - 4,
                                               band / 3.0 - 2)),
               color(cmd, "trim", "gold"));
        text_.drawCentred(c, cmd.param("caption"), textStyle(cmd, band * 3 / 4), inset * 3,
                          static_cast<int>(top), c.width() - inset * 6, band);
    }
}

// A band that fades out at both ends, with gold lines along its edges (the gain notice behind a text).
void ArtPainter::ribbon(const ArtCommand& cmd, Canvas& c) {
    const Color face = color(cmd, "fill", "panel"), line = color(cmd, "border", "gold");
    const int w = c.width(), h = c.height(), edge = std::max(2, h / 28);
    const double fade = cmd.intParam("fade", 22) / 100.0; // the share of the width each end fades over
    for (int x = 0; x < w; ++x) {
        const double t = std::min(x, w - 1 - x) / (w * fade);
        const double alpha = std::clamp(t, 0.0, 1.0);
        for (int y = 0; y < h; ++y) {
            const bool rim = y < edge * 2 || y >= h - edge * 2;
            const bool gold = (y >= edge && y < edge * 2) || (y >= h - edge * 2 && y < h - edge);
            if (rim && !gold) continue;
            const double shade = 1 - 0.35 * std::abs(y - h / 2.0) / (h / 2.0);
            c.blend(x, y, gold ? line : face.scaled(shade), alpha);
        }
    }
}

// A switch in three pictures: NAME_off (grey track, knob left), NAME_on (lit track, knob right, the
// selected state) and NAME_press (the off switch pressed: darker, a pixel lower).
void ArtPainter::toggle(const ArtCommand& cmd, std::vector<Region>& out) {
    const double w = cmd.width, h = cmd.height, r = h / 2 - 2;
    const Color ink = color(cmd, "ink", "ink"), on = color(cmd, "fill", "confirm");
    const Color off = color(cmd, "off", "neutral");
    const auto draw = [&](Color track, bool right, const std::string& label, double drop) {
        Canvas c(cmd.width, cmd.height);
        c.fill(Canvas::roundRect(0, drop, w, h - drop, r + 2), ink);
        c.fill(Canvas::roundRect(3, 3 + drop, w - 6, h - 6 - drop, r - 1), track);
        c.fill(Canvas::roundRect(3, 3 + drop, w - 6, (h - 6 - drop) / 2, r - 1), Color{255, 255, 255, 50});
        const double knob = h / 2 - 6, kx = right ? w - h / 2 : h / 2;
        const int textX = right ? 8 : static_cast<int>(h - 4);
        text_.drawCentred(c, label, textStyle(cmd, static_cast<int>(h * 0.42)), textX, static_cast<int>(drop),
                          static_cast<int>(w - h - 4), static_cast<int>(h - drop));
        c.fill(Canvas::ellipse(kx, h / 2 + drop / 2, knob + 2, knob + 2), ink);
        c.fill(Canvas::ellipse(kx, h / 2 + drop / 2, knob, knob), Color{236, 240, 246, 255});
        c.fill(Canvas::above(Canvas::ellipse(kx, h / 2 + drop / 2, knob, knob), h / 2),
               Color{255, 255, 255, 120});
        return c;
    };
    out.push_back({cmd.name + "_off", draw(off, false, cmd.param("offlabel", "关"), 0)});
    out.push_back({cmd.name + "_on", draw(on, true, cmd.param("onlabel", "开"), 0)});
    out.push_back({cmd.name + "_press", draw(off.scaled(0.75), false, cmd.param("offlabel", "关"), 2)});
}

// A feature button whose caption is part of its pictures, so a press moves it too: NAME_up,
// NAME_over (pressed: the whole face a little lower and darker), NAME_down (selected: a brighter rim
// with a glow) and a clear NAME_lab. The emblem is a figure shape (`emblem`, with the figure's colour
// keys) or "gear".
void ArtPainter::feature(const ArtCommand& cmd, std::vector<Region>& out) {
    FeatureSpec spec;
    spec.emblem.shape = cmd.param("emblem");
    spec.emblem.cloth = color(cmd, "cloth", "button");
    spec.emblem.trim = color(cmd, "trim", "gold");
    spec.emblem.skin = color(cmd, "skin", "#F0C4A0");
    spec.emblem.hair = color(cmd, "hair", "#5A3C28");
    spec.emblem.ink = color(cmd, "ink", "ink");
    spec.emblem.bust = cmd.param("bust") == "1";
    spec.plate = color(cmd, "fill", "button");
    spec.rim = color(cmd, "rim", "gold");
    spec.ink = spec.emblem.ink;
    spec.label = cmd.param("label");
    spec.caption = textStyle(cmd, cmd.height / 4);
    spec.caption.color = color(cmd, "color", "goldyellow");
    spec.caption.bottom = spec.caption.color.scaled(0.75);
    spec.caption.outline = cmd.intParam("outline", 3);
    spec.wide = cmd.param("wide") == "1";
    if (!error_.empty()) return;
    if (spec.emblem.shape != "" && spec.emblem.shape != "gear") {
        Canvas probe(4, 4);
        if (!paintFigure(spec.emblem, probe)) {
            error_ = "line " + std::to_string(cmd.line) + ": unknown emblem \"" + spec.emblem.shape + "\"";
            return;
        }
    }
    out.push_back({cmd.name + "_up", paintFeature(spec, cmd.width, cmd.height, Look::up, text_)});
    out.push_back({cmd.name + "_over", paintFeature(spec, cmd.width, cmd.height, Look::pressed, text_)});
    out.push_back({cmd.name + "_down", paintFeature(spec, cmd.width, cmd.height, Look::selected, text_)});
    // Every button record names a label; this one is clear, the caption being in the pictures.
    out.push_back({cmd.name + "_lab", Canvas(cmd.width, cmd.height)});
}

// A night landscape behind a screen: sky, stars, moon, mountains, a walled town, hills with pines.
void ArtPainter::scenery(const ArtCommand& cmd, Canvas& c) {
    ScenerySpec spec;
    spec.skyTop = color(cmd, "top", "bgtop");
    spec.skyBottom = color(cmd, "bottom", "bgbottom");
    spec.far = color(cmd, "far", "navy");
    spec.town = color(cmd, "town", "ink");
    spec.near = color(cmd, "near", "ink");
    spec.light = color(cmd, "light", "gold");
    spec.seed = static_cast<unsigned>(cmd.intParam("seed", 1));
    if (error_.empty()) paintScenery(spec, c);
}

// A tutorial pointer: `arrow`, a fat arrow pointing left (`dir=right`: the same arrow mirrored), or
// `ring`, a ring of dashes with one bright dash, so that its turning shows.
void ArtPainter::pointer(const ArtCommand& cmd, Canvas& c) {
    const double w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    const Color face = color(cmd, "fill", "gold"), ink = color(cmd, "ink", "ink");
    if (cmd.param("shape", "arrow") == "ring") {
        const double outer = std::min(w, h) / 2 - 4, inner = outer * 0.82;
        c.fill(Canvas::minus(Canvas::ellipse(cx, cy, outer + 3, outer + 3),
                             Canvas::ellipse(cx, cy, inner - 3, inner - 3)),
               ink.withAlpha(0.45));
        constexpr int DASHES = 12;
        for (int i = 0; i < DASHES; ++i) {
            const double a0 = i * 2 * std::numbers::pi / DASHES, a1 = a0 + std::numbers::pi / DASHES * 1.3;
            std::vector<std::pair<double, double>> band;
            for (int k = 0; k <= 8; ++k) {
                const double a = a0 + (a1 - a0) * k / 8;
                band.emplace_back(cx + outer * std::cos(a), cy + outer * std::sin(a));
            }
            for (int k = 8; k >= 0; --k) {
                const double a = a0 + (a1 - a0) * k / 8;
                band.emplace_back(cx + inner * std::cos(a), cy + inner * std::sin(a));
            }
            c.fill(Canvas::polygon(band), i == 0 ? Color{255, 255, 255, 255} : face.withAlpha(0.9));
        }
        return;
    }
    // Tip at the left edge, a broad head and a shaft to the right.
    const bool right = cmd.param("dir", "left") == "right";
    // The head takes the middle half of the height, so a target near an edge keeps it on screen.
    const auto arrow = [&](double inset) {
        const double l = 6 + inset, r = w - 6 - inset, t = h * 0.24 + inset, b = h * 0.76 - inset;
        const double neck = l + (r - l) * 0.48, shaft = (b - t) * 0.22;
        std::vector<std::pair<double, double>> points = {{l, cy},         {neck, t},       {neck, cy - shaft},
                                                         {r, cy - shaft}, {r, cy + shaft}, {neck, cy + shaft},
                                                         {neck, b}};
        if (right)
            for (auto& p : points)
                p.first = w - p.first;
        return Canvas::polygon(points);
    };
    c.fill(arrow(0), ink);
    c.fill(arrow(6), face, color(cmd, "shade", "#C07818"));
    c.fill(Canvas::above(arrow(6), cy - 4), Color{255, 255, 255, 70});
}

// Lines of text (split at "|") centred one under the other, each shrunk to fit its band.
void ArtPainter::hint(const ArtCommand& cmd, Canvas& c) {
    const int pad = cmd.intParam("pad", 18);
    drawLines(c, cmd, pad, pad, c.width() - 2 * pad, c.height() - 2 * pad, 38);
}

// The `text` (or `label`) lines split at "|", in equal bands of the box, each shrunk to fit.
void ArtPainter::drawLines(Canvas& c, const ArtCommand& cmd, int x, int y, int w, int h, int size) {
    std::vector<std::string> lines;
    const std::string text = cmd.param(cmd.params.contains("text") ? "text" : "label");
    for (std::size_t at = 0;;) {
        const std::size_t bar = text.find('|', at);
        lines.push_back(text.substr(at, bar == std::string::npos ? std::string::npos : bar - at));
        if (bar == std::string::npos) break;
        at = bar + 1;
    }
    const int band = h / static_cast<int>(lines.size());
    TextStyle style = textStyle(cmd, size);
    style.size = std::min(style.size, band * 4 / 5);
    for (std::size_t i = 0; i < lines.size(); ++i)
        text_.drawCentred(c, lines[i], style, x, y + static_cast<int>(i) * band, w, band);
}

} // namespace assetpack
