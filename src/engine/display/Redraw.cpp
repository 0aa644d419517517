/*
 * Holds the one counter that requestRedraw raises and redrawRevision reads.
 */
#include "engine/display/Redraw.h"

namespace engine {
namespace {
std::uint64_t revision = 1;
}

void requestRedraw() {
    ++revision;
}
std::uint64_t redrawRevision() {
    return revision;
}

} // namespace engine
