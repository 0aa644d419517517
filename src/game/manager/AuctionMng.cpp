#include "game/manager/AuctionMng.h"

#include "game/GameContext.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"

AuctionMng::State& AuctionMng::state() {
    return GameContext::state<State>();
}

void AuctionMng::init() {
    State& s = state();
    s = State{};
    s.replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::SET_AUCTION_INFO, setMyAuctionInfo));
    s.replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_AUCTION, updateAuction));
    s.replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::PMH_SEARCH_RECALL, setSearchResult));
}

void AuctionMng::setMyAuctionInfo(const nlohmann::json& data) {
    state().mine = data.is_array() && !data.empty() && data[0].is_array() ? data[0] : nlohmann::json::array();
}

void AuctionMng::updateAuction(const nlohmann::json& data) {
    // The auction screens that read updates come later; keep the latest list.
    if (data.is_array() && data.size() > 1 && data[1].is_array()) state().mine = data[1];
}

void AuctionMng::setSearchResult(const nlohmann::json& data) {
    state().buyList =
        data.is_array() && !data.empty() && data[0].is_array() ? data[0] : nlohmann::json::array();
}

int AuctionMng::AlertTipNum() {
    int count = 0;
    for (const auto& record : state().mine) {
        // A record's state is its first element; anything else is no record.
        if (!record.is_array() || record.empty() || !record[0].is_number()) continue;
        const double s = record[0].get<double>();
        if (s == 0 || s == 1) ++count;
    }
    return count;
}
