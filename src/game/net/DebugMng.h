#pragma once

#include "game/GameContext.h"

#include <functional>
#include <string>

// The debug hook that stands at every notable step. It records nothing in the client; tests may
// install a sink to see what was reported.
class DebugMng {
public:
    static constexpr int NORMAL = 1;
    static constexpr int ERROR = 2;

    using Sink = std::function<void(const std::string& msg, const std::string& source, int level)>;

    static void debug(const std::string& msg, const std::string& source, int level = NORMAL) {
        if (sink()) sink()(msg, source, level);
    }
    static Sink& sink() { return GameContext::state<State>().sink; }

private:
    struct State {
        Sink sink;
    };
};
