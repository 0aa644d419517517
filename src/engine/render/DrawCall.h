#pragma once

#include "engine/display/BlendMode.h"
#include "engine/display/ColorFilter.h"

#include <SDL.h>

#include <optional>

namespace engine {

class TextureRoot;

// One run of quads as the batcher issued it: one SDL_RenderGeometry call, or its blits and geometry.
struct DrawCall {
    const TextureRoot* texture = nullptr; // nullptr: solid colour
    BlendMode blendMode = BlendMode::normal;
    ColorFilter filter = ColorFilter::none;
    int vertexCount = 0;
    int indexCount = 0;
    std::optional<SDL_Rect> clip; // render target pixels
    int blits = 0;                // quads of the call the software renderer drew as blits
};

} // namespace engine
