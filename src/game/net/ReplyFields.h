#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// The one reader of what the servers send. A value of the wrong kind is refused (none), never
// turned into something else:
// - an integer is a JSON number whose value is whole and within the field's range (5 and 5.0 are
//   the same number; 5.5, 3e9 for a 32-bit field, "5", true and null are refused);
// - a real is any finite JSON number;
// - a text is a JSON string;
// - a list is a JSON array.
// A decoder decides whether a refused field refuses its record or takes the record's default.
namespace Reply {

std::optional<std::int32_t> integer(const nlohmann::json& value);
// Server ids kept whole in 64 bits.
std::optional<std::int64_t> id(const nlohmann::json& value);
std::optional<double> real(const nlohmann::json& value);
std::optional<std::string> text(const nlohmann::json& value);

// The elements of a reply, or of a list inside one, read by position. Missing elements and a value
// that is no list at all read as refused fields.
class Fields {
public:
    explicit Fields(const nlohmann::json& value) : value_(value) {}

    bool isList() const { return value_.is_array(); }
    std::size_t size() const { return value_.is_array() ? value_.size() : 0; }
    // The element, or null when there is none.
    const nlohmann::json& at(std::size_t index) const;

    std::optional<std::int32_t> integer(std::size_t index) const { return Reply::integer(at(index)); }
    std::optional<std::int64_t> id(std::size_t index) const { return Reply::id(at(index)); }
    std::optional<double> real(std::size_t index) const { return Reply::real(at(index)); }
    std::optional<std::string> text(std::size_t index) const { return Reply::text(at(index)); }
    // Element `index` read as a list; when it is none, `isList` says so and it has no elements.
    Fields list(std::size_t index) const { return Fields(at(index)); }

    auto begin() const { return value_.is_array() ? value_.begin() : empty().begin(); }
    auto end() const { return value_.is_array() ? value_.end() : empty().end(); }
    const nlohmann::json& json() const { return value_; }

private:
    static const nlohmann::json& empty();
    const nlohmann::json& value_;
};

// An update reply [mode, list] of the player's records: mode 1 lists records to add or change, the
// others (each manager says which) list instance ids to remove.
struct ListUpdate {
    int mode = 0;
    Fields elements;
};
// None when the mode is no integer or the list is none.
std::optional<ListUpdate> listUpdate(const nlohmann::json& data);

} // namespace Reply
