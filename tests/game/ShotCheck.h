#pragma once

#include "engine/display/DisplayObject.h"
#include "engine/display/Image.h"
#include "engine/display/Matrix.h"
#include "engine/display/Rect.h"
#include "engine/display/Sprite.h"
#include "engine/display/TextField.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a player sees as broken on a drawn screen, read from its display tree: a text that does not
// fit its box or leaves a lonely character on a line, something drawn off the canvas, a picture that
// could not be found, a text drawn over another text. Coordinates are the canvas's.
namespace shotcheck {

enum class Check { TextFits, OnCanvas, PictureFound, TextApart };

inline const char* checkName(Check check) {
    switch (check) {
    case Check::TextFits:
        return "text fits its box";
    case Check::OnCanvas:
        return "on the canvas";
    case Check::PictureFound:
        return "picture found";
    case Check::TextApart:
        return "text apart from text";
    }
    return "?";
}

struct Fault {
    Check check;
    std::string what;
};

// One drawing node as it lands on the canvas.
struct Drawn {
    engine::DisplayObject* node = nullptr;
    engine::Rect bounds; // on the canvas, cut by the clips above it
    engine::Rect unclipped;
    bool clipped = false; // a clip below the canvas's own cuts it
    double alpha = 1;
    engine::Matrix matrix; // node space to canvas
};

inline std::string describe(const engine::DisplayObject& node) {
    std::string out = node.name().empty() ? std::string("(unnamed)") : node.name();
    for (const engine::Sprite* p = node.parent(); p; p = p->parent())
        if (!p->name().empty()) {
            out = p->name() + "/" + out;
            break;
        }
    if (auto tf = dynamic_cast<const engine::TextField*>(&node)) out += " \"" + tf->text() + "\"";
    return out;
}

inline std::string rectText(const engine::Rect& r) {
    auto n = [](double v) { return std::to_string(static_cast<long>(std::lround(v))); };
    return n(r.x) + "," + n(r.y) + " " + n(r.width) + "x" + n(r.height);
}

// What a node paints in its own space: a trimmed picture leaves out its clear margin.
inline engine::Rect paintedBounds(engine::DisplayObject& node) {
    auto image = dynamic_cast<engine::Image*>(&node);
    if (!image || !image->texture() || !image->texture()->frame()) return node.getBounds(&node);
    const engine::Texture& texture = *image->texture();
    const engine::Rect& frame = *texture.frame();
    return {-frame.x, -frame.y, texture.region().width, texture.region().height};
}

// The visible drawing nodes under `root` in drawing order, in root's space.
// The root's own clip (the canvas) is left out, so what crosses the canvas's edge shows.
inline void collect(engine::DisplayObject& node, const engine::Matrix& parentMatrix, double parentAlpha,
                    std::optional<engine::Rect> clip, bool clipped, std::vector<Drawn>& out,
                    bool isRoot = false) {
    if (!node.visible() || node.alpha() <= 0.01) return;
    const engine::Matrix matrix = parentMatrix * node.transformationMatrix();
    const double alpha = parentAlpha * node.alpha();
    if (auto sprite = dynamic_cast<engine::Sprite*>(&node)) {
        if (sprite->clipRect() && !isRoot) {
            const engine::Rect own = matrix.transformRect(*sprite->clipRect());
            clip = clip ? clip->intersection(own) : own;
            clipped = true;
        }
        if (clip && clip->isEmpty()) return;
        for (int i = 0; i < sprite->numChildren(); ++i)
            collect(*sprite->childAt(i), matrix, alpha, clip, clipped, out);
        return;
    }
    Drawn d;
    d.node = &node;
    d.matrix = matrix;
    d.alpha = alpha;
    d.unclipped = matrix.transformRect(paintedBounds(node));
    d.bounds = clip ? d.unclipped.intersection(*clip) : d.unclipped;
    d.clipped = clipped && !(d.bounds == d.unclipped);
    if (d.bounds.isEmpty()) return;
    out.push_back(d);
}

inline bool punctuation(char32_t cp) {
    constexpr std::u32string_view set = U"，。、；：！？）》」』】〉”’…—,.;:!?)]}%（《「『【〈“‘([{ ";
    return set.find(cp) != std::u32string_view::npos;
}

// A wrapped paragraph whose last line holds at most two characters under a line of four or more.
inline std::optional<std::string> lonelyLine(const engine::TextLayoutResult& laid) {
    const auto& lines = laid.lines;
    auto letters = [&](const engine::LaidLine& line) {
        int n = 0;
        for (std::size_t g = line.firstGlyph; g < line.firstGlyph + line.glyphCount; ++g)
            if (!punctuation(laid.glyphs[g].cp)) ++n;
        return n;
    };
    auto softBreak = [&](std::size_t i) {
        return lines[i].begin == lines[i - 1].begin + lines[i - 1].glyphCount;
    };
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const bool endsParagraph = i + 1 == lines.size() || !softBreak(i + 1);
        if (!softBreak(i) || !endsParagraph) continue;
        if (letters(lines[i]) <= 2 && letters(lines[i - 1]) >= 4) {
            std::string text;
            for (std::size_t g = lines[i].firstGlyph; g < lines[i].firstGlyph + lines[i].glyphCount; ++g)
                engine::utf8::append(text, laid.glyphs[g].cp);
            return text;
        }
    }
    return std::nullopt;
}

