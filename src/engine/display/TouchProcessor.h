#pragma once

#include "engine/core/Token.h"
#include "engine/display/Touch.h"

#include <memory>

namespace engine {

class DisplayObject;
class Stage;

// Turns pointer input (stage pixels) into touch events: the target is the hit-tested node when the
// touch begins and receives the moves and the end, wherever they happen; hover goes to the node
// under the pointer (and once more to the node it just left).
//
// A held touch is cancelled (a cancelled phase through the target's chain, then the state resets and
// the coming release is ignored) when its target leaves the stage, when the target or an ancestor
// becomes untouchable, and on cancelTouches. One processor feeds a stage, which must outlive it.
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage);
    ~TouchProcessor();
    TouchProcessor(const TouchProcessor&) = delete;
    TouchProcessor& operator=(const TouchProcessor&) = delete;

    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    bool isDown() const { return down_; }

    // Cancels the held touch, if any, at its last position.
    void cancelTouches();
    // Cancels the held touch when its target is `node` or inside it.
    void cancelInside(const DisplayObject& node);

private:
    void dispatch(const std::shared_ptr<DisplayObject>& target, TouchPhase phase, double x, double y);

    Stage& stage_;
    bool down_ = false;
    double lastX_ = 0;
    double lastY_ = 0;
    std::weak_ptr<DisplayObject> captured_;
    // Cancels the touch as soon as its target leaves the stage, while its chain is still whole.
    Token capturedLeaves_;
    std::weak_ptr<DisplayObject> hovered_;
    // Who claimed the held touch (see TouchEvent::claim); a new touch starts unclaimed.
    std::weak_ptr<DisplayObject> claim_;
};

} // namespace engine
