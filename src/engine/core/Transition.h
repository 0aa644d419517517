#pragma once

namespace engine {

enum class Transition { linear, easeIn, easeOut, easeInOut, easeOutBack };

// Progress 0..1 mapped through the curve; 0 gives 0 and 1 gives 1 for every curve.
double applyTransition(Transition transition, double ratio);

} // namespace engine
