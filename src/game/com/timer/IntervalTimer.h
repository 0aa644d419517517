#pragma once

#include "engine/core/Token.h"
#include "game/com/timer/TimerUnit.h"

namespace engine {
class Stage;
}

#include <memory>
#include <string>
#include <vector>

// The frame-driven clock of all periodic game logic: on every frame each running unit whose delay
// has passed fires once, however long the frame took.
class IntervalTimer {
public:
    // Ticks on every enter-frame event of the stage.
    static void init(engine::Stage& stage);

    // Reuses the unit of the same target and name, else appends one; either way it is re-armed.
    static std::shared_ptr<TimerUnit> Register(const void* target, const std::string& name,
                                               TimerUnit::Listener listener, double delay,
                                               bool running = true);
    static std::shared_ptr<TimerUnit> Register(const std::string& name, TimerUnit::Listener listener,
                                               double delay, bool running = true) {
        return Register(nullptr, name, std::move(listener), delay, running);
    }
    static void unRegister(const void* target, const std::string& name);
    static void unRegister(const std::string& name) { unRegister(nullptr, name); }
    // Every unit of the target; owners call it when they go, so nothing fires into them afterwards.
    static void unRegisterAll(const void* target);
    static bool isRegistered(const void* target, const std::string& name);

    // One pass over the units, with one reading of the clock.
    static void tick();
    // Drops every unit and the frame hook (tests only).
    static void clear();

private:
    static std::vector<std::shared_ptr<TimerUnit>>& units();
};
