#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Token.h"
#include "game/com/timer/IntervalTimer.h"
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/vo/ServerVO.h"

class User;

// Holds the signed-in player's record and the chosen server, applies the server's user updates,
// regenerates vigour and refreshes the hub's numbers once a second.
class UserMng {
public:
    static constexpr double RENDER_DELAY = 1000;
    static constexpr int SILVER_BID = 100002;
    static constexpr int GOLD_BID = 100003;
    static constexpr int HONOUR_BID = 100005;

    // What the player's record did, for the screens that show it.
    struct Signals {
        // Level, silver, gold, experience, VIP points or the count of silver purchases changed.
        engine::Signal<> numbersChanged;
        // The count of silver purchases changed, and the next one's price with it.
        engine::Signal<> silverPurchasesChanged;
        // What waits for the player changed: the free soul splits left or the arena reward.
        engine::Signal<> rewardsChanged;
        // Silver grew and the player was told the gain.
        engine::Signal<> silverGained;
        engine::Signal<int /*cur*/, int /*total*/> vigourChanged;
        // The time to the next vigour point, as two-digit minutes and seconds.
        engine::Signal<const std::string& /*min*/, const std::string& /*sec*/> vigourTimeChanged;
    };
    static Signals& signals();

    // Binds replies 14 and 1 and installs the player hooks of the records and stores.
    static void init();

    static std::shared_ptr<User> bindUser();
    // Stores the record, brings vigour up to the server clock and (re)starts the refresh tick.
    static void bindUser(std::shared_ptr<User> user);
    static const std::optional<ServerVO>& curServer();
    static void curServer(std::optional<ServerVO> server);
    // The field codes applied since the last tick.
    static const std::vector<int>& updateFlags();

    // [field code, value]: the handler of reply 14 and the entry of screens' confirmed changes.
    static void update(const nlohmann::json& change);
    static void updateVigour(bool redraw = true);
    static void changePlace();
    // Handler of reply 1: element 0 is the error code.
    static void error(const nlohmann::json& data);
    // Tells the player that their data differs from the server's, then ends the session and signs
    // in again.
    static void restartSignIn();
    // The refresh tick.
    static void render();

private:
    friend class Session;
    // The chosen server outlives a sign-in: a login screen built again keeps it.
    struct State {
        std::optional<ServerVO> server;
        std::vector<engine::Token> replies;
    };
    struct Player {
        std::shared_ptr<User> user;
        std::vector<int> updateFlags;
        TimerToken renderTimer;
    };
    static State& state();
    static Player& player();
    static void installHooks();
    static void showGain(int bId, int count);
};
