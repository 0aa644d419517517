#include "game/common/display/EffectStepper.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/EventType.h"

void EffectStepper::start(engine::DisplayObject& owner, std::string name, Script script) {
    stop();
    script_ = std::move(script);
    running_ = true;
    ++run_;
    tick_ = 0;
    leaveToken_ =
        owner.addEventListener(engine::eventType::removedFromStage, [this](engine::Event&) { stop(); });
    timer_ = IntervalTimer::Register(
        this, name, [this](TimerUnit& unit) { step(unit.currentCount); }, script_.delay);
    if (script_.firstTickAtOnce && timer_) timer_->exec(true);
}

void EffectStepper::step(int n) {
    if (!running_) return;
    tick_ = n;
    const std::uint64_t run = run_;
    // A copy: the tick may stop the effect, which lets the script go.
    if (auto onTick = script_.onTick) onTick(n);
    // The tick may have stopped this effect already, or started another.
    if (running_ && run_ == run && n >= script_.lastTick) end();
}

void EffectStepper::stop() {
    if (running_) end();
}

void EffectStepper::end() {
    running_ = false;
    timer_.reset();
    leaveToken_.reset();
    // Taken out first: finish may start the next effect.
    auto finish = std::move(script_.finish);
    script_ = {};
    if (finish) finish();
}
