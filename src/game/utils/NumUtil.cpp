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

std::string wholeText(double value) {
    constexpr double LIMIT = 9007199254740992.0;
    if (std::isnan(value)) return "0";
    return std::to_string(static_cast<long long>(std::trunc(std::clamp(value, -LIMIT, LIMIT))));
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

namespace {

// A plain integer (optional minus, 1 to 15 digits, nothing else) from `p` to `end`. Up to 15 digits
// it is exact as a real too, so this road and the real-number parse give the same result; anything
// else is left to that parse.
std::optional<std::int32_t> plainInteger(const char* p, const char* end) {
    const bool negative = p != end && *p == '-';
    if (negative) ++p;
    std::uint64_t whole = 0;
    int digits = 0;
    for (; p != end && *p >= '0' && *p <= '9' && digits <= 15; ++p, ++digits)
        whole = whole * 10 + static_cast<unsigned>(*p - '0');
    if (digits == 0 || digits > 15 || p != end) return std::nullopt;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(negative ? 0 - whole : whole));
}

} // namespace

std::int32_t parseInt32(std::string_view text, std::int32_t fallback) {
    if (auto plain = plainInteger(text.data(), text.data() + text.size())) return *plain;
    auto v = parseNumber(text);
    return v ? toInt32(*v) : fallback;
}

std::int32_t parseInt32(const char* text, std::int32_t fallback) {
    if (!text) return fallback;
    // The plain road again, up to the NUL (layout attributes: a few digits each, read by thousands).
    const char* start = text + (*text == '-');
    const char* p = start;
    std::uint64_t whole = 0;
    while (static_cast<unsigned char>(*p - '0') < 10 && p - start <= 15)
        whole = whole * 10 + static_cast<unsigned>(*p++ - '0');
    if (*p == 0 && p != start && p - start <= 15)
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(start != text ? 0 - whole : whole));
    return parseInt32(std::string_view(text), fallback);
}

} // namespace NumUtil
