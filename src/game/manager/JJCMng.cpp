#include "game/manager/JJCMng.h"

#include "game/GameContext.h"
#include "game/common/items/JJCExchange.h"
#include "game/common/items/JJCReward.h"
#include "game/manager/ItemMng.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"

JJCMng::State& JJCMng::state() {
    return GameContext::state<State>();
}

void JJCMng::init() {
    State& s = state();
    // Bound once: later calls come with each sign-in.
    if (!s.replies.empty()) {
        s.lastRecordTime = -1;
        s.lastRecordRank = -1;
        return;
    }
    for (int num :
         {NetReceiveCmd::SET_JJC_HERORANK, NetReceiveCmd::SET_JJC_RANK, NetReceiveCmd::UPDATE_JJC_RECORDS,
          NetReceiveCmd::ADD_USER_HEROS, NetReceiveCmd::JJC_BATTLE_VIDEO})
        s.replies.push_back(NetMng::registerReceiveCmd(
            num, [num](const nlohmann::json& data) { state().latest[num] = data; }));
}

const nlohmann::json& JJCMng::lastReply(int num) {
    static const nlohmann::json none;
    auto it = state().latest.find(num);
    return it == state().latest.end() ? none : it->second;
}

const std::vector<std::shared_ptr<JJCExchange>>& JJCMng::exchangeList() {
    State& s = state();
    if (!s.exchangesBuilt) {
        s.exchangesBuilt = true;
        for (const auto& item : ItemMng::jjcExchangItems())
            if (item) s.exchanges.push_back(std::make_shared<JJCExchange>(*item));
    }
    return s.exchanges;
}

const std::vector<std::shared_ptr<JJCReward>>& JJCMng::rewardsList() {
    State& s = state();
    if (!s.rewardsBuilt) {
        s.rewardsBuilt = true;
        for (const auto& item : ItemMng::jjcRewardItems())
            if (item) s.rewards.push_back(std::make_shared<JJCReward>(*item));
        if (s.rewards.size() > 6) DebugMng::debug("竞技场奖励超过6位！", "JJCMng");
    }
    return s.rewards;
}
