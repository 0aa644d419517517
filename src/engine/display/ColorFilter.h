#pragma once

namespace engine {

// Colour filters computed once per texture on the CPU: grey uses the weights 0.3, 0.59, 0.11;
// brightness adds 255 to red, green and blue (a white silhouette that keeps the alpha).
enum class ColorFilter { none, grey, brightness };

} // namespace engine
