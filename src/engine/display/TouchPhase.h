#pragma once

namespace engine {

// cancelled: the touch ends without a release (its target left the stage, the screen was locked,
// the app was deactivated); nothing of it should count as a tap.
enum class TouchPhase { hover, began, moved, ended, cancelled };

} // namespace engine
