#pragma once

#include "engine/core/Token.h"

#include <vector>

#include <nlohmann/json.hpp>

// The auction house's state as far as start-up and sign-in reach it.
class AuctionMng {
public:
    static void init();
    // Handler of reply 11 and the sign-in hand-over: element 0 is the player's auction list.
    static void setMyAuctionInfo(const nlohmann::json& data);

    static const nlohmann::json& myAuctionInfo() { return state().mine; }
    static const nlohmann::json& buyList() { return state().buyList; }
    // Own records waiting to be collected (won items and sale proceeds: states 0 and 1).
    static int AlertTipNum();

private:
    struct State {
        nlohmann::json mine = nlohmann::json::array();
        nlohmann::json buyList = nlohmann::json::array();
        std::vector<engine::Token> replies;
    };
    static State& state();
    static void updateAuction(const nlohmann::json& data);
    static void setSearchResult(const nlohmann::json& data);
};