// Where the glyphs of a field lie on the canvas, or nothing for an empty text.
inline std::optional<engine::Rect> inkOf(engine::TextField& tf, const engine::Matrix& matrix) {
    const engine::Rect text = tf.textBounds();
    if (text.isEmpty()) return std::nullopt;
    // A line is taller than its letters: keep the letters' own height, centred on the line.
    const int lines = std::max<std::size_t>(1, tf.layout().lines.size());
    const double lineHeight = text.height / lines;
    const double shrink = std::max(0.0, (lineHeight - tf.fontSizeUsed()) / 2);
    return matrix.transformRect({text.x, text.y + shrink, text.width, text.height - 2 * shrink});
}

struct Options {
    engine::Rect canvas;
    // How far past an edge counts (canvas units): sub-pixel rounding is no fault.
    double slack = 1;
};

// `root` and what lies under it; `canvas` in root's own space.
inline std::vector<Fault> inspect(engine::DisplayObject& root, const Options& options,
                                  const std::vector<std::string>& missingPictures) {
    std::vector<Fault> faults;
    for (const std::string& picture : missingPictures)
        faults.push_back({Check::PictureFound, picture});
    std::vector<Drawn> drawn;
    // In root's own space: its transform is the canvas's fit on the window.
    collect(root, root.transformationMatrix().inverted(), 1, std::nullopt, false, drawn, true);
    const engine::Rect& canvas = options.canvas;
    const double s = options.slack;
    struct Ink {
        std::size_t order;
        engine::Rect rect;
        engine::TextField* tf;
    };
    std::vector<Ink> inks;
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        const Drawn& d = drawn[i];
        auto tf = dynamic_cast<engine::TextField*>(d.node);
        auto ink = tf ? inkOf(*tf, d.matrix) : std::nullopt;
        // A text box draws only its letters: the empty rest of the box may pass the edge.
        const engine::Rect& seen = tf && ink ? *ink : d.bounds;
        if ((!tf || ink) && (seen.x < canvas.x - s || seen.y < canvas.y - s ||
                             seen.right() > canvas.right() + s || seen.bottom() > canvas.bottom() + s))
            faults.push_back({Check::OnCanvas, describe(*d.node) + " at " + rectText(seen)});
        if (!tf || !ink) continue;
        const engine::Rect text = tf->textBounds();
        const double lines = std::max<std::size_t>(1, tf->layout().lines.size());
        const double spare = std::max(0.0, text.height / lines - tf->fontSizeUsed());
        if (text.x < -s || text.right() > tf->fieldWidth() + s)
            faults.push_back(
                {Check::TextFits, describe(*tf) + " is " + std::to_string(std::lround(text.width)) +
                                      " wide in a box of " + std::to_string(std::lround(tf->fieldWidth()))});
        else if (text.height - spare > tf->fieldHeight() + s)
            faults.push_back(
                {Check::TextFits, describe(*tf) + " is " + std::to_string(std::lround(text.height)) +
                                      " tall in a box of " + std::to_string(std::lround(tf->fieldHeight()))});
        if (auto lonely = lonelyLine(tf->layout()))
            faults.push_back(
                {Check::TextFits, describe(*tf) + " leaves \"" + *lonely + "\" alone on a line"});
        // Text a clip cuts (a scrolled row) only counts where it shows.
        const engine::Rect shown = d.clipped ? ink->intersection(d.bounds) : *ink;
        if (!shown.isEmpty()) inks.push_back({i, shown, tf});
    }
    // Two texts whose letters meet, unless a plate drawn between them hides the lower one whole.
    for (std::size_t a = 0; a < inks.size(); ++a)
        for (std::size_t b = a + 1; b < inks.size(); ++b) {
            engine::Rect meet = inks[a].rect.intersection(inks[b].rect);
            if (meet.width <= 2 || meet.height <= 2) continue;
            bool covered = false;
            for (std::size_t k = inks[a].order + 1; k < inks[b].order && !covered; ++k) {
                const Drawn& cover = drawn[k];
                covered = cover.alpha >= 0.6 && !dynamic_cast<engine::TextField*>(cover.node) &&
                          cover.bounds.intersection(inks[a].rect) == inks[a].rect;
            }
            if (!covered)
                faults.push_back({Check::TextApart, describe(*inks[a].tf) + " and " + describe(*inks[b].tf) +
                                                        " meet at " + rectText(meet)});
        }
    return faults;
}

} // namespace shotcheck
