#include "game/modules/battle/BattleMng.h"

#include "game/common/items/Buff.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"

BattleMng::State& BattleMng::state() {
    static State s;
    return s;
}

void BattleMng::init() {
    state() = State{};
    NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_BATTLE_CMDS, setBattleCmds);
}

void BattleMng::setBattleCmds(const nlohmann::json& data) {
    state().cmds = data.is_array() && !data.empty() && data[0].is_array() ? data[0] : nlohmann::json::array();
}
