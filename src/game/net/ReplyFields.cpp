/*
 * Checks JSON values from the servers and converts them to C++ types, giving an empty optional for
 * a value that does not fit. The integer readers share one template, and Fields looks elements up
 * by position so that a missing one reads as null and is refused like a wrong kind. Fields and
 * ListUpdate refer to the JSON they were made from, which must outlive them.
 */
#include "game/net/ReplyFields.h"

#include <cmath>
#include <limits>

namespace Reply {

namespace {

template <typename Int> std::optional<Int> whole(const nlohmann::json& value) {
    // Tested first because is_number_integer is also true for unsigned values, and one above the
    // signed 64-bit range would change its value in the second branch.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<Int>::max())) return std::nullopt;
        return static_cast<Int>(v);
    }
    if (value.is_number_integer()) {
        const auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<Int>::min() || v > std::numeric_limits<Int>::max()) return std::nullopt;
        return static_cast<Int>(v);
    }
    if (!value.is_number_float()) return std::nullopt;
    const double v = value.get<double>();
    // -2^63 and 2^63 are exact as reals; the upper one is already out of range.
    constexpr double low = static_cast<double>(std::numeric_limits<Int>::min());
    // For 64 bits the largest integer rounds up to 2^63 as a double, so only the test against high
    // keeps 2^63 itself out of the cast.
    constexpr double high = -low;
    if (!std::isfinite(v) || v != std::trunc(v) || v < low || v >= high ||
        v > static_cast<double>(std::numeric_limits<Int>::max()))
        return std::nullopt;
    return static_cast<Int>(v);
}

} // namespace

std::optional<std::int32_t> integer(const nlohmann::json& value) {
    return whole<std::int32_t>(value);
}

std::optional<std::int64_t> id(const nlohmann::json& value) {
    return whole<std::int64_t>(value);
}

std::optional<double> real(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    const double v = value.get<double>();
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<std::string> text(const nlohmann::json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

const nlohmann::json& Fields::at(std::size_t index) const {
    if (!value_.is_array() || index >= value_.size()) return empty();
    return value_[index];
}

// For example, [1, [a, b]] gives mode 1 with the elements a and b. An empty list is accepted.
std::optional<ListUpdate> listUpdate(const nlohmann::json& data) {
    const Fields fields(data);
    const auto mode = fields.integer(0);
    const Fields elements = fields.list(1);
    if (!mode || !elements.isList()) return std::nullopt;
    return ListUpdate{*mode, elements};
}

const nlohmann::json& Fields::empty() {
    // One lasting null, so at can return a reference to it, and begin and end of a non-list come
    // from the same object and compare equal.
    static const nlohmann::json none;
    return none;
}

} // namespace Reply
