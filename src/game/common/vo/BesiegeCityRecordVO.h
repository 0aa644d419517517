#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

// One event of the besieged city, from [type, content]: 0 experience gained, 1 beaten by a
// holder ("name_index"), 2 beat a holder ("name_index"), 3 and others a city taken (its index).
class BesiegeCityRecordVO {
public:
    static constexpr int GET_EXP = 0;
    static constexpr int BE_DEFEATED = 1;
    static constexpr int DEFEAT = 2;
    static constexpr int OCCUPY = 3;

    // Null when the array has no numeric type or its content is neither text nor a number.
    static std::shared_ptr<BesiegeCityRecordVO> fromArray(const nlohmann::json& array);
    // The city's name; "" for an index outside 0 to 6 or no number.
    static std::string cityName(const std::string& index);

    int type = OCCUPY;
    std::string content;

    // The event line as markup, ending in a line break.
    std::string toString() const;
    nlohmann::json toArray() const { return raw_; }

private:
    nlohmann::json raw_;
};
