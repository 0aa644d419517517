#pragma once

#include <cstddef>

// How many display objects and texture roots exist now: soak tests watch them for leaks.
namespace engine {
std::size_t liveDisplayObjects();
std::size_t liveTextureRoots();
} // namespace engine
