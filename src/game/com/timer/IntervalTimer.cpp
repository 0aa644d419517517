#include "game/com/timer/IntervalTimer.h"

#include "engine/core/Clock.h"
#include "engine/display/EventType.h"
#include "engine/display/Stage.h"
#include "game/utils/NumUtil.h"

#include <algorithm>

namespace {

engine::Token& frameHook() {
    static engine::Token token;
    return token;
}

} // namespace

std::vector<std::shared_ptr<TimerUnit>>& IntervalTimer::units() {
    static std::vector<std::shared_ptr<TimerUnit>> list;
    return list;
}

void IntervalTimer::init(engine::Stage& stage) {
    frameHook() = stage.addEventListener(engine::eventType::enterFrame, [](engine::Event&) { tick(); });
}

std::shared_ptr<TimerUnit> IntervalTimer::Register(const void* target, const std::string& name,
                                                   TimerUnit::Listener listener, double delay, bool running) {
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
    return unit;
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
    auto& list = units();
    // By index, re-reading the size: units added during the pass are visited in it, and a removal
    // makes the unit that moves into the visited place wait for the next frame.
    for (std::size_t i = 0; i < list.size(); ++i) {
        std::shared_ptr<TimerUnit> unit = list[i];
        unit->check(now);
    }
}

void IntervalTimer::clear() {
    units().clear();
    frameHook().reset();
}
