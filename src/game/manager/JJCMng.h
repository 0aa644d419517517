#pragma once

#include "engine/core/Token.h"

#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

class JJCExchange;
class JJCReward;

// The arena's state as far as start-up, sign-in and the item configuration reach it.
class JJCMng {
public:
    // True from sending the arena challenge until its completion: no honour gain notice meanwhile.
    static bool& cancleHonour() { return state().cancleHonour; }

    // First call binds the arena replies; every later call (each sign-in) resets the record marks.
    static void init();

    static double lastRecordTime() { return state().lastRecordTime; }
    static int lastRecordRank() { return state().lastRecordRank; }

    // Built on first read from the raw records of types 12 and 13, in configuration order.
    static const std::vector<std::shared_ptr<JJCExchange>>& exchangeList();
    static const std::vector<std::shared_ptr<JJCReward>>& rewardsList();
    // The fields of the last arena reply of that number (null before one came).
    static const nlohmann::json& lastReply(int num);

private:
    struct State {
        double lastRecordTime = -1;
        int lastRecordRank = -1;
        std::vector<std::shared_ptr<JJCExchange>> exchanges;
        std::vector<std::shared_ptr<JJCReward>> rewards;
        bool exchangesBuilt = false;
        bool rewardsBuilt = false;
        // The last fields of each arena reply, until the arena screens read them.
        std::map<int, nlohmann::json> latest;
        std::vector<engine::Token> replies;
        bool cancleHonour = false;
    };
    static State& state();
};
