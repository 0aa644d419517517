#pragma once

namespace engine {

enum class TouchPhase { hover, began, moved, ended };

} // namespace engine
