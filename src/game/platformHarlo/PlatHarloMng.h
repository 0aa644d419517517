#pragma once

#include "engine/core/Token.h"

#include <memory>
#include <string>

class HarloSDKAne;

// Drives the publisher's account service: one bridge per run, its login, and the publisher's user
// id as the identifier every request carries.
class PlatHarloMng {
public:
    // The publisher's ids, passed to the bridge's init in this order.
    struct Ids {
        std::string appId;
        std::string appKey;
        std::string channelId;
    };

    // Set from the settings before the first login screen.
    static Ids& ids();

    // First call only: creates the bridge, initialises it with the ids and starts the login.
    static void init();
    // Asks the publisher to sign the player in; the answer comes later as a status event.
    static void login();
    static bool isInited();

private:
    struct State;
    static State& state();
    static void onStatus(const std::string& code, const std::string& level);
};
