#include "game/utils/NumUtil.h"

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

std::int32_t toInt32(double value) { return static_cast<std::int32_t>(toUint32(value)); }

std::optional<double> parseNumber(std::string_view text) {
    if (text.empty()) return std::nullopt;
    std::string_view body = text;
    if (body.front() == '+') body.remove_prefix(1);
    std::string_view digits = body.empty() || body.front() != '-' || text.front() == '+' ? body : body.substr(1);
    if (digits.empty() || !(std::isdigit(static_cast<unsigned char>(digits.front())) || digits.front() == '.'))
        return std::nullopt;
    double value = 0;
    auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value, std::chars_format::general);
    if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

std::int32_t parseInt32(std::string_view text, std::int32_t fallback) {
    auto v = parseNumber(text);
    return v ? toInt32(*v) : fallback;
}

} // namespace NumUtil
