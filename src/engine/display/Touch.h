#pragma once

#include "engine/display/Point.h"
#include "engine/display/TouchPhase.h"

namespace engine {

class DisplayObject;

// One pointer (the mouse or the first finger). Positions are global, in stage pixels.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::hover;
    double globalX = 0;
    double globalY = 0;
    double previousGlobalX = 0;
    double previousGlobalY = 0;
    // Fixed when the touch began; valid while the event is dispatched.
    DisplayObject* target = nullptr;

    // The position in `space`'s coordinates (nullptr: global).
    Point getLocation(const DisplayObject* space) const;
    Point getPreviousLocation(const DisplayObject* space) const;
};

} // namespace engine
