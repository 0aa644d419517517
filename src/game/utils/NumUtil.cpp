#include "game/utils/NumUtil.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace NumUtil {

std::uint32_t toUint32(double value) {
    if (!std::isfinite(value)) return 0;
    double t = std::trunc(value);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0) m += 4294967296.0;
    return static_cast<std::uint32_t>(m);
}

std::int32_t toInt32(double value) {
    return static_cast<std::int32_t>(toUint32(value));
}

std::optional<double> parseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view body = text;
    if (body.front() == '+') body.remove_prefix(1);
    std::string_view digits =
        body.empty() || body.front() != '-' || text.front() == '+' ? body : body.substr(1);
    if (digits.empty() ||
        !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.'))
        return std::nullopt;
    double value = 0;
    auto [end, ec] =
        std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::int32_t parseInt32(std::string_view text, std::int32_t fallback) {
    // Plain integers, by far the most common, skip the real-number parse; up to 15 digits they are
    // exact as reals too, so both roads give the same result.
    std::string_view digits = !text.empty() && text.front() == '-' ? text.substr(1) : text;
    if (!digits.empty() && digits.size() <= 15 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        std::int64_t whole = 0;
        std::from_chars(text.data(), text.data() + text.size(), whole);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(whole));
    }
    auto v = parseNumber(text);
    return v ? toInt32(*v) : fallback;
}

} // namespace NumUtil
