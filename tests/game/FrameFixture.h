#pragma once

#include "engine/app/FrameStep.h"
#include "engine/display/Stage.h"
#include "game/GameTestContext.h"
#include "game/com/timer/IntervalTimer.h"

// Frames as the app runs them, without a window, in a fresh game context: the app's one frame step
// over fresh timeouts and juggler on a manual clock, with the interval timer on the stage's enter
// frame.
class HeadlessFrames {
public:
    explicit HeadlessFrames(double startMs = 0) : context_(startMs) { IntervalTimer::init(*stage_); }

    // `count` frames of `frameMs` each.
    void run(int count, double frameMs = 1000.0 / 60) { step_.runFrames(context_.clock(), count, frameMs); }
    engine::ManualClock& clock() { return context_.clock(); }
    engine::FrameStep& step() { return step_; }
    engine::Stage& stage() { return *stage_; }
    GameContext& context() { return context_.context(); }

private:
    GameTestContext context_;
    engine::StagePtr stage_ = engine::Stage::create(1190, 700);
    engine::FrameStep step_{*stage_};
};
