#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Token.h"

#include <memory>
#include <string>

class HarloSDKAne;

// Drives the publisher's account and payment service: one bridge per run, its login, the
// publisher's user id as the identifier every request carries, payments with a fresh order id and
// the poll that asks the game server whether the order was paid.
class PlatHarloMng {
public:
    // The publisher's ids, passed to the bridge's init in this order.
    struct Ids {
        std::string appId;
        std::string appKey;
        std::string channelId;
    };
    // One check every 2 s, at most 16 after the player leaves the payment view.
    static constexpr double PAY_CHECK_DELAY = 2000;
    static constexpr int PAY_CHECK_MAX = 16;

    // Set from the settings before the first login screen.
    static Ids& ids();

    // The gold shortfalls of the managers below start a payment here.
    static void connect();
    // First call only: creates the bridge, initialises it with the ids and starts the login.
    static void init();
    // Asks the publisher to sign the player in; the answer comes later as a status event.
    static void login();
    static bool isInited();
    // The publisher's floating tool bar; this channel has none.
    static void showTool(bool shown);
    // Starts a payment of gold under a new order id: the chosen server's index, "_", a new GUID.
    static void unipayAsyn();
    static const std::string& orderId();
    // 8-4-4-4-12 lower-case hexadecimal digits; the last group starts with the time in ms.
    static std::string createGUID();
    // Whether the payment check is polling.
    static bool isPolling();

    // A status event of the bridge ("login_success" with the user id as level, "pay_user_exit").
    static void onStatus(const std::string& code, const std::string& level);

    // Whether a login screen waits for the publisher's sign-in; the login screen sets it. Only a
    // waiting screen takes a sign-in.
    static void awaitLogin(bool waiting);
    struct Signals {
        // The publisher signed the player in, with the identifier in place.
        engine::Signal<> loggedIn;
    };
    static Signals& signals();

private:
    struct State;
    static State& state();
    static void checkPay();
};
