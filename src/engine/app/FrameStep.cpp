#include "engine/app/FrameStep.h"

#include "engine/app/HookList.h"
#include "engine/core/Clock.h"
#include "engine/core/Juggler.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Timeouts.h"
#include "engine/display/Stage.h"

#include <algorithm>

namespace engine {

struct FrameStep::Hooks {
    HookList<std::function<void()>> frame;
    HookList<std::function<bool(const SDL_Event&)>> events;
};

FrameStep::FrameStep(Stage& stage) : stage_(stage), hooks_(std::make_shared<Hooks>()) {}
FrameStep::~FrameStep() = default;

Token FrameStep::addFrameHook(std::function<void()> hook) {
    return hooks_->frame.add(std::move(hook));
}

Token FrameStep::addEventHook(std::function<bool(const SDL_Event&)> hook) {
    return hooks_->events.add(std::move(hook));
}

bool FrameStep::offerEvent(const SDL_Event& event) {
    auto hooks = hooks_; // a hook may destroy this step
    return hooks->events.any([&](const auto& fn) { return fn(event); });
}

double FrameStep::run() {
    auto hooks = hooks_;
    const double now = monotonicClock().nowMs();
    const double elapsed = lastMs_ < 0 ? 0 : std::max(0.0, now - lastMs_);
    lastMs_ = now;
    hooks->frame.each([](const auto& fn) { fn(); });
    stage_.advanceTime(elapsed);
    Timeouts::shared().advance(elapsed);
    Juggler::shared().advanceTime(elapsed);
    return elapsed;
}

void FrameStep::runFrames(ManualClock& clock, int count, double frameMs) {
    // Each of these frames counts its time, the first one too.
    if (lastMs_ < 0) lastMs_ = clock.nowMs();
    for (int i = 0; i < count; ++i) {
        clock.advance(frameMs);
        run();
    }
}

} // namespace engine
