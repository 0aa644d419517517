#include "game/com/timer/TimerUnit.h"

#include "engine/core/Clock.h"

void TimerUnit::exec(bool force) {
    double now = engine::monotonicClock().nowMs();
    if (force)
        fire(now);
    else
        check(now);
}

void TimerUnit::reset() {
    lastTime = engine::monotonicClock().nowMs();
    currentCount = 0;
}

void TimerUnit::check(double now) {
    if (!running) {
        lastTime = now;
        return;
    }
    if (now - lastTime >= delay) fire(now);
}

void TimerUnit::fire(double now) {
    ++currentCount;
    // The listener may unregister or re-register this unit; keep a copy alive for the call.
    Listener call = listener;
    if (call) call(*this);
    // Written after the call, so a listener that re-arms itself is measured from this tick.
    lastTime = now;
}
