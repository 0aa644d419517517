#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Token.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class BesiegeCityRecordVO;
class JJCVO;

// The besieged city: the seven cities and their holders, the player's experience in the current
// ten-minute cycle, the last nine events (kept per server), and the siege itself.
class BesiegeCityMng {
public:
    static constexpr std::size_t CITY_NUM = 7;
    static constexpr std::size_t MAX_INFO_NUM = 9;
    static constexpr double CYCLE = 600000;
    static constexpr double DAY = 86400000;
    static constexpr const char* BESIEGE_CITY = "besiegeCity";

    // What the besieged city tells its map.
    struct Signals {
        // The holders and the experience changed.
        engine::Signal<> citiesChanged;
        // An event came.
        engine::Signal<> recordsChanged;
    };
    static Signals& signals();

    // Binds replies 34 and 35.
    static void init();
    // The sign-in hand-over: the chosen server's stored events become the events.
    static void signIn();

    static const std::array<std::shared_ptr<JJCVO>, CITY_NUM>& cityInfo();
    // -1 while the player holds no city.
    static int curExp();
    static const std::vector<std::shared_ptr<BesiegeCityRecordVO>>& records();
    static std::string infoText();
    // True when the city's holder bears exactly the player's name.
    static bool isOwnCity(std::size_t index);

    static void getCityBesiegedInfo();
    static void besiegeChallenge(int index);

    // Handlers of replies 34 ([start or -1, [seven entries]]) and 35 ([type, content]).
    static void updateCities(const nlohmann::json& data);
    static void updateRecord(const nlohmann::json& data);

private:
    friend class Session;
    struct State {
        std::vector<engine::Token> replies;
    };
    // The holders and the experience wait for the sign-in's reply 34.
    struct Player {
        std::array<std::shared_ptr<JJCVO>, CITY_NUM> cities;
        int curExp = -1;
        std::vector<std::shared_ptr<BesiegeCityRecordVO>> records;
        // The chosen server's stored events are in `records`.
        bool read = false;
    };
    static State& state();
    static Player& player();
    // The session's events, the chosen server's stored ones read in first: events that come before
    // the sign-in's hand-over add to what the server's store holds instead of replacing it.
    static Player& history();
    static bool add(const nlohmann::json& array);
};
