#pragma once

#include "engine/core/Clock.h"

namespace engine {

// A clock that moves only when a test says so.
class ManualClock : public Clock {
public:
    explicit ManualClock(double startMs = 0) : now_(startMs) {}
    double nowMs() const override { return now_; }
    void advance(double ms) { now_ += ms; }
    void set(double ms) { now_ = ms; }

private:
    double now_;
};

} // namespace engine
