#include "game/com/timer/IntervalTimer.h"

#include "engine/core/Clock.h"
#include "engine/display/EventType.h"
#include "engine/display/Stage.h"
#include "game/GameContext.h"
#include "game/utils/NumUtil.h"

#include <algorithm>

TimerToken::TimerToken(TimerToken&& other) noexcept
    : units_(std::move(other.units_)), unit_(std::move(other.unit_)),
      generation_(std::exchange(other.generation_, 0)) {}

TimerToken& TimerToken::operator=(TimerToken&& other) noexcept {
    if (this != &other) {
        reset();
        units_ = std::move(other.units_);
        unit_ = std::move(other.unit_);
        generation_ = std::exchange(other.generation_, 0);
    }
    return *this;
}

TimerUnit* TimerToken::get() const {
    auto unit = unit_.lock();
    if (!unit || unit->generation != generation_) return nullptr;
    auto units = units_.lock();
    if (!units || std::find(units->begin(), units->end(), unit) == units->end()) return nullptr;
    return unit.get();
}

void TimerToken::reset() {
    auto unit = std::exchange(unit_, {}).lock();
    auto units = std::exchange(units_, {}).lock();
    if (!unit || !units || unit->generation != generation_) return;
    std::erase(*units, unit);
}

TimerToken::Units& IntervalTimer::units() {
    return *GameContext::state<State>().units;
}

void IntervalTimer::init(engine::Stage& stage) {
    GameContext::state<State>().frameHook =
        stage.addEventListener(engine::eventType::enterFrame, [](engine::Event&) { tick(); });
}

TimerToken IntervalTimer::Register(const void* target, const std::string& name, TimerUnit::Listener listener,
                                   double delay, bool running) {
    auto& list = units();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& u) { return u->target == target && u->name == name; });
    std::shared_ptr<TimerUnit> unit;
    if (it != list.end()) {
        unit = *it;
        unit->listener = std::move(listener);
    } else {
        unit = std::make_shared<TimerUnit>(target, name, std::move(listener));
        list.push_back(unit);
    }
    unit->running = running;
    unit->delay = NumUtil::toInt32(delay);
    unit->reset();
    return TimerToken(GameContext::state<State>().units, unit, ++unit->generation);
}

void IntervalTimer::unRegister(const void* target, const std::string& name) {
    auto& list = units();
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const auto& u) { return u->target == target && u->name == name; });
    if (it != list.end()) list.erase(it);
}

void IntervalTimer::unRegisterAll(const void* target) {
    std::erase_if(units(), [&](const auto& u) { return u->target == target; });
}

bool IntervalTimer::isRegistered(const void* target, const std::string& name) {
    const auto& list = units();
    return std::any_of(list.begin(), list.end(),
                       [&](const auto& u) { return u->target == target && u->name == name; });
}

void IntervalTimer::tick() {
    double now = engine::monotonicClock().nowMs();
    // Held for the pass: a listener may end the context's timer itself.
    std::shared_ptr<TimerToken::Units> held = GameContext::state<State>().units;
    auto& list = *held;
    // By index, re-reading the size: units added during the pass are visited in it, and a removal
    // makes the unit that moves into the visited place wait for the next frame.
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<TimerUnit> unit = list[i];
        unit->check(now);
    }
}
