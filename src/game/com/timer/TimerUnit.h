#pragma once

#include <cstdint>
#include <functional>
#include <string>

// One registered periodic callback of the interval timer. A unit is identified by its target and
// its name; the listener receives the unit on every firing.
class TimerUnit {
public:
    using Listener = std::function<void(TimerUnit&)>;

    TimerUnit(const void* target, std::string name, Listener listener)
        : target(target), name(std::move(name)), listener(std::move(listener)) {}

    const void* const target;
    const std::string name;
    Listener listener;
    double delay = 0;
    int currentCount = 0;
    bool running = true;
    // Monotonic milliseconds of the last firing or arming.
    double lastTime = 0;

    // With force: fire now. Without: fire if the delay has passed since the last firing.
    void exec(bool force = false);
    void reset();

private:
    friend class IntervalTimer;
    friend class TimerToken;
    // Fires or skips against one reading of the clock; paused time never counts.
    void check(double now);
    void fire(double now);
    // Raised by every registration, so only the token of the latest one removes the unit.
    std::uint64_t generation = 0;
};
