#pragma once

#include "engine/core/Token.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

// One-shot callbacks after a delay: the one delayed-call queue (the juggler keeps its delayed calls
// in one too). Time moves only through advance (the frame step calls it once a frame with the time
// since the last frame, so timeouts stand still while no frames run).
class Timeouts {
public:
    Timeouts();
    ~Timeouts();
    Timeouts(const Timeouts&) = delete;
    Timeouts& operator=(const Timeouts&) = delete;

    // The current frame services' instance, the one the frame step advances.
    static Timeouts& shared();

    // Runs fn once delayMs from now; destroying or resetting the token cancels it.
    Token set(double delayMs, std::function<void()> fn);
    // Runs every timeout that has come due, in due order (ties in the order set). A timeout is due
    // once the time advanced reaches its delay, allowing for rounding in the sum of frame times.
    void advance(double elapsedMs);
    std::size_t pending() const;
    double nowMs() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace engine
