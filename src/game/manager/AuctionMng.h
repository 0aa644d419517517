#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Token.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class AuctionVO;
class BaseItem;
namespace Reply {
class Fields;
}

// The auction house: the player's own records, the current search results and their pages, and
// the five auction requests. The server decides every outcome; the client shows its records and
// applies what a request's success means locally.
class AuctionMng {
public:
    static constexpr int PAGE_SIZE = 8;
    static constexpr std::size_t MAX_KEYWORD_CHARS = 7;
    static constexpr std::size_t MAX_PRICE_DIGITS = 8;
    using Records = std::vector<std::shared_ptr<AuctionVO>>;

    // What the auction house tells its screens.
    struct Signals {
        // The player's own records changed, and with them what waits in storage.
        engine::Signal<> recordsChanged;
        // Selects (and redraws) a tab of the auction house.
        engine::Signal<int> showTab;
        // Listings came for the search asked: its dialog is done.
        engine::Signal<> found;
        // A bid is through or refused: its tip is done.
        engine::Signal<> bidDone;
        // A sale went through: the sale panel empties.
        engine::Signal<> sold;
        // The session ended: the auction house forgets what it showed of it.
        engine::Signal<> sessionEnded;
        // What the player confirms before it goes (`yes` sends it).
        engine::Signal<const std::string&, const std::function<void()>&> confirm;
    };
    static Signals& signals();
    // The tab the auction house shows, which its screen sets.
    static int tab();
    static void setTab(int tab);

    // Binds replies 11, 19 and 27 and starts with no results.
    static void init();
    // Reply 11: element 0 is the list of own record arrays.
    static void setMyAuctionInfo(const nlohmann::json& data);
    // The sign-in hand-over (same body): the own records.
    static void signIn(const nlohmann::json& data);
    // Reply 19: [mode, list]; mode 1 full records, any other (id, state) pairs to remove.
    static void update(const nlohmann::json& data);
    // A new list sorted by state: type 0 states 0 to 4, type 1 state 5, others empty.
    static Records getAuctionInfo(int type);
    static bool getIsMyAuctioned(std::int64_t listingId);
    // Won items and sale proceeds waiting in storage.
    static int AlertTipNum();
    // Own records exist (a sign-in happened).
    static bool hasMyRecords();

    // One keyword (text) or four criteria (kind, quality, star, holes); none reads the kept
    // criteria again.
    static void search(std::optional<nlohmann::json> criteria = std::nullopt, int page = 1);
    // Reply 27: [listings, page count].
    static void searchRecall(const nlohmann::json& data);
    // A bid (price = current price) or a buy-out (price = buy-out price).
    static void buy(const std::shared_ptr<AuctionVO>& record, int price);
    static void sell(const std::shared_ptr<BaseItem>& item, int aPrice, int price, int hours, int fee);
    static void handData(const std::shared_ptr<AuctionVO>& record);

    static const Records& buyData();
    static int curPage();
    static int totalPage();
    static const nlohmann::json& criteria();
    // What a bid leaves the listing at: the price plus a tenth (at least 1), at most the buy-out.
    static int predictPrice(int price, int aPrice);

private:
    struct Bid {
        std::int64_t id = 0;
        int predicted = 0;
        int aPrice = 0;
    };
    struct Sale {
        int id = 0;
        bool isHero = false;
        double goldAfter = 0;
    };
    struct Handling {
        std::int64_t id = 0;
        int state = 0;
    };
    friend class Session;
    struct State {
        std::vector<engine::Token> replies;
        int tab = 0;
    };
    struct Player {
        std::optional<Records> mine;
        Records buyData;
        int curPage = 1;
        int totalPage = 1;
        nlohmann::json criteria;
        // The search in flight: its criteria and page become current when listings arrive.
        nlohmann::json askedCriteria;
        int askedPage = 1;
        std::optional<Bid> bid;
        std::optional<Sale> sale;
        std::optional<Handling> handling;
    };
    static State& state();
    static Player& player();
    // The auction screens forget the listings and the sale they showed.
    static void endSession();
    static Records readRecords(const Reply::Fields& list, const char* source);
    static void remove(std::int64_t id, int state);
    static void refreshBadges();
    static void onBuy(int result);
    static void onSell(int result);
    static void onHandle(int result);
};
