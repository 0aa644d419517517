#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

class BaseItem;

// One grave-robbing outcome, from [start time, item, amount]: the item is the system item's id for
// a gain, its negative for a loss, -1 for nothing found; a negative amount flips both signs.
class RobGraveVO {
public:
    static constexpr int NOTHING = -1;

    // Null for an array that is no outcome (missing or non-finite start, an item or amount that is
    // no whole number of the 32-bit range).
    static std::shared_ptr<RobGraveVO> fromArray(const nlohmann::json& array);

    double startTime = 0;
    // The system record found or lost; null when nothing was found or the id is unknown.
    std::shared_ptr<BaseItem> target;
    int num = 0;
    // 1 a gain, -1 a loss, 0 nothing found.
    int isDecrease = 0;

    // The outcome line as markup, ending in a line break.
    std::string toString() const;
    nlohmann::json toArray() const;

private:
    int itemId_ = NOTHING;
};
