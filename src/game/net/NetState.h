#pragma once

// The completion state every request's callback receives.
class NetState {
public:
    static constexpr int NET_ILLEGAL = -1;
    static constexpr int NET_CONNECT_FAILED = 0;
    static constexpr int NET_CONNECT_SUCCESS = 1;
    static constexpr int SET_SUCCESS = 2;
    static constexpr int SET_FAILED = 3;
    static constexpr int OCCUPY_CITY = 4;
};
