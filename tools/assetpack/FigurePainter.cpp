/*
 * Paints one named figure, such as a hero, a monster, a piece of equipment or a chest, into a
 * canvas. paintFigure looks the shape name up in a table of small drawing functions, paints an
 * optional backdrop plate, then chooses the scale and offset that map a 100 x 100 unit box onto
 * the picture. The drawing functions work in those units through a Pen and take their colours from
 * the FigureSpec. Glow parts go straight onto the target, while the main drawing goes onto its own
 * layer, gets a dark rim and is then composited. Within each function the order of calls is the
 * stacking order, so later shapes cover earlier ones.
 */
#include "FigurePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <vector>

namespace assetpack {
namespace {

using Points = std::vector<std::pair<double, double>>;

// Fixed material colours shared by the figures; cloth, trim, skin, hair and ink come from the spec
// instead.
const Color STEEL{214, 222, 234, 255};
const Color WOOD{122, 82, 48, 255};
const Color WHITE{255, 255, 255, 255};

// Draws in a 100 x 100 unit box mapped onto the canvas, optionally turned about the box's middle.
struct Pen {
    // The pen only borrows the canvas, so the canvas must outlive it.
    Canvas& c;
    // Pixel position of unit (0, 0), and pixels per unit.
    double ox, oy, s;
    double angle = 0; // radians, about (50, 50)

