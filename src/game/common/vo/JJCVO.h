#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

// One player entry: an arena opponent or ranked player, or the holder of a besieged city. Built
// from [id, name, VIP points, level, rank]; an empty entry has id -1 and no name.
class JJCVO {
public:
    JJCVO() = default;
    explicit JJCVO(const nlohmann::json& array) { update(array); }

    int id = -1;
    std::optional<std::string> name;
    int vipLevel = 0;
    int level = 0;
    int rank = 0;
    // The city this entry holds on the besieged-city map.
    int cityIndex = 0;
    bool isHeroRank = false;

    bool empty() const { return id == -1; }
    // An array sets every field again; null empties the entry and keeps the rest. Anything else
    // changes nothing and answers false.
    bool update(const nlohmann::json& array);
};
