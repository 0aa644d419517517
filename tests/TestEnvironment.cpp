// Linked into every test binary: SDL runs headless and silent unless the caller chose otherwise.
#include <cstdlib>

namespace {

const bool environmentSet = [] {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

} // namespace
