#pragma once

#include <cstdint>

namespace engine {

// A counter raised by every change that can alter a drawn frame (node properties, tree structure,
// texture pixels). The renderer reuses the last frame's vertices while it has not moved. Custom
// drawing (DisplayObject::draw overrides) must call requestRedraw when what it draws changes.
void requestRedraw();
std::uint64_t redrawRevision();

} // namespace engine