    // Maps a unit point to pixels: turn first, then scale and shift. Since v grows downward, a
    // positive angle turns clockwise on screen. With angle pi / 4, the point (50, 4) has du = 0
    // and dv = -46, and lands at about (82.5, 17.5), the upper right.
    std::pair<double, double> at(double u, double v) const {
        if (angle != 0) {
            const double du = u - 50, dv = v - 50, cs = std::cos(angle), sn = std::sin(angle);
            u = 50 + du * cs - dv * sn;
            v = 50 + du * sn + dv * cs;
        }
        return {ox + u * s, oy + v * s};
    }
    // Takes its points in units and by value, so it can map them in place. Callers must not map
    // them beforehand, or scale and offset would apply twice.
    void poly(Points pts, Color col) {
        for (auto& p : pts)
            p = at(p.first, p.second);
        c.fill(Canvas::polygon(std::move(pts)), col);
    }
    // Traces the ellipse as 40 points, pi / 20 apart, in unit coordinates ready for poly.
    Points ellipsePoints(double cx, double cy, double rx, double ry) const {
        Points pts;
        for (int i = 0; i < 40; ++i) {
            const double a = i * std::numbers::pi / 20;
            pts.emplace_back(cx + rx * std::cos(a), cy + ry * std::sin(a));
        }
        return pts;
    }
    void ellipse(double cx, double cy, double rx, double ry, Color col) {
        // Canvas::ellipse takes only a centre and two radii and so has no way to express a turn; a
        // turned pen therefore goes through the polygon.
        if (angle != 0) return poly(ellipsePoints(cx, cy, rx, ry), col);
        c.fill(Canvas::ellipse(ox + cx * s, oy + cy * s, rx * s, ry * s), col);
    }
    void rect(double x, double y, double w, double h, double r, Color col) {
        // When turned, the rectangle becomes a plain four-point polygon and the corner radius r is
        // dropped.
        if (angle != 0) return poly({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, col);
        c.fill(Canvas::roundRect(ox + x * s, oy + y * s, w * s, h * s, r * s), col);
    }
    // A straight stroke of the given width from (x1, y1) to (x2, y2).
    void bar(double x1, double y1, double x2, double y2, double width, Color col) {
        // The floor on len avoids dividing by zero when both ends coincide; dx and dy are then 0
        // and the bar collapses to a point.
        const double dx = x2 - x1, dy = y2 - y1, len = std::max(std::hypot(dx, dy), 1e-6);
        // Half the width along the normal. For a bar from (50, 72) to (50, 16) of width 2, dy =
        // -56 and len = 56, so nx = 1, ny = 0 and the sides run at u = 51 and u = 49.
        const double nx = -dy / len * width / 2, ny = dx / len * width / 2;
        poly({{x1 + nx, y1 + ny}, {x2 + nx, y2 + ny}, {x2 - nx, y2 - ny}, {x1 - nx, y1 - ny}}, col);
    }
    // The part of the ring between radii `inner` and `outer` from angle a0 to a1 (radians, clockwise).
    void arc(double cx, double cy, double inner, double outer, double a0, double a1, Color col) {
        Points pts;
        // About 12 segments per radian and at least 2, so short pieces still bend: a full circle
        // gets 75, a 0.17 radian piece gets 2.
        const int steps = std::max(2, static_cast<int>(std::abs(a1 - a0) * 12));
        for (int i = 0; i <= steps; ++i) {
            const double a = a0 + (a1 - a0) * i / steps;
            pts.emplace_back(cx + outer * std::cos(a), cy + outer * std::sin(a));
        }
        // The inner edge is walked backwards so that both edges join into one closed outline;
        // walked forwards, the outline would cross itself.
        for (int i = steps; i >= 0; --i) {
            const double a = a0 + (a1 - a0) * i / steps;
            pts.emplace_back(cx + inner * std::cos(a), cy + inner * std::sin(a));
        }
        poly(std::move(pts), col);
    }
    // Alternates outer and inner radius every pi / points, starting at -pi / 2 so the first tip
    // points up. Five points give ten corners, 36 degrees apart. Going through poly, it follows
    // the pen's angle.
    void star(double cx, double cy, double outer, double inner, int points, Color col) {
        Points pts;
        for (int i = 0; i < points * 2; ++i) {
            const double a = -std::numbers::pi / 2 + i * std::numbers::pi / points;
            const double r = i % 2 ? inner : outer;
            pts.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
        }
        poly(std::move(pts), col);
    }
};

// ---- Heroes: one body, a costume and a weapon per fighting style. ----

void face(Pen& p, const FigureSpec& f) {
    // The neck goes first so the head covers its top: it spans v 35 to 44 and the head ends at
    // 39.5. Callers draw the face after the clothes, which keeps the neck in front of the collar.
    p.rect(45.5, 35, 9, 9, 2, f.skin.scaled(0.85));
    p.ellipse(50, 28, 10.5, 11.5, f.skin);
    p.ellipse(46, 29, 1.5, 1.9, f.ink);
    p.ellipse(54, 29, 1.5, 1.9, f.ink);
    p.rect(47.5, 34.2, 5, 1.3, 0.6, f.skin.scaled(0.6));
}

// Draw before the torso, whose hem at v = 76 hides the leg tops at 72. The boots end at v = 97,
// just above the v = 98 that paintFigure sets on the standing line.
void legs(Pen& p, const FigureSpec& f) {
    p.rect(40, 72, 9, 22, 2, f.cloth.scaled(0.5));
    p.rect(51, 72, 9, 22, 2, f.cloth.scaled(0.5));
    p.rect(37.5, 89, 12.5, 8, 3, WOOD.scaled(0.7));
    p.rect(50, 89, 12.5, 8, 3, WOOD.scaled(0.7));
}

// Tunic, neckline, then belt and buckle; the buckle is one unit taller than the belt at top and
// bottom, so it stands out.
void torso(Pen& p, const FigureSpec& f) {
    p.poly({{36, 43}, {64, 43}, {67, 76}, {33, 76}}, f.cloth);
    p.poly({{44, 43}, {56, 43}, {50, 52}}, f.cloth.scaled(0.7));
    p.rect(33, 67, 34, 5, 1, f.trim.scaled(0.8));
    p.rect(47, 66, 6, 7, 1, f.trim);
}

// Sleeves run from fixed shoulders at (37, 47) and (63, 47) to the given wrist points. Hands are a
// separate call so that a weapon can be drawn between sleeve and fist.
void arms(Pen& p, const FigureSpec& f, double lx, double ly, double rx, double ry) {
    p.bar(37, 47, lx, ly, 8, f.cloth.scaled(0.85));
    p.bar(63, 47, rx, ry, 8, f.cloth.scaled(0.85));
}

// Usually given nearly the same points as arms, and called after the weapon so the fists close
// over its grip.
void hands(Pen& p, const FigureSpec& f, double lx, double ly, double rx, double ry) {
    p.ellipse(lx, ly, 4.6, 4.6, f.skin);
    p.ellipse(rx, ry, 4.6, 4.6, f.skin);
}

// Builds from back to front: the cape lies behind the legs, the helmet parts cover the head, and
// the pauldrons hide the seams where the sleeves start.
void warrior(Pen& p, const FigureSpec& f) {
    p.poly({{38, 44}, {62, 44}, {74, 93}, {26, 93}}, f.trim.scaled(0.5)); // cape
    legs(p, f);
    torso(p, f);
    arms(p, f, 27, 66, 74, 60);
    // Sword raised in the right hand.
    p.poly({{72.5, 58}, {78.5, 58}, {78.5, 12}, {75.5, 5}, {72.5, 12}}, STEEL);
    p.bar(75.5, 54, 75.5, 12, 1.2, STEEL.scaled(0.75));
    p.rect(67, 57, 17, 4, 1.5, f.trim);
    p.rect(74, 61, 3, 9, 1, WOOD);
    face(p, f);
    p.ellipse(50, 22, 12, 9.5, STEEL);                               // helmet
    p.rect(38, 22, 24, 4, 1.5, STEEL.scaled(0.8));                   // brim
    p.rect(48.8, 22, 2.4, 10, 1, STEEL.scaled(0.8));                 // nose guard
    p.poly({{47, 13}, {53, 13}, {57, 4}, {50, 7}, {43, 4}}, f.trim); // crest
    p.ellipse(36, 46, 7.5, 5.5, f.trim);                             // pauldrons
    p.ellipse(64, 46, 7.5, 5.5, f.trim);
    hands(p, f, 27, 67, 75.5, 61);
}

// The closed helmet covers the whole head that face draws, so only the neck still shows; the visor
// slit in ink stands in for the eyes. The shield comes last because it must cover the left arm and
// the fist at (30, 63).
void guard(Pen& p, const FigureSpec& f) {
    legs(p, f);
    torso(p, f);
    arms(p, f, 30, 62, 72, 62);
    p.bar(73, 30, 73, 70, 3.5, WOOD); // mace
    p.ellipse(73, 27, 6, 6, STEEL);
    face(p, f);
    p.ellipse(50, 26, 12.5, 13.5, STEEL); // closed helmet
    p.rect(41, 26, 18, 3, 1.2, f.ink);
    p.rect(48.8, 29, 2.4, 8, 1, STEEL.scaled(0.75));
    p.poly({{46, 13}, {54, 13}, {52, 3}, {48, 3}}, f.trim);
    p.ellipse(35, 46, 9, 6.5, STEEL.scaled(0.9));
    p.ellipse(65, 46, 9, 6.5, STEEL.scaled(0.9));
    hands(p, f, 30, 63, 73, 63);
    // The great shield in front.
    p.poly({{16, 46}, {52, 46}, {52, 70}, {34, 90}, {16, 70}}, f.trim);
    p.poly({{20, 50}, {48, 50}, {48, 68.5}, {34, 85}, {20, 68.5}}, f.cloth);
    p.rect(32, 52, 4, 28, 1, f.trim);
    p.rect(23, 60, 22, 4, 1, f.trim);
    p.ellipse(34, 62, 4, 4, f.trim.scaled(1.3));
}

// The robe reaches v = 96 and replaces both legs and torso, so neither is called. The hat tip at v
// = -1 leaves the unit box slightly, which the standing layout has room for above the figure.
void mage(Pen& p, const FigureSpec& f) {
    p.poly({{36, 43}, {64, 43}, {75, 96}, {25, 96}}, f.cloth); // robe
    p.poly({{47, 43}, {53, 43}, {56, 96}, {44, 96}}, f.trim.scaled(0.85));
    p.rect(34, 62, 32, 4, 1, f.trim);
    arms(p, f, 30, 64, 73, 56);
    p.bar(74, 96, 74, 16, 3.2, WOOD); // staff
    // A faint wide disc under the bright one makes the staff head glow. It belongs to the outlined
    // layer, so it shares in the rim, unlike a Figure's glow.
    p.ellipse(74, 12, 9, 9, f.trim.withAlpha(0.35));
    p.ellipse(74, 12, 5.5, 5.5, f.trim.scaled(1.3));
    face(p, f);
    p.ellipse(50, 39, 7, 5, f.hair.scaled(1.6));                                     // beard
    p.poly({{34, 22}, {66, 22}, {57, 10}, {63, -1}, {47, 6}}, f.cloth.scaled(0.75)); // hat
    p.ellipse(50, 22, 18, 3.6, f.cloth.scaled(0.6));
    p.rect(38, 17.5, 24, 3.5, 1, f.trim);
    p.star(50, 12, 3.2, 1.4, 5, f.trim.scaled(1.3));
    hands(p, f, 30, 65, 74, 56);
}

// Only the back of the hood. Call it before face, then lay a brow strip of the same colour over
// the forehead, so the face looks set into the opening.
void hood(Pen& p, Color color) {
    p.ellipse(50, 27, 14, 15, color);
    p.poly({{36, 30}, {64, 30}, {68, 46}, {32, 46}}, color);
}

// The quiver goes down before the body so that the torso hides its lower end and only the top
// shows over the shoulder.
void archer(Pen& p, const FigureSpec& f) {
    p.bar(58, 56, 69, 30, 6, WOOD);                           // quiver
    p.poly({{66, 30}, {72, 31}, {73, 22}, {67, 24}}, f.trim); // fletching
    legs(p, f);
    torso(p, f);
    arms(p, f, 25, 56, 44, 56);
    hood(p, f.cloth.scaled(0.7));
    face(p, f);
    p.poly({{38, 20}, {62, 20}, {61, 26}, {39, 26}}, f.cloth.scaled(0.7)); // hood brow
    // Bow in the left hand, arrow nocked.
    p.arc(33, 56, 24, 27.5, std::numbers::pi * 0.62, std::numbers::pi * 1.38, WOOD.scaled(1.2));
    p.bar(13, 33, 13, 79, 0.8, WHITE);
    p.bar(13, 56, 46, 56, 1.4, WOOD.scaled(1.4));
    p.poly({{4, 56}, {12, 52}, {12, 60}}, STEEL);
    hands(p, f, 23, 56, 44, 56);
}

// The brow strip ends at v = 26.5 and the mask starts at 31, which leaves a slit for the eyes,
// spanning 27.1 to 30.9. Moving the eyes in face, the mask or the brow means checking the other
// two.
void rogue(Pen& p, const FigureSpec& f) {
    legs(p, f);
    torso(p, f);
    p.poly({{54, 40}, {61, 40}, {82, 56}, {76, 60}}, f.trim); // scarf
    arms(p, f, 26, 62, 74, 62);
    hood(p, f.cloth.scaled(0.45));
    face(p, f);
    p.rect(39.5, 31, 21, 8, 3, f.cloth.scaled(0.35)); // mask
    p.poly({{38, 21}, {62, 21}, {61, 26.5}, {39, 26.5}}, f.cloth.scaled(0.45));
    p.poly({{23, 64}, {27, 62}, {14, 44}}, STEEL); // daggers
    p.poly({{73, 62}, {77, 64}, {86, 44}}, STEEL);
    hands(p, f, 26, 63, 74, 63);
}

// ---- Monsters. ----

void beast(Pen& p, const FigureSpec& f) {
    p.poly({{18, 96}, {30, 58}, {70, 58}, {82, 96}}, f.cloth.scaled(0.7)); // shoulders
    p.poly({{30, 28}, {36, 4}, {46, 22}}, f.cloth.scaled(0.8));            // ears
    p.poly({{70, 28}, {64, 4}, {54, 22}}, f.cloth.scaled(0.8));
    p.ellipse(50, 40, 22, 22, f.cloth);
    p.poly({{36, 46}, {64, 46}, {58, 72}, {42, 72}}, f.cloth.scaled(1.25)); // muzzle
    p.ellipse(50, 70, 5, 3.5, f.ink);
    p.poly({{38, 36}, {47, 39}, {39, 41}}, f.trim);
    p.poly({{62, 36}, {53, 39}, {61, 41}}, f.trim);
    p.poly({{44, 74}, {47, 74}, {45.5, 80}}, WHITE);
    p.poly({{53, 74}, {56, 74}, {54.5, 80}}, WHITE);
}

// The jaw plate overlaps the cranium in the same colour, so the two read as one bone; sockets come
// next and the small trim pupils on top.
void skull(Pen& p, const FigureSpec& f) {
    p.poly({{22, 96}, {32, 62}, {68, 62}, {78, 96}}, f.cloth.scaled(0.6)); // ragged cloak
    p.ellipse(50, 38, 21, 22, f.cloth);
    p.rect(38, 52, 24, 14, 4, f.cloth);
    p.ellipse(42, 40, 6, 7, f.ink);
    p.ellipse(58, 40, 6, 7, f.ink);
    p.ellipse(42, 41, 2, 2, f.trim);
    p.ellipse(58, 41, 2, 2, f.trim);
    p.poly({{50, 46}, {53, 53}, {47, 53}}, f.ink);
    // Teeth gaps at u = 41, 46, 51 and 56, each 3 wide, so the row spans 41 to 59, centred on 50.
    for (int i = 0; i < 4; ++i)
        p.rect(41 + i * 5, 58, 3, 7, 1, f.ink.withAlpha(0.6));
}

// ---- Souls, equipment, currencies, chests. ----

void orb(Pen& p, const FigureSpec& f) {
    // Dark rim, body, then a lighter disc and a glint, both shifted up and left so the light seems
    // to come from there.
    p.ellipse(50, 50, 31, 31, f.cloth.scaled(0.65));
    p.ellipse(50, 50, 27, 27, f.cloth);
    p.ellipse(47, 46, 18, 18, f.cloth.scaled(1.35));
    p.ellipse(41, 38, 7, 5, WHITE.withAlpha(0.8));
}

void orbGlow(Pen& p, const FigureSpec& f) {
    // Five faint discs of radius 48 down to 32 pile up toward the middle. With an opaque cloth
    // colour the outermost band gets one coat of 0.1, the centre 1 - 0.9^5, about 0.41.
    for (int i = 0; i < 5; ++i)
        p.ellipse(50, 50, 48 - i * 4, 48 - i * 4, f.cloth.scaled(1.2).withAlpha(0.1));
}

void sword(Pen& p, const FigureSpec& f) {
    // The sword is described upright and turned as a whole, so the angle must be set before the
    // first shape. It need not be reset, since paintFigure makes a new Pen for each pass.
    p.angle = std::numbers::pi / 4;
    p.poly({{45, 76}, {55, 76}, {55, 16}, {50, 4}, {45, 16}}, STEEL);
    p.bar(50, 72, 50, 16, 2, STEEL.scaled(0.75));
    p.rect(34, 74, 32, 7, 2, f.trim);
    p.rect(46.5, 81, 7, 12, 1, WOOD);
    p.ellipse(50, 96, 5, 5, f.trim);
}

void shield(Pen& p, const FigureSpec& f) {
    p.poly({{16, 10}, {84, 10}, {84, 52}, {50, 94}, {16, 52}}, f.trim);
    p.poly({{22, 16}, {78, 16}, {78, 50}, {50, 86}, {22, 50}}, f.cloth);
    // A lighter left half over the full field gives the shield a ridge down the middle.
    p.poly({{22, 16}, {50, 16}, {50, 86}, {22, 50}}, f.cloth.scaled(1.2));
    p.ellipse(50, 44, 9, 9, f.trim);
    p.ellipse(50, 44, 4, 4, f.trim.scaled(1.4));
}

void robe(Pen& p, const FigureSpec& f) {
    // One outline of ten points, sleeves included: they reach out to u = 8 and 92 and fold back in
    // at the armpits at v = 38.
    p.poly(
        {{32, 12}, {68, 12}, {92, 42}, {82, 52}, {70, 38}, {76, 94}, {24, 94}, {30, 38}, {18, 52}, {8, 42}},
        f.cloth);
    p.poly({{41, 12}, {59, 12}, {50, 30}}, f.trim);
    p.rect(29, 48, 42, 6, 1, f.trim);
    p.rect(24, 87, 52, 7, 1, f.trim.scaled(0.85));
    p.bar(50, 54, 50, 87, 3, f.trim.scaled(0.85));
}

void staff(Pen& p, const FigureSpec& f) {
    // Turned 30 degrees, less than the sword and spear. The halo and orb lie over the prongs, so
    // the order of these calls matters.
    p.angle = std::numbers::pi / 6;
    p.bar(50, 96, 50, 24, 6, WOOD);
    p.poly({{40, 12}, {46, 28}, {54, 28}, {60, 12}, {56, 24}, {44, 24}}, f.trim);
    p.ellipse(50, 16, 13, 13, f.cloth.withAlpha(0.35));
    p.ellipse(50, 16, 8.5, 8.5, f.cloth.scaled(1.3));
    p.rect(45, 60, 10, 6, 1, f.trim);
}

void spear(Pen& p, const FigureSpec& f) {
    // Turned 45 degrees, the tip at (50, 2) moves to about (84, 16) and the butt at (50, 98) to
    // about (16, 84), so the shaft runs corner to corner.
    p.angle = std::numbers::pi / 4;
    p.bar(50, 98, 50, 28, 5, WOOD);
    p.poly({{50, 2}, {59, 22}, {50, 34}, {41, 22}}, STEEL);
    p.bar(50, 6, 50, 30, 1.5, STEEL.scaled(0.75));
    p.rect(44, 31, 12, 6, 1.5, f.trim);
    p.poly({{46, 37}, {54, 37}, {58, 52}, {42, 52}}, f.cloth);
}

void boots(Pen& p, const FigureSpec& f) {
    p.poly({{58, 30}, {90, 14}, {84, 27}, {96, 28}, {84, 39}, {92, 44}, {62, 48}}, WHITE.scaled(0.92));
    p.poly({{30, 18}, {58, 18}, {58, 64}, {80, 70}, {84, 86}, {30, 86}}, f.cloth);
    p.rect(28, 14, 32, 11, 2, f.trim);
    p.rect(28, 84, 58, 8, 2, WOOD.scaled(0.8));
}

void coins(Pen& p, const FigureSpec& f) {
    // Stacks from the bottom up at y = 76, 63 and 50, so each coin covers part of the one below.
    // The darker ellipse 4 units lower forms the coin's edge.
    for (int i = 0; i < 3; ++i) {
        const double y = 76 - i * 13;
        p.ellipse(50, y + 4, 36, 13, f.cloth.scaled(0.6));
        p.ellipse(50, y, 36, 13, f.cloth);
    }
    // The face details sit at v = 50, the height of the top coin; changing the count or spacing
    // above means moving them too.
    p.ellipse(50, 50, 26, 8.5, f.cloth.scaled(1.25));
    p.rect(45, 47, 10, 6, 1, f.cloth.scaled(0.55));
    p.star(78, 22, 9, 2.5, 4, WHITE);
}

void ingot(Pen& p, const FigureSpec& f) {
    p.poly({{12, 46}, {88, 46}, {74, 84}, {26, 84}}, f.cloth.scaled(0.8));
    p.ellipse(20, 44, 10, 7, f.cloth);
    p.ellipse(80, 44, 10, 7, f.cloth);
    p.ellipse(50, 44, 19, 16, f.cloth.scaled(1.2));
    p.ellipse(45, 38, 6, 4, WHITE.withAlpha(0.7));
    p.star(80, 18, 9, 2.5, 4, WHITE);
}

void crystal(Pen& p, const FigureSpec& f) {
    // The full outline comes first, then a light middle facet and a dark left one, all meeting at
    // the tip (50, 4). The right side keeps the base colour.
    p.poly({{50, 4}, {76, 30}, {64, 94}, {36, 94}, {24, 30}}, f.cloth);
    p.poly({{50, 4}, {58, 30}, {50, 94}, {42, 30}}, f.cloth.scaled(1.35));
    p.poly({{50, 4}, {42, 30}, {36, 94}, {24, 30}}, f.cloth.scaled(0.75));
    p.star(72, 16, 8, 2.2, 4, WHITE);
}

void medal(Pen& p, const FigureSpec& f) {
    // The two ribbon bands meet at v = 48, and the disc, whose top is at 66 - 27 = 39, hides the
    // join.
    p.poly({{32, 4}, {48, 4}, {58, 48}, {42, 48}}, f.cloth.scaled(0.75));
    p.poly({{52, 4}, {68, 4}, {58, 48}, {42, 48}}, f.cloth);
    p.ellipse(50, 66, 27, 27, f.trim.scaled(0.75));
    p.ellipse(50, 66, 22, 22, f.trim);
    p.star(50, 67, 15, 6.5, 5, f.trim.scaled(1.4));
}

void brick(Pen& p, const FigureSpec& f) {
    // Three faces share the corner (46, 54). Top 1.25, left 1 and right 0.7 give a solid look from
    // shading alone, and the thin bars follow the slope of their faces.
    p.poly({{12, 42}, {54, 26}, {88, 38}, {46, 54}}, f.cloth.scaled(1.25));
    p.poly({{12, 42}, {46, 54}, {46, 82}, {12, 70}}, f.cloth);
    p.poly({{46, 54}, {88, 38}, {88, 66}, {46, 82}}, f.cloth.scaled(0.7));
    p.bar(17, 56, 41, 65, 1.5, f.cloth.scaled(0.55));
    p.bar(54, 60, 82, 50, 1.5, f.cloth.scaled(0.45));
}

void bolt(Pen& p, const FigureSpec& f) {
    p.poly({{60, 2}, {20, 56}, {46, 56}, {34, 98}, {80, 38}, {54, 38}, {68, 2}}, f.cloth);
    p.poly({{60, 2}, {20, 56}, {30, 56}, {64, 8}}, f.cloth.scaled(1.4));
}

void chest(Pen& p, const FigureSpec& f) {
    p.rect(12, 44, 76, 46, 4, f.cloth);
    // The lid runs down to v = 48 and overlaps the box, which starts at 44; the dark strip from 44
    // to 49 then covers that overlap and reads as the seam.
    p.rect(12, 22, 76, 26, 12, f.cloth.scaled(1.2));
    p.rect(12, 44, 76, 5, 1, f.cloth.scaled(0.6));
    p.rect(22, 22, 9, 68, 2, f.trim);
    p.rect(69, 22, 9, 68, 2, f.trim);
    p.rect(42, 38, 16, 19, 3, f.trim.scaled(1.2));
    p.ellipse(50, 45, 2.5, 2.5, f.ink);
    p.rect(49, 46, 2, 6, 1, f.ink);
}

void padlock(Pen& p, const FigureSpec& f) {
    // From pi to 2 pi is the upper half, since v grows downward. Radii 13 and 21 about u = 50 end
    // at 29 to 37 and 63 to 71, exactly where the two straight legs below continue the shackle.
    p.arc(50, 40, 13, 21, std::numbers::pi, 2 * std::numbers::pi, STEEL);
    p.rect(29, 38, 8, 10, 1, STEEL);
    p.rect(63, 38, 8, 10, 1, STEEL);
    p.rect(20, 44, 60, 48, 9, f.trim);
    p.ellipse(50, 62, 6, 6, f.ink);
    p.rect(47.5, 63, 5, 15, 2, f.ink);
}

// A soul's turning ring: dashed band with four gems.
void ring(Pen& p, const FigureSpec& f) {
    for (int i = 0; i < 16; ++i) {
        const double a = i * std::numbers::pi / 8;
        // Sixteen dashes, one per pi / 8. Starting 0.04 late and stopping 0.08 early leaves gaps
        // of 0.12 radians; odd dashes are fainter.
        p.arc(50, 50, 31, 38, a + 0.04, a + std::numbers::pi / 8 - 0.08, f.cloth.withAlpha(i % 2 ? 0.6 : 1));
    }
    p.arc(50, 50, 26, 27.5, 0, 2 * std::numbers::pi, f.cloth.scaled(1.3).withAlpha(0.6));
    for (int i = 0; i < 4; ++i) {
        const double a = i * std::numbers::pi / 2 + std::numbers::pi / 4;
        // Gems sit on the diagonals at radius 34.5, the middle of the 31 to 38 band, and are drawn
        // last to cover the dashes.
        const double cx = 50 + 34.5 * std::cos(a), cy = 50 + 34.5 * std::sin(a);
        p.poly({{cx, cy - 6}, {cx + 4.5, cy}, {cx, cy + 6}, {cx - 4.5, cy}}, f.cloth.scaled(1.45));
    }
}

// A soul's inner loop: three comets chasing round.
void loop(Pen& p, const FigureSpec& f) {
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < 10; ++i) {
            // Each piece advances 0.16 but is 0.17 long, so neighbours overlap slightly and leave
            // no gap. Alpha climbs from 0.12 to 0.912 and the outer radius from 31 to 33.25, so
            // the bright, thick head leads clockwise. One comet covers 1.61 of the 2.09 radians
            // between starts.
            const double a = k * 2 * std::numbers::pi / 3 + i * 0.16;
            p.arc(50, 50, 27, 31 + i * 0.25, a, a + 0.17, f.cloth.scaled(1.2).withAlpha(0.12 + i * 0.088));
        }
}

// How one shape is painted. Either function may be empty: most shapes have no glow, while the ring
// and loop have nothing else and so get no rim.
struct Figure {
    std::function<void(Pen&, const FigureSpec&)> draw;
    std::function<void(Pen&, const FigureSpec&)> glow; // drawn under the outline, unoutlined
    bool body = false;                                 // a standing character (placed feet down)
};

const std::map<std::string, Figure>& figures() {
    // Built once, on first use. The keys are what FigureSpec::shape must match exactly, and they
    // can differ from the function name, as "lock" does for padlock.
    static const std::map<std::string, Figure> all = {
        {"warrior", {warrior, nullptr, true}},
        {"guard", {guard, nullptr, true}},
        {"mage", {mage, nullptr, true}},
        {"archer", {archer, nullptr, true}},
        {"rogue", {rogue, nullptr, true}},
        {"beast", {beast, nullptr, true}},
        {"skull", {skull, nullptr, true}},
        {"orb", {orb, orbGlow}},
        {"sword", {sword}},
        {"shield", {shield}},
        {"robe", {robe}},
        {"staff", {staff}},
        {"spear", {spear}},
        {"boots", {boots}},
        {"coins", {coins}},
        {"ingot", {ingot}},
        {"crystal", {crystal}},
        {"medal", {medal}},
        {"brick", {brick}},
        {"bolt", {bolt}},
        {"chest", {chest}},
        {"lock", {padlock}},
        {"ring", {nullptr, ring}},
        {"loop", {nullptr, loop}},
    };
    return all;
}

} // namespace

// Kept by hand next to the table in figures(): a shape added or renamed there has to be changed
// here too, or the error messages will list the wrong names.
const char* figureShapes() {
    return "warrior guard mage archer rogue beast skull orb sword shield robe staff spear boots coins ingot "
           "crystal medal brick bolt chest lock ring loop";
}

bool paintFigure(const FigureSpec& spec, Canvas& c) {
    const auto found = figures().find(spec.shape);
    // An unknown shape leaves before anything is drawn, so the canvas is untouched when the result
    // is false.
    if (found == figures().end()) return false;
    const Figure& fig = found->second;
    const double w = c.width(), h = c.height();
    // The margin is 1/36 of the shorter side but at least 4 pixels: 360 gives 10, while 100 would
    // give 2.8 and gets 4.
    const double inset = std::max(4.0, std::min(w, h) / 36);
    const auto plate = Canvas::roundRect(inset, inset, w - 2 * inset, h - 2 * inset, std::min(w, h) / 14);

    // The backdrop: a plate fading from the quality colour to the night blue, every other wedge of
    // 2 pi / rays about the light's centre a little lighter, and a soft light behind the figure.
    Canvas mask(c.width(), c.height());
    if (spec.back) {
        // The mask keeps the plate's coverage, soft edges included. It is read below for the
        // backdrop and again at the end to trim the figure.
        mask.fill(plate, WHITE);
        const Color top = spec.back->scaled(0.62), bottom{11, 18, 34, 255};
        // One wedge is pi / rays wide, so rays = 12 gives 24 wedges of 15 degrees, of which 12 are
        // lightened. Zero or negative rays switch the effect off and avoid the division.
        const double cx = w / 2, cy = h * 0.4, wedge = spec.rays > 0 ? std::numbers::pi / spec.rays : 0;
        for (int y = 0; y < c.height(); ++y) {
            // Runs from 0 in the top row to 1 in the last; the max avoids dividing by zero on a
            // canvas one pixel high.
            const double t = static_cast<double>(y) / std::max(c.height() - 1, 1);
            const auto lerp = [t](uint8_t a, uint8_t b) {
                // Adding 0.5 before the cast rounds to nearest, which works because a value
                // between two bytes is not negative.
                return static_cast<uint8_t>(a + (b - a) * t + 0.5);
            };
            const Color row{lerp(top.r, bottom.r), lerp(top.g, bottom.g), lerp(top.b, bottom.b), 255};
            for (int x = 0; x < c.width(); ++x) {
                // Alpha is the fourth byte of each pixel. Widening y first keeps the index from
                // being computed in int.
                const double cover = mask.pixels()[(static_cast<size_t>(y) * c.width() + x) * 4 + 3] / 255.0;
                if (cover <= 0) continue;
                c.blend(x, y, row, cover);
                // atan2 gives -pi to pi; adding pi makes the wedge number non-negative, so the % 2
                // test alternates evenly all the way round.
                if (wedge > 0 &&
                    static_cast<int>((std::atan2(y + 0.5 - cy, x + 0.5 - cx) + std::numbers::pi) / wedge) %
                            2 ==
                        0)
                    c.blend(x, y, WHITE.withAlpha(0.07), cover);
            }
        }
        c.fill(Canvas::ellipse(cx, cy, std::min(w, h) * 0.42, std::min(w, h) * 0.42),
               spec.back->scaled(1.3).withAlpha(0.22));
    }

    // The unit box: a standing figure stands on the lower part of the picture (feet clear of a card's
    // level bar), a bust shows head and shoulders, anything else sits in the middle.
    double s, ox, oy;
    if (fig.body && spec.bust) {
        // The shorter side shows 62 units, with unit (50, 36) at the middle and 56 % down. On 124
        // x 124, s = 2 and oy = -2.56, so everything below about v = 63 falls off the canvas. For
        // shapes that are not bodies, the bust flag has no effect.
        s = std::min(w, h) / 62;
        ox = w / 2 - 50 * s;
        oy = h * 0.56 - 36 * s;
    } else if (fig.body) {
        // Puts v = 98 at 88 % of the height. On 200 x 300, s = min(220, 234) / 100 = 2.2 and the
        // feet stand at y = 264; the box may overhang the sides a little, here by 10 pixels each.
        s = std::min(w * 1.1, h * 0.78) / 100;
        ox = w / 2 - 50 * s;
        oy = h * 0.88 - 98 * s;
    } else {
        // With a backdrop the figure takes 74 % of the shorter side to leave plate around it,
        // without one 94 %.
        s = std::min(w, h) * (spec.back ? 0.74 : 0.94) / 100;
        ox = w / 2 - 50 * s;
        oy = h / 2 - 50 * s;
    }
    if (fig.glow) {
        Pen pen{c, ox, oy, s};
        fig.glow(pen, spec);
    }
    // Shapes that are glow alone are finished here, and that counts as success.
    if (!fig.draw) return true;
    // A layer of its own lets outlined find the figure's edge; drawn straight onto the backdrop,
    // the figure would have no clear pixels around it to take the rim.
    Canvas layer(c.width(), c.height());
    Pen pen{layer, ox, oy, s};
    fig.draw(pen, spec);
    // The rim is 1/90 of the shorter side, at least 1 pixel: 360 gives 4, while 40 rounds to 0 and
    // gets 1.
    layer = layer.outlined(std::max(1, static_cast<int>(std::lround(std::min(w, h) / 90))), spec.ink);
    // Trim after outlining, so the rim is cut at the plate as well and does not follow the cut.
    // Only done with a backdrop, because the mask is filled only then.
    if (spec.back) layer.keepInside(mask);
    c.draw(layer, 0, 0);
    return true;
}

} // namespace assetpack
