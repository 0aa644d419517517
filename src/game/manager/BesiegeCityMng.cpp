#include "game/manager/BesiegeCityMng.h"

#include "game/GameContext.h"
#include "game/manager/ShareMng.h"

BesiegeCityMng::State& BesiegeCityMng::state() {
    return GameContext::state<State>();
}

void BesiegeCityMng::init() {
    State& s = state();
    s.cities = nlohmann::json::array();
    for (int i = 0; i < CITY_NUM; ++i)
        s.cities.push_back(nullptr);
    s.records = ShareMng::storedArrays(BESIEGE_CITY);
}
