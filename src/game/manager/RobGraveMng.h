#pragma once

#include <nlohmann/json.hpp>

// Grave robbing as far as sign-in reaches it: the stored outcome records of the last session, kept
// as they were stored until the grave screen reads them.
class RobGraveMng {
public:
    static constexpr const char* ROB_GRAVE = "robGrave";

    // Each sign-in: empties what the last player left and reads the stored records again.
    static void init();
    // The stored records, in stored order (an empty list when none or unreadable).
    static const nlohmann::json& records() { return state().records; }

private:
    struct State {
        nlohmann::json records = nlohmann::json::array();
    };
    static State& state();
};
