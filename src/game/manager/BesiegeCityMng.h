#pragma once

#include <nlohmann/json.hpp>

// Besieging a city as far as sign-in reaches it: the seven cities (empty until the map asks the
// server) and the stored event records of the last session.
class BesiegeCityMng {
public:
    static constexpr const char* BESIEGE_CITY = "besiegeCity";
    static constexpr int CITY_NUM = 7;

    // Each sign-in: empties what the last player left and reads the stored records again.
    static void init();
    // The stored records, in stored order (an empty list when none or unreadable).
    static const nlohmann::json& records() { return state().records; }
    // One entry per city, null while its holder is unknown.
    static const nlohmann::json& cityInfo() { return state().cities; }

private:
    struct State {
        nlohmann::json records = nlohmann::json::array();
        nlohmann::json cities = nlohmann::json::array();
    };
    static State& state();
};
