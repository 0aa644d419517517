#pragma once

#include "engine/core/Token.h"

#include <map>
#include <memory>

#include <nlohmann/json.hpp>

class Buff;

// The battle's state as far as start-up reaches it: the per-side buff tallies and the battle
// commands of reply 24.
class BattleMng {
public:
    using BuffTally = std::map<int, std::shared_ptr<Buff>>;

    static void init();
    // Handler of reply 24: the finished list of battle commands.
    static void setBattleCmds(const nlohmann::json& data);
    static const nlohmann::json& battleCmds() { return state().cmds; }
    // 0 for a live fight, -1 for a replay; set by whoever enters a battle.
    static int& myCamp() { return state().myCamp; }
    static BuffTally& buffs(bool rightSide) { return rightSide ? state().right : state().left; }

private:
    struct State {
        BuffTally left;
        BuffTally right;
        nlohmann::json cmds = nlohmann::json::array();
        engine::Token reply;
        int myCamp = 0;
    };
    static State& state();
};
