#pragma once

#include "engine/display/BlendMode.h"
#include "engine/display/ColorFilter.h"

#include <SDL.h>

#include <optional>

namespace engine {

class TextureRoot;

// One SDL_RenderGeometry call as the batcher issued it.
struct DrawCall {
    const TextureRoot* texture = nullptr; // nullptr: solid colour
    BlendMode blendMode = BlendMode::normal;
    ColorFilter filter = ColorFilter::none;
    int vertexCount = 0;
    int indexCount = 0;
    std::optional<SDL_Rect> clip; // render target pixels
};

} // namespace engine
