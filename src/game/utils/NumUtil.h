#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers from the servers and the configuration files arrive as reals or text. These are the
// only conversions the game uses, so a NaN or an out-of-range value can never reach a cast.
namespace NumUtil {

// Truncates toward zero and wraps modulo 2^32; NaN and infinities give 0.
std::int32_t toInt32(double value);
std::uint32_t toUint32(double value);
// Whole-number text of a real, truncated toward zero, never in exponent form ("1000000", not
// "1e+06"); NaN gives "0" and values beyond 2^53 are held there.
std::string wholeText(double value);

// The whole text must be a decimal number (optional sign, digits, optional fraction and exponent);
// surrounding blanks, hex, "inf" and "nan" are refused.
std::optional<double> parseNumber(std::string_view text);

// parseNumber then toInt32; anything unparsable gives `fallback`.
std::int32_t parseInt32(std::string_view text, std::int32_t fallback = 0);
// The same for NUL-terminated text (XML attribute values); null gives `fallback`.
std::int32_t parseInt32(const char* text, std::int32_t fallback = 0);

} // namespace NumUtil
