#pragma once

#include <filesystem>
#include <string>

namespace engine {

// Where a program's local storage lives unless its settings say otherwise: $XDG_DATA_HOME/PROGRAM,
// else ~/.local/share/PROGRAM.
std::filesystem::path defaultDataDir(const std::string& program);

} // namespace engine
