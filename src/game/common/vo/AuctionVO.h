#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

class BaseItem;
class Hero;
class Prop;

// One auction record: a listing found by a search, or one of the player's own records (won
// items, proceeds and refunds waiting in storage, items on sale, bids). The item is a fresh
// instance of the configuration, never one of the player's cards.
class AuctionVO {
public:
    static constexpr int WON = 0;
    static constexpr int SOLD = 1;
    static constexpr int REFUND = 2;
    static constexpr int UNSOLD = 3;
    static constexpr int ON_SALE = 4;
    static constexpr int BID = 5;
    static constexpr int LISTING = 6;

    int state = 0;
    // The server's listing id, kept exactly as received.
    std::int64_t id = 0;
    std::string seller;
    int aPrice = 0;
    int price = 0;
    // End time in server milliseconds; none when the record has no end.
    std::optional<double> time;
    std::shared_ptr<Hero> hero;
    std::shared_ptr<Prop> prop;

    // Built from [state, id, seller, aPrice, price, time?, item]; null for a malformed record,
    // with the reason in `why`.
    static std::shared_ptr<AuctionVO> fromArray(const nlohmann::json& array, std::string* why = nullptr);
    // The item on offer: the hero when there is one, else the prop.
    std::shared_ptr<BaseItem> item() const;
    // The id as the server sent it, for requests.
    nlohmann::json idJson() const { return id; }
};
