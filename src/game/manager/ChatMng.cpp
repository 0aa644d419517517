#include "game/manager/ChatMng.h"

#include "game/GameContext.h"
#include "game/manager/ShareMng.h"

ChatMng::State& ChatMng::state() {
    return GameContext::state<State>();
}

void ChatMng::init() {
    State& s = state();
    s.records = ShareMng::storedArrays(CHAT_INFO);
}
