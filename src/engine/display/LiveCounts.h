#pragma once

#include <cstddef>

// How many display objects and texture roots exist now: soak tests watch them for leaks.
namespace engine {
std::size_t liveDisplayObjects();
std::size_t liveTextureRoots();
// The bytes the live texture roots hold: decoded pixels on the CPU, and their uploads (filtered
// parts included), at four bytes a pixel.
struct TextureBytes {
    std::size_t cpu = 0;
    std::size_t uploaded = 0;
};
TextureBytes textureBytesHeld();
} // namespace engine
