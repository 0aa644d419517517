#pragma once

#include <filesystem>

namespace engine {

// Where local storage lives unless the "data.dir" setting says otherwise: $XDG_DATA_HOME/elmstride,
// else ~/.local/share/elmstride.
std::filesystem::path defaultDataDir();

} // namespace engine
