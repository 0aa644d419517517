#include "engine/core/Clock.h"

#include <chrono>

namespace engine {
namespace {

class SteadyClock : public Clock {
public:
    double nowMs() const override {
        using namespace std::chrono;
        return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
    }
};

SteadyClock realClock;
Clock* currentClock = &realClock;
std::function<std::int64_t()> wallClockOverride;

} // namespace

Clock& monotonicClock() {
    return *currentClock;
}

Clock* setMonotonicClock(Clock* clock) {
    Clock* previous = currentClock == &realClock ? nullptr : currentClock;
    currentClock = clock ? clock : &realClock;
    return previous;
}

std::int64_t wallClockMs() {
    if (wallClockOverride) return wallClockOverride();
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

void setWallClock(std::function<std::int64_t()> now) {
    wallClockOverride = std::move(now);
}

} // namespace engine
