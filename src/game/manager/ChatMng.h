#pragma once

#include <nlohmann/json.hpp>

// The chat's records as far as sign-in reaches them: the stored records of the last session, kept as
// they were stored until the chat screen reads them.
class ChatMng {
public:
    static constexpr const char* CHAT_INFO = "chatinfo";

    // Each sign-in: empties what the last player left and reads the stored records again.
    static void init();
    // The stored records, in stored order (an empty list when none or unreadable).
    static const nlohmann::json& chatAreaInfo() { return state().records; }

private:
    struct State {
        nlohmann::json records = nlohmann::json::array();
    };
    static State& state();
};
