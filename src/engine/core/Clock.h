#pragma once

#include <cstdint>
#include <functional>

namespace engine {

// Milliseconds since an arbitrary start; never goes back. Timers read it, tests replace it.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double nowMs() const = 0;
};

Clock& monotonicClock();
// nullptr restores the real clock. The caller keeps the clock alive while it is installed. Returns
// the clock installed before (nullptr for the real one), so a scope can put it back.
Clock* setMonotonicClock(Clock* clock);

// Milliseconds since the Unix epoch, for dates only.
std::int64_t wallClockMs();
// An empty function restores the real wall clock.
void setWallClock(std::function<std::int64_t()> now);

} // namespace engine
