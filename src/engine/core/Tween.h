#pragma once

#include "engine/core/Transition.h"
#include "engine/core/TweenTarget.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// What to animate: end values reached after durationMs (after an optional delay). The start values
// are read when the delay has passed.
struct Tween {
    double durationMs = 0;
    std::vector<std::pair<TweenProperty, double>> to;
    Transition transition = Transition::linear;
    double delayMs = 0;
    std::function<void()> onComplete;
};

} // namespace engine
