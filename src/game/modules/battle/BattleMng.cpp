#include "game/modules/battle/BattleMng.h"

#include "game/GameContext.h"
#include "game/common/items/Buff.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"

BattleMng::State& BattleMng::state() {
    return GameContext::state<State>();
}

void BattleMng::init() {
    State& s = state();
    s = State{};
    s.reply = NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_BATTLE_CMDS, setBattleCmds);
}

void BattleMng::setBattleCmds(const nlohmann::json& data) {
    state().cmds = data.is_array() && !data.empty() && data[0].is_array() ? data[0] : nlohmann::json::array();
}
