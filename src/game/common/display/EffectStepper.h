#pragma once

#include "engine/core/Token.h"
#include "game/com/timer/IntervalTimer.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace engine {
class DisplayObject;
}

// One effect of a card-development screen, stepped by the interval timer: a unit with its delay whose
// firings count the ticks (n from 1), a tick callback, and a `finish` that runs exactly once, at the
// last tick or when the effect is stopped (a tab change, back, the owner leaving the stage). Finish is
// where a screen takes touches again, so every way out of an effect ends the same.
class EffectStepper {
public:
    struct Script {
        // Milliseconds between ticks (the timer fires at most once a frame).
        double delay = 8;
        // The tick that ends the effect: it is stepped, then `finish` runs.
        int lastTick = 1;
        // The first tick fires when the effect starts instead of one delay later.
        bool firstTickAtOnce = false;
        std::function<void(int n)> onTick;
        std::function<void()> finish;
    };

    EffectStepper() = default;
    EffectStepper(const EffectStepper&) = delete;
    EffectStepper& operator=(const EffectStepper&) = delete;
    // Going with its screen finishes nothing: the screen is gone.
    ~EffectStepper() = default;

    // Starts `script` on `owner`, whose leaving the stage stops it. A running effect is finished first.
    void start(engine::DisplayObject& owner, std::string name, Script script);
    // Finishes a running effect now; nothing when none runs.
    void stop();
    bool running() const { return running_; }
    // The last tick stepped (0 before the first).
    int tick() const { return tick_; }

    // Frames as data: entry n (from 1) of a table, or none past its ends.
    template <class T, std::size_t N> static std::optional<T> frame(const std::array<T, N>& table, int n) {
        if (n < 1 || static_cast<std::size_t>(n) > N) return std::nullopt;
        return table[static_cast<std::size_t>(n - 1)];
    }

private:
    void step(int n);
    void end();

    Script script_;
    bool running_ = false;
    // Raised by every start, so a tick knows whether its own effect is still the one running.
    std::uint64_t run_ = 0;
    int tick_ = 0;
    TimerToken timer_;
    engine::Token leaveToken_;
};
