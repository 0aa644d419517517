#pragma once

#include "engine/core/Token.h"
#include "game/com/timer/TimerUnit.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Stage;
}

// Owns one registration of the interval timer: the unit goes when the token goes. Registering the
// same target and name again hands the unit to the new token; the old one then owns nothing.
class [[nodiscard]] TimerToken {
public:
    using Units = std::vector<std::shared_ptr<TimerUnit>>;

    TimerToken() = default;
    TimerToken(TimerToken&& other) noexcept;
    TimerToken& operator=(TimerToken&& other) noexcept;
    TimerToken(const TimerToken&) = delete;
    TimerToken& operator=(const TimerToken&) = delete;
    ~TimerToken() { reset(); }

    // Unregisters the unit if this token still owns it.
    void reset();
    // The unit while this token owns it, else null.
    TimerUnit* get() const;
    TimerUnit* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    friend class IntervalTimer;
    TimerToken(std::weak_ptr<Units> units, std::weak_ptr<TimerUnit> unit, std::uint64_t generation)
        : units_(std::move(units)), unit_(std::move(unit)), generation_(generation) {}

    std::weak_ptr<Units> units_;
    std::weak_ptr<TimerUnit> unit_;
    std::uint64_t generation_ = 0;
};

// The frame-driven clock of all periodic game logic: on every frame each running unit whose delay
// has passed fires once, however long the frame took.
class IntervalTimer {
public:
    // Ticks on every enter-frame event of the stage.
    static void init(engine::Stage& stage);

    // Reuses the unit of the same target and name, else appends one; either way it is re-armed.
    // The unit lives as long as the returned token.
    static TimerToken Register(const void* target, const std::string& name, TimerUnit::Listener listener,
                               double delay, bool running = true);
    static TimerToken Register(const std::string& name, TimerUnit::Listener listener, double delay,
                               bool running = true) {
        return Register(nullptr, name, std::move(listener), delay, running);
    }
    static void unRegister(const void* target, const std::string& name);
    static void unRegister(const std::string& name) { unRegister(nullptr, name); }
    static void unRegisterAll(const void* target);
    static bool isRegistered(const void* target, const std::string& name);

    // One pass over the units, with one reading of the clock.
    static void tick();

private:
    struct State {
        std::shared_ptr<TimerToken::Units> units = std::make_shared<TimerToken::Units>();
        engine::Token frameHook;
    };
    static TimerToken::Units& units();
};
