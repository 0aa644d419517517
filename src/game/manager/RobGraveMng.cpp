#include "game/manager/RobGraveMng.h"

#include "game/GameContext.h"
#include "game/manager/ShareMng.h"

RobGraveMng::State& RobGraveMng::state() {
    return GameContext::state<State>();
}

void RobGraveMng::init() {
    State& s = state();
    s.records = ShareMng::storedArrays(ROB_GRAVE);
}
