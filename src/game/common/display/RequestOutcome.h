#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <map>
#include <memory>

// What a card-development screen does with the completion state of its request: state 2 applies the
// reply, state 3 tells "前后端数据不一致，请重新操作！", every other state changes nothing (a failed
// connection is offered for retry by the network layer). A command overrides any state it answers
// otherwise (feeding answers 3 with the silver prompt and -1 by clearing its choice).
struct RequestOutcome {
    std::function<void()> applied;
    std::map<int, std::function<void()>> overrides;

    RequestOutcome& on(int state, std::function<void()> fn) {
        overrides[state] = std::move(fn);
        return *this;
    }
    // Tells the player that the client and the server differ on what was asked.
    static void tellMismatch();
    // Runs the handling of `state`.
    void operator()(int state) const;

    // Sends `command` on the game server and handles its state; nothing runs once `guard` has gone
    // (the screen that sent it was destroyed meanwhile).
    static void send(int command, const nlohmann::json& args, RequestOutcome outcome,
                     std::weak_ptr<const void> guard);
};
