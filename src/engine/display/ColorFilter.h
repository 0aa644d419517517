#pragma once

namespace engine {

// Colour filters, computed on the CPU once for each part of a texture drawn with them. Grey uses
// the weights 0.3, 0.59, 0.11; brightness adds 255 to red, green and blue (a white silhouette that
// keeps the alpha).
enum class ColorFilter { none, grey, brightness };

} // namespace engine
