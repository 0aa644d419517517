#pragma once

// The publisher channel's own checks on the game server.
class PlatHarloCmd {
public:
    // Defined by the channel; the client never sends it.
    static constexpr int MORROW_AN_LOGIN_CHECK = 141;
    // [order id]: answered with result 1 once the order is paid.
    static constexpr int MORROW_AN_PAY_CHECK = 142;
};
