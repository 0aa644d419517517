#pragma once

namespace engine {

enum class BlendMode { normal, add };

} // namespace engine
