/*
 * Turns the completion state of a request into one reaction: an override for that state comes
 * first, then the default handling of success or failure.
 */
#include "game/common/display/RequestOutcome.h"

#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/net/NetMng.h"
#include "game/net/NetState.h"

void RequestOutcome::tellMismatch() {
    Notices::signals().told.emit(std::string(LangMng::NET_DIFFER));
}

void RequestOutcome::operator()(int state) const {
    if (auto it = overrides.find(state); it != overrides.end()) {
        // An override with an empty function still returns, so it silences the default handling.
        if (it->second) it->second();
        return;
    }
    if (state == NetState::SET_SUCCESS) {
        if (applied) applied();
    } else if (state == NetState::SET_FAILED) {
        tellMismatch();
    }
}

void RequestOutcome::send(int command, const nlohmann::json& args, RequestOutcome outcome,
                          std::weak_ptr<const void> guard) {
    NetMng::sendServerMsg(command, args, [outcome = std::move(outcome), guard = std::move(guard)](int state) {
        // The guard is weak, so a pending request does not keep its screen alive. An empty guard
        // also counts as expired, so callers must pass a live one for the outcome to run.
        if (guard.expired()) return;
        outcome(state);
    });
}
