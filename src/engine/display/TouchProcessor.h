#pragma once

#include "engine/display/Touch.h"

#include <memory>

namespace engine {

class DisplayObject;
class Stage;

// Turns pointer input (stage pixels) into touch events: the target is the hit-tested node when the
// touch begins and receives the moves and the end, wherever they happen; hover goes to the node
// under the pointer (and once more to the node it just left).
class TouchProcessor {
public:
    explicit TouchProcessor(Stage& stage) : stage_(stage) {}

    void pointerDown(double x, double y);
    void pointerMove(double x, double y);
    void pointerUp(double x, double y);
    bool isDown() const { return down_; }

private:
    void dispatch(const std::shared_ptr<DisplayObject>& target, TouchPhase phase, double x, double y);

    Stage& stage_;
    bool down_ = false;
    double lastX_ = 0;
    double lastY_ = 0;
    std::weak_ptr<DisplayObject> captured_;
    std::weak_ptr<DisplayObject> hovered_;
};

} // namespace engine
