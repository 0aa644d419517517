#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

// Decodes the code point at `pos` and advances `pos`; a malformed byte reads as U+FFFD and moves one byte.
char32_t next(std::string_view s, std::size_t& pos);
void append(std::string& out, char32_t cp);
// Byte offset of the code point that ends at `pos` (pos > 0).
std::size_t prev(std::string_view s, std::size_t pos);
// Number of code points (a malformed byte counts as one, as `next` reads it).
std::size_t codePoints(std::string_view s);
// The first `max` code points of `s` (all of it when it has no more), never cut inside one.
std::string_view firstCodePoints(std::string_view s, std::size_t max);
// Length in UTF-16 code units, the unit the game counts characters in.
std::size_t utf16Length(std::string_view s);
std::size_t utf16Length(char32_t cp);
// Ideographs, kana, hangul and CJK punctuation: a line may break on either side of these.
bool isCjk(char32_t cp);

} // namespace engine::utf8
