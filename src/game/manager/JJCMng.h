#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Token.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>

class Hero;
class JJCExchange;
class JJCRecordVO;
class JJCReward;
class JJCVO;

// The arena's service: the challenge list, the hero ranking and the records against the player,
// held in memory and in local storage under freshness rules that spare the server; opponents'
// line-ups; the challenge; the replays; the honour exchange and the rank reward.
class JJCMng {
public:
    static constexpr double TIME_INTERVAL = 60000;
    static constexpr std::size_t MAX_RECORDS = 20;
    static constexpr const char* JJC_RANK = "jjcRank";
    static constexpr const char* HERO_RANK = "heroRank";
    static constexpr const char* JJC_RECORD = "jjcRecord";
    static constexpr const char* JJC_BATTTLE = "5999_1";

    // What the arena tells its screens.
    struct Signals {
        // A list is ready for the arena screen; `total` refreshes its own-rank figure.
        engine::Signal<const std::vector<std::any>&, bool> listReady;
        // An exchange went through: the honour and the exchange tab changed.
        engine::Signal<> exchanged;
        // The session ended: the arena screen drops what it shows.
        engine::Signal<> sessionEnded;
    };
    static Signals& signals();

    // The server clock read in the player's local time.
    struct Clock {
        int year = 0;
        int month = 0; // 0 = January
        int day = 0;
        int hour = 0;
        int minute = 0;
    };
    static Clock serverClock();

    // True from sending the arena challenge until its completion: no honour gain notice meanwhile.
    static bool& cancleHonour() { return state().cancleHonour; }

    // Binds the arena replies.
    static void init();

    static int totalNum() { return player().totalNum; }
    static const std::vector<std::shared_ptr<JJCVO>>& rankList() { return player().rankList; }
    static const std::vector<std::shared_ptr<JJCVO>>& heroRankList() { return player().heroRankList; }
    static const std::vector<std::shared_ptr<JJCRecordVO>>& records() { return player().records; }
    static double lastRecordTime() { return player().lastRecordTime; }
    static int lastRecordRank() { return player().lastRecordRank; }

    static void getJJCRank();
    static void getJJCHeroRank();
    static void getRecords();
    // The opponent tip with the entry's line-up: remembered, the player's own, or fetched.
    static void checkTip(const std::shared_ptr<JJCVO>& entry);
    // Challenges the player of this id; 0 joins the arena.
    static void challenge(int id);
    // Plays the record's replay, fetched once and then played from the video store.
    static void checkVideo(int recordId);
    static void exchange(int bId, int honour);
    static void getRewards();

    // Built on first read from the raw records of types 12 and 13, in configuration order.
    static const std::vector<std::shared_ptr<JJCExchange>>& exchangeList();
    static const std::vector<std::shared_ptr<JJCReward>>& rewardsList();

    // Reply handlers.
    static void setJJCRank(const nlohmann::json& data);
    static void setJJCHeroRank(const nlohmann::json& data);
    static void updateRecords(const nlohmann::json& data);
    static void addUserHeros(const nlohmann::json& data);
    static void jjcBattleVideo(const nlohmann::json& data);

private:
    struct LineUp {
        int rank = 0;
        double time = 0;
        std::vector<std::shared_ptr<Hero>> heroes;
    };
    friend class Session;
    struct State {
        std::vector<std::shared_ptr<JJCExchange>> exchanges;
        std::vector<std::shared_ptr<JJCReward>> rewards;
        bool exchangesBuilt = false;
        bool rewardsBuilt = false;
        std::vector<engine::Token> replies;
        bool cancleHonour = false;
    };
    // What the arena holds of the signed-in player's server: the lists, totals, records, line-ups
    // and the awaited line-up and replay.
    struct Player {
        int totalNum = 0;
        std::vector<std::shared_ptr<JJCVO>> rankList;
        std::vector<std::shared_ptr<JJCVO>> heroRankList;
        bool rankHeld = false;
        bool heroRankHeld = false;
        std::vector<std::shared_ptr<JJCRecordVO>> records;
        bool recordsLoaded = false;
        double lastRecordTime = -1;
        int lastRecordRank = -1;
        std::map<int, LineUp> lineUps;
        std::shared_ptr<JJCVO> awaitedEntry;
        std::optional<int> awaitedVideo;
    };
    static State& state();
    static Player& player();
    // The arena screen forgets what it showed.
    static void endSession();
    static void buildRank(const nlohmann::json& payload);
    static void buildHeroRank(const nlohmann::json& payload);
    static void play(const nlohmann::json& video);
};
