/*
 * Reads the "#key:value#" syntax of the item configuration. forEachField walks all fields of a
 * text, while matchText and matchDigits look for one fixed prefix and stop at the first usable
 * match. The remaining functions turn single values into numbers or lists, with a fallback in
 * place of an error.
 */
#include "game/common/items/ItemConst.h"

#include <cmath>
#include <limits>

#include "game/utils/NumUtil.h"

namespace ItemConst {

// A closing "#" is used up, so each field needs its own pair: "#a:1##b:2#" gives a and b, but
// "#a:1#b:2#" gives only a. The key passed to fn is a view into desc and lives no longer than that
// text.
void forEachField(std::string_view desc, const FieldFn& fn) {
    std::size_t pos = 0;
    while (true) {
        std::size_t open = desc.find('#', pos);
        if (open == std::string_view::npos) return;
        std::size_t close = desc.find('#', open + 1);
        if (close == std::string_view::npos) return;
        if (close == open + 1) { // "##": the second "#" may open the next field
            pos = close;
            continue;
        }
        std::string_view body = desc.substr(open + 1, close - open - 1);
        pos = close + 1;
        // Only the first colon separates, so a value may contain more of them.
        std::size_t colon = body.find(':');
        if (colon == std::string_view::npos) continue;
        std::string value;
        value.reserve(body.size() - colon - 1);
        for (char c : body.substr(colon + 1))
            if (c != ' ') value.push_back(c);
        if (value.empty()) continue;
        fn(body.substr(0, colon), value);
    }
}

std::optional<std::string_view> matchText(std::string_view desc, std::string_view prefix) {
    std::size_t pos = 0;
    while ((pos = desc.find(prefix, pos)) != std::string_view::npos) {
        std::size_t start = pos + prefix.size();
        std::size_t end = desc.find('#', start);
        // With no "#" left, a later match could not be closed either.
        if (end == std::string_view::npos) return std::nullopt;
        if (end > start) return desc.substr(start, end - start);
        pos = pos + 1;
    }
    return std::nullopt;
}

std::optional<double> matchDigits(std::string_view desc, std::string_view prefix) {
    std::size_t pos = 0;
    while ((pos = desc.find(prefix, pos)) != std::string_view::npos) {
        std::size_t start = pos + prefix.size();
        std::size_t end = start;
        while (end < desc.size() && desc[end] >= '0' && desc[end] <= '9')
            ++end;
        // The digits must run right up to the "#": a sign, blank or decimal point rules the match
        // out, and the search moves on.
        if (end > start && end < desc.size() && desc[end] == '#') {
            if (auto v = NumUtil::parseNumber(desc.substr(start, end - start))) return v;
        }
        pos = pos + 1;
    }
    return std::nullopt;
}

int toInt(std::string_view value) {
    return NumUtil::parseInt32(value, 0);
}

double toReal(std::string_view value) {
    auto v = NumUtil::parseNumber(value);
    return v ? *v : std::numeric_limits<double>::quiet_NaN();
}

// Gives at least one part, an empty one for empty input. sep must not be empty, or the position
// would never advance.
std::vector<std::string> split(std::string_view s, std::string_view sep) {
    std::vector<std::string> parts;
    std::size_t pos = 0;
    while (true) {
        std::size_t next = s.find(sep, pos);
        if (next == std::string_view::npos) {
            parts.emplace_back(s.substr(pos));
            return parts;
        }
        parts.emplace_back(s.substr(pos, next - pos));
        pos = next + sep.size();
    }
}

std::vector<std::string> splitDot(std::string_view s) {
    static constexpr std::string_view fullWidthComma = "，";
    std::vector<std::string> parts;
    std::string part;
    for (std::size_t i = 0; i < s.size();) {
        if (s[i] == ',' || s[i] == '|') {
            parts.push_back(std::move(part));
            part.clear();
            ++i;
        } else if (s.substr(i, fullWidthComma.size()) == fullWidthComma) {
            parts.push_back(std::move(part));
            part.clear();
            i += fullWidthComma.size();
        } else {
            part.push_back(s[i++]);
        }
    }
    // The last part is added even when empty, so "a," gives "a" and "", and callers may read
    // element 0 without a check.
    parts.push_back(std::move(part));
    return parts;
}

double jsonReal(const nlohmann::json& array, std::size_t index) {
    // The order matters: size and element are looked at only once the value is known to be an
    // array that reaches the index.
    if (!array.is_array() || index >= array.size() || !array[index].is_number())
        return std::numeric_limits<double>::quiet_NaN();
    return array[index].get<double>();
}

} // namespace ItemConst
