/*
 * Bends a progress ratio along a straight or cubic curve, holding ratios outside 0..1 at the
 * nearer end.
 */
#include "engine/core/Transition.h"

#include <algorithm>

namespace engine {

double applyTransition(Transition transition, double ratio) {
    const double t = std::clamp(ratio, 0.0, 1.0);
    switch (transition) {
    case Transition::linear:
        return t;
    case Transition::easeIn:
        return t * t * t;
    case Transition::easeOut: {
        const double u = t - 1;
        return u * u * u + 1;
    }
    case Transition::easeInOut:
        return t < 0.5 ? 4 * t * t * t : 1 + 4 * (t - 1) * (t - 1) * (t - 1);
    case Transition::easeOutBack: {
        constexpr double s = 1.70158;
        const double u = t - 1;
        // Rises past 1 before settling: t 0.5 gives u -0.5 and a result of about 1.088.
        return u * u * ((s + 1) * u + s) + 1;
    }
    }
    return t;
}

} // namespace engine
