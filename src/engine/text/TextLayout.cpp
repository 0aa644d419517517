#include "engine/text/TextLayout.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {

namespace {

struct Char {
    char32_t cp;
    std::uint32_t color;
};

struct Line {
    std::size_t begin, end, stop; // end excludes trailing spaces, stop includes them
    float width;
};

bool isSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == 0x3000;
}
bool isNewline(char32_t cp) {
    return cp == '\n' || cp == '\r';
}

// Chinese punctuation that must not start a line, and openers that must not end one.
bool closes(char32_t cp) {
    constexpr std::u32string_view set = U"，。、；：！？）》」』】〉”’…—,.;:!?)]}%";
    return set.find(cp) != std::u32string_view::npos;
}
bool opens(char32_t cp) {
    constexpr std::u32string_view set = U"（《「『【〈“‘([{";
    return set.find(cp) != std::u32string_view::npos;
}

bool canBreakBefore(char32_t prev, char32_t cur) {
    if (isSpace(cur)) return false;
    if (isSpace(prev)) return true;
    if (closes(cur) || opens(prev)) return false;
    return utf8::isCjk(prev) || utf8::isCjk(cur);
}

// Greedy breaking of one paragraph (no newline inside) at `maxWidth`.
void breakParagraph(const std::vector<Char>& chars, std::size_t from, std::size_t to, int size,
                    float maxWidth, bool wrap, TextMeasure& measure, std::vector<Line>& lines) {
    auto close = [&](std::size_t begin, std::size_t end) {
        std::size_t e = end;
        while (e > begin && isSpace(chars[e - 1].cp))
            --e;
        float w = 0;
        for (std::size_t k = begin; k < e; ++k)
            w += measure.advance(chars[k].cp, size);
        lines.push_back({begin, e, end, w});
    };
    std::size_t lineStart = from, lastBreak = from, i = from;
    float width = 0;
    while (i < to) {
        const char32_t cp = chars[i].cp;
        if (wrap && i > lineStart && canBreakBefore(chars[i - 1].cp, cp)) lastBreak = i;
        const float adv = measure.advance(cp, size);
        if (wrap && !isSpace(cp) && i > lineStart && width + adv > maxWidth) {
            // Break at the last opportunity, or inside the word when it alone is wider than the line.
            const std::size_t at = lastBreak > lineStart ? lastBreak : i;
            close(lineStart, at);
            lineStart = lastBreak = i = at;
            width = 0;
            continue;
        }
        width += adv;
        ++i;
    }
    close(lineStart, to);
}

// Letters of a line, punctuation and spaces not counted.
int letters(const std::vector<Char>& chars, const Line& line) {
    int n = 0;
    for (std::size_t k = line.begin; k < line.end; ++k)
        if (!isSpace(chars[k].cp) && !closes(chars[k].cp) && !opens(chars[k].cp)) ++n;
    return n;
}

// A wrapped paragraph that ends in a line of one or two letters under a full one reads as a stray.
bool endsLonely(const std::vector<Char>& chars, const std::vector<Line>& lines, std::size_t first) {
    const std::size_t n = lines.size() - first;
    return n >= 2 && letters(chars, lines.back()) <= 2 && letters(chars, lines[lines.size() - 2]) >= 4;
}

// A line that ends inside a Latin word (a word wider than the line).
bool splitsWord(const std::vector<Char>& chars, const std::vector<Line>& lines) {
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const std::size_t at = lines[i].stop;
        if (at > 0 && at < chars.size() && !canBreakBefore(chars[at - 1].cp, chars[at].cp)) return true;
    }
    return false;
}

