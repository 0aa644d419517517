#pragma once

#include "engine/core/Token.h"

#include <chrono>
#include <cstdint>

#include <nlohmann/json.hpp>

// The server's clock, kept as an offset from the local wall clock by reply 23.
class ServerTimeMng {
public:
    // Assumed transfer time of the reply that carries the server time.
    static constexpr double NET_DELAY = 80;

    using Date = std::chrono::sys_time<std::chrono::milliseconds>;

    static void init();
    // Handler of reply 23: element 0 is the server's time in milliseconds since the epoch.
    static void updateServerTime(const nlohmann::json& data);

    // The server's current time; before the first reply 23 it is the local time.
    static Date getDate();
    // The same in milliseconds since the epoch.
    static std::int64_t getTime();

private:
    struct State {
        double offset = 0;
        engine::Token reply;
    };
};
