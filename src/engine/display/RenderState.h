#pragma once

#include "engine/display/BlendMode.h"
#include "engine/display/ColorFilter.h"
#include "engine/display/Matrix.h"

namespace engine {

// What a node inherits while being drawn: its transform to the render support's space and the
// alpha, blend mode and filter accumulated down the tree.
struct RenderState {
    Matrix matrix;
    double alpha = 1;
    BlendMode blendMode = BlendMode::normal;
    ColorFilter filter = ColorFilter::none;
};

} // namespace engine
