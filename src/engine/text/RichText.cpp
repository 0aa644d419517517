/*
 * Splits markup into coloured runs and escapes plain text for use in it. parse walks the bytes
 * once and gathers text in current; a font tag or its end first flushes what was gathered under
 * the old colour, then changes the colour stack, so a nested tag returns to the outer colour. What
 * matches no tag or entity is copied as text. UTF-8 passes through whole, as the bytes of its
 * multibyte characters never equal an angle bracket or ampersand.
 */
#include "engine/text/RichText.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {

namespace {

// prefix must be lower case, as only s is lowered.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

std::size_t skipSpaces(std::string_view s, std::size_t i) {
    while (i < s.size() && (s[i] == ' ' || s[i] == '\t'))
        ++i;
    return i;
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Length of a <font color='#RRGGBB'> tag at the start of s and its colour, or 0.
std::size_t fontTag(std::string_view s, std::uint32_t& color) {
    if (!startsWithNoCase(s, "<font")) return 0;
    std::size_t i = skipSpaces(s, 5);
    // At least one space or tab must part the tag name from the attribute.
    if (i == 5 || !startsWithNoCase(s.substr(i), "color")) return 0;
    i = skipSpaces(s, i + 5);
    if (i >= s.size() || s[i] != '=') return 0;
    i = skipSpaces(s, i + 1);
    if (i >= s.size() || (s[i] != '\'' && s[i] != '"')) return 0;
    const char quote = s[i++];
    // The length test comes first and covers the hash sign, six digits and closing quote, so the
    // reads up to s[i + 7] stay in range.
    if (i + 8 > s.size() || s[i] != '#' || s[i + 7] != quote) return 0;
    std::uint32_t value = 0;
    for (std::size_t k = 1; k <= 6; ++k) {
        const int h = hexValue(s[i + k]);
        if (h < 0) return 0;
        // Each digit shifts the earlier ones up by four bits: F, FF, FF8, and so on to 0xFF8000.
        value = value << 4 | static_cast<std::uint32_t>(h);
    }
    i = skipSpaces(s, i + 8);
    if (i >= s.size() || s[i] != '>') return 0;
    // Written only once the whole tag has matched; a failed match leaves color alone.
    color = value;
    return i + 1;
}

// Length of <br>, <br/> or <br /> at the start of s, or 0.
std::size_t brTag(std::string_view s) {
    if (!startsWithNoCase(s, "<br")) return 0;
    std::size_t i = skipSpaces(s, 3);
    if (i < s.size() && s[i] == '/') ++i;
    return i < s.size() && s[i] == '>' ? i + 1 : 0;
}

constexpr std::array<std::pair<std::string_view, char>, 5> entities{
    {{"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}}};

} // namespace

std::vector<TextRun> RichText::parse(std::string_view html) {
    std::vector<TextRun> runs;
    std::vector<std::uint32_t> colors;
    std::string current;
    auto flush = [&] {
        if (current.empty()) return;
        std::optional<std::uint32_t> color;
        if (!colors.empty()) color = colors.back();
        // Neighbours of equal colour are merged, so an empty font tag between a and b still gives
        // one run, ab.
        if (!runs.empty() && runs.back().color == color)
            runs.back().text += current;
        else
            runs.push_back({current, color});
        current.clear();
    };
    std::size_t i = 0;
    while (i < html.size()) {
        const std::string_view rest = html.substr(i);
        if (rest[0] == '<') {
            std::uint32_t color = 0;
            if (std::size_t n = fontTag(rest, color)) {
                flush();
                colors.push_back(color);
                i += n;
                continue;
            }
            // A closing tag with no open one falls through and stays visible as text.
            if (startsWithNoCase(rest, "</font>") && !colors.empty()) {
                flush();
                colors.pop_back();
                i += 7;
                continue;
            }
            if (std::size_t n = brTag(rest)) {
                current += '\n';
                i += n;
                continue;
            }
        } else if (rest[0] == '&') {
            bool matched = false;
            for (const auto& [name, ch] : entities) {
                if (rest.starts_with(name)) {
                    // The decoded character is not read again, so an escaped ampersand followed by
                    // lt; yields the text of an entity, not a bracket.
                    current += ch;
                    i += name.size();
                    matched = true;
                    break;
                }
            }
            if (matched) continue;
        }
        current += rest[0];
        ++i;
    }
    flush();
    return runs;
}

std::string RichText::escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Every character that has an entity in the table above is replaced, so parse gives the
        // same text back and none of it acts as a tag.
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&apos;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace engine
