/*
 * Keeps the difference between the server's clock and the local one, and adds it to the local
 * clock whenever the time is asked for. init clears the offset and binds the reply handler, whose
 * token lives in the shared state.
 */
#include "game/net/ServerTimeMng.h"

#include "engine/core/Clock.h"
#include "game/GameContext.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/ReplyFields.h"

#include <cmath>

void ServerTimeMng::init() {
    State& s = GameContext::state<State>();
    s.offset = 0;
    s.reply = NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_SERVER_TIME, updateServerTime);
}

void ServerTimeMng::updateServerTime(const nlohmann::json& data) {
    // Anything beyond the exact range of a real is no time; keeping it out keeps getTime exact.
    constexpr double limit = 9007199254740992.0;
    const auto serverMs = Reply::Fields(data).real(0);
    if (!serverMs || !(std::abs(*serverMs) < limit)) {
        DebugMng::debug("server time without a number", "ServerTimeMng", DebugMng::ERROR);
        return;
    }
    // With a server time of 1000500 and a local time of 1000000 the offset is 500 + 80 = 580,
    // which getTime then adds to the local clock.
    GameContext::state<State>().offset = *serverMs - static_cast<double>(engine::wallClockMs()) + NET_DELAY;
}

std::int64_t ServerTimeMng::getTime() {
    return engine::wallClockMs() + std::llround(GameContext::state<State>().offset);
}

ServerTimeMng::Date ServerTimeMng::getDate() {
    return Date(std::chrono::milliseconds(getTime()));
}
