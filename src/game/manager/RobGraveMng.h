#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Token.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class BaseItem;
class RobGraveVO;

// Grave robbing: the last outcomes (kept per server), starting a robbery, ending one that ran its
// ten minutes and stopping one early for gold.
class RobGraveMng {
public:
    // What grave robbing tells its screen.
    struct Signals {
        // Outcomes came: the records changed.
        engine::Signal<> recordsChanged;
    };
    static Signals& signals();

    static constexpr std::size_t MAX_INFO_NUM = 12;
    static constexpr double ROB_TIME = 600000;
    static constexpr int GOLD_PER_STOP = 20;
    static constexpr const char* ROB_GRAVE = "robGrave";
    static constexpr const char* CUR_ROB_GRAVE = "curRobGrave";
    static constexpr const char* LAST_ROB_GRAVE_DATE = "lastRobGraveDate";

    // What the screen shows after a tick.
    struct Clock {
        enum class Phase { Idle, Running, Unchanged };
        Phase phase = Phase::Unchanged;
        // The time figure: "a10b00" when idle, "a0MbSS" while running.
        std::string time;
        // The price figure: "E" and the price of a stop now.
        std::string price;
    };

    // Binds reply 33.
    static void init();
    // The sign-in hand-over: the chosen server's stored outcomes become the records.
    static void signIn();

    static const std::vector<std::shared_ptr<RobGraveVO>>& records();
    // Every outcome's line, oldest first.
    static std::string infoText();
    // No robbery, a dialog open, its outcome held, or its end already answered.
    static bool isLastRobEnded();
    // The six kinds of find, as the screen shows them.
    static std::vector<std::shared_ptr<BaseItem>> showItems();

    static void startRob();
    // false: end a robbery that ran out; true: stop it now for gold.
    static void endRob(bool forGold);
    // Handler of reply 33: [[record arrays]].
    static void updateGraveInfo(const nlohmann::json& data);

    // The count the next gold stop sends (1 on a new server day) and its price. The price follows
    // the count sent, not the stored count + 1: on a new day the server counts from 1 again, and
    // yesterday's count would charge the player for stops of a day already over.
    static int stopCount();
    static int stopPrice() { return GOLD_PER_STOP * stopCount(); }
    // The server's date today, "YYYY-MM-DD".
    static std::string serverDate();

    // One second of the screen's clock: sends the end of a robbery that ran out when due.
    static Clock tick();

private:
    friend class Session;
    struct State {
        engine::Token reply;
    };
    struct Player {
        std::vector<std::shared_ptr<RobGraveVO>> records;
        // The chosen server's stored outcomes are in `records`.
        bool read = false;
    };
    static State& state();
    static Player& player();
    // The session's outcomes, the chosen server's stored ones read in first: outcomes that come
    // before the sign-in's hand-over add to what the server's store holds instead of replacing it.
    static Player& history();
    // Adds the outcomes of a reply 33 payload: one per robbery, oldest first, the last twelve.
    static void merge(const nlohmann::json& data);
    static std::optional<double> storedStart();
    static std::optional<std::string> storedDate();
};
