#pragma once

#include "engine/core/Token.h"

#include <SDL.h>

#include <functional>
#include <memory>

namespace engine {

class ManualClock;
class Stage;

// One frame of the app's work, the same for the app's loop and for headless test drivers: the
// frame hooks, the stage's enter-frame event (the interval timer), the current timeouts, then the
// current juggler, with the time since the previous step on the monotonic clock. The event hooks
// see every SDL event the app handles, before the app does.
class FrameStep {
public:
    explicit FrameStep(Stage& stage);
    ~FrameStep();
    FrameStep(const FrameStep&) = delete;
    FrameStep& operator=(const FrameStep&) = delete;

    // Called once a frame before the enter-frame event; the token removes it.
    Token addFrameHook(std::function<void()> hook);
    // Returning true consumes the event; the token removes it.
    Token addEventHook(std::function<bool(const SDL_Event&)> hook);

    // Offers the event to the event hooks in order; true when one consumed it.
    bool offerEvent(const SDL_Event& event);
    // One frame; returns the time it advanced (0 the first time and after restart).
    double run();
    // The next run counts no time (a pause is no frame time).
    void restart() { lastMs_ = -1; }
    // `count` frames of `frameMs` each on a manual clock (tests).
    void runFrames(ManualClock& clock, int count, double frameMs = 1000.0 / 60);

private:
    struct Hooks;
    Stage& stage_;
    std::shared_ptr<Hooks> hooks_;
    double lastMs_ = -1;
};

} // namespace engine
