/*
 * Converts between UTF-8 bytes and code points, and builds counting, cutting and stepping back on
 * the one decoder. Decoding consumes at least one byte and turns malformed input into U+FFFD, so
 * the loops over a string end and agree on where each character starts.
 */
#include "engine/text/Utf8.h"

namespace engine::utf8 {

namespace {
constexpr char32_t replacement = 0xFFFD;

bool isCont(unsigned char c) {
    return (c & 0xC0) == 0x80;
}
} // namespace

// Needs pos < s.size(). The lead byte gives the length, the first payload bits and the smallest
// value that length may encode.
char32_t next(std::string_view s, std::size_t& pos) {
    const auto c0 = static_cast<unsigned char>(s[pos]);
    if (c0 < 0x80) {
        ++pos;
        return c0;
    }
    std::size_t len = 0;
    char32_t cp = 0;
    char32_t min = 0;
    if ((c0 & 0xE0) == 0xC0) {
        len = 2, cp = c0 & 0x1F, min = 0x80;
    } else if ((c0 & 0xF0) == 0xE0) {
        len = 3, cp = c0 & 0x0F, min = 0x800;
    } else if ((c0 & 0xF8) == 0xF0) {
        len = 4, cp = c0 & 0x07, min = 0x10000;
    } else {
        ++pos;
        return replacement;
    }
    // A sequence cut off by the end of the string gives up one byte only; the bytes after it are
    // then read on their own.
    if (pos + len > s.size()) {
        ++pos;
        return replacement;
    }
    for (std::size_t i = 1; i < len; ++i) {
        const auto c = static_cast<unsigned char>(s[pos + i]);
        if (!isCont(c)) {
            ++pos;
            return replacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // Refuses overlong forms, surrogates and values beyond Unicode: C0 80 decodes to 0, below the
    // two-byte minimum of 0x80.
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return replacement;
    }
    pos += len;
    return cp;
}

std::size_t codePoints(std::string_view s) {
    std::size_t count = 0;
    for (std::size_t pos = 0; pos < s.size(); ++count)
        next(s, pos);
    return count;
}

std::string_view firstCodePoints(std::string_view s, std::size_t max) {
    std::size_t pos = 0;
    for (std::size_t count = 0; count < max && pos < s.size(); ++count)
        next(s, pos);
    return s.substr(0, pos);
}

void append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = replacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+20AC becomes E2 82 AC: the top four bits, then six and six.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

std::size_t prev(std::string_view s, std::size_t pos) {
    // Walk back over at most three continuation bytes, then check that they decode as one sequence.
    std::size_t start = pos - 1;
    while (start > 0 && pos - start < 4 && isCont(static_cast<unsigned char>(s[start])))
        --start;
    std::size_t p = start;
    next(s, p);
    // With "a" and a stray 80 byte, the walk from 2 reaches "a", whose decoding ends at 1, so only
    // the stray byte is stepped over.
    return p == pos ? start : pos - 1;
}

std::size_t utf16Length(char32_t cp) {
    // From 0x10000 up a code point takes a surrogate pair.
    return cp >= 0x10000 ? 2 : 1;
}

std::size_t utf16Length(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size();)
        n += utf16Length(next(s, pos));
    return n;
}

bool isCjk(char32_t cp) {
    return (cp >= 0x2E80 && cp <= 0x9FFF) || // radicals, CJK punctuation, kana, ideographs
           (cp >= 0xAC00 && cp <= 0xD7AF) || // hangul syllables
           (cp >= 0xF900 && cp <= 0xFAFF) || // compatibility ideographs
           (cp >= 0xFE30 && cp <= 0xFE4F) || // compatibility forms
           (cp >= 0xFF00 && cp <= 0xFFEF) || // full-width forms
           (cp >= 0x20000 && cp <= 0x3FFFF); // extension planes
}

} // namespace engine::utf8