std::vector<Line> breakLines(const std::vector<Char>& chars, int size, float maxWidth, bool wrap,
                             TextMeasure& measure) {
    std::vector<Line> lines;
    if (chars.empty()) return lines;
    std::size_t from = 0;
    while (true) {
        std::size_t to = from;
        while (to < chars.size() && !isNewline(chars[to].cp))
            ++to;
        const std::size_t first = lines.size();
        breakParagraph(chars, from, to, size, maxWidth, wrap, measure, lines);
        if (wrap && endsLonely(chars, lines, first)) {
            // Narrow this paragraph a step at a time while it keeps its line count, until its last
            // line takes a few letters from the line above.
            const std::size_t count = lines.size() - first;
            const float step = std::max(1.0f, measure.advance(U'\u4E00', size) / 2);
            for (float w = maxWidth - step; w > maxWidth * 0.6f; w -= step) {
                std::vector<Line> trial;
                breakParagraph(chars, from, to, size, w, wrap, measure, trial);
                if (trial.size() != count || splitsWord(chars, trial)) break;
                if (!endsLonely(chars, trial, 0)) {
                    lines.resize(first);
                    lines.insert(lines.end(), trial.begin(), trial.end());
                    break;
                }
            }
        }
        if (to >= chars.size()) break;
        // A final newline leaves an empty last line, as in a text editor.
        from = to + (chars[to].cp == '\r' && to + 1 < chars.size() && chars[to + 1].cp == '\n' ? 2 : 1);
        if (from >= chars.size()) {
            lines.push_back({from, from, from, 0});
            break;
        }
    }
    return lines;
}

TextLayoutResult place(const std::vector<Char>& chars, const std::vector<Line>& lines, int size,
                       const TextFormat& format, LayoutBox box, TextMeasure& measure) {
    TextLayoutResult out;
    out.size = size;
    const float lineHeight = measure.lineHeight(size);
    const float textHeight = lineHeight * static_cast<float>(lines.size());
    float y = TextLayout::gutter;
    if (format.vAlign == VAlign::Center) y = std::round((box.height - textHeight) / 2);
    if (format.vAlign == VAlign::Bottom) y = std::round(box.height - TextLayout::gutter - textHeight);
    float minX = box.width, maxWidth = 0;
    for (const Line& line : lines) {
        float x = TextLayout::gutter;
        if (format.hAlign == HAlign::Center) x = std::round((box.width - line.width) / 2);
        if (format.hAlign == HAlign::Right) x = std::round(box.width - TextLayout::gutter - line.width);
        minX = std::min(minX, x);
        maxWidth = std::max(maxWidth, line.width);
        out.lines.push_back({line.begin, out.glyphs.size(), line.stop - line.begin, x, y, line.width});
        // Trailing spaces are placed too (they draw nothing) so that a caret after them moves.
        for (std::size_t k = line.begin; k < line.stop; ++k) {
            const float adv = measure.advance(chars[k].cp, size);
            out.glyphs.push_back({chars[k].cp, k, x, y, adv, chars[k].color});
            x += adv;
        }
        y += lineHeight;
    }
    if (!lines.empty()) out.bounds = {minX, y - textHeight, maxWidth, textHeight};
    return out;
}

} // namespace

TextLayoutResult TextLayout::layout(const std::vector<TextRun>& runs, const TextFormat& format, LayoutBox box,
                                    TextMeasure& measure) {
    std::vector<Char> chars;
    for (const TextRun& run : runs) {
        const std::uint32_t color = run.color.value_or(format.color);
        for (std::size_t pos = 0; pos < run.text.size();) {
            char32_t cp = utf8::next(run.text, pos);
            if (cp == '\t') cp = ' ';
            if (cp < 0x20 && !isNewline(cp)) continue;
            chars.push_back({cp, color});
        }
    }
    if (format.size <= 0) return {};
    const float maxWidth = box.width - 2 * gutter;
    const float maxHeight = box.height - 2 * gutter;
    auto fits = [&](const std::vector<Line>& lines, int size) {
        float widest = 0;
        for (const Line& l : lines)
            widest = std::max(widest, l.width);
        return widest <= maxWidth && measure.lineHeight(size) * static_cast<float>(lines.size()) <= maxHeight;
    };
    auto lines = breakLines(chars, format.size, maxWidth, format.wordWrap, measure);
    if (!format.autoScale || format.size <= 1 || fits(lines, format.size))
        return place(chars, lines, format.size, format, box, measure);
    // Each size tried opens a font, so search: the text fits at `low` (or nothing does) and not at `high`.
    int low = 1, high = format.size;
    while (high - low > 1) {
        const int mid = low + (high - low) / 2;
        auto trial = breakLines(chars, mid, maxWidth, format.wordWrap, measure);
        (fits(trial, mid) ? low : high) = mid;
    }
    return place(chars, breakLines(chars, low, maxWidth, format.wordWrap, measure), low, format, box,
                 measure);
}

} // namespace engine
