#include "engine/io/PackagedFiles.h"

namespace engine {

namespace {
std::filesystem::path& rootPath() {
    static std::filesystem::path path;
    return path;
}
} // namespace

void PackagedFiles::setRoot(std::filesystem::path root) {
    rootPath() = std::move(root);
}
const std::filesystem::path& PackagedFiles::root() {
    return rootPath();
}
bool PackagedFiles::isSafeName(std::string_view) {
    return false;
}
std::optional<std::vector<std::uint8_t>> PackagedFiles::read(std::string_view) {
    return std::nullopt;
}
bool PackagedFiles::exists(std::string_view) {
    return false;
}
std::optional<std::filesystem::path> PackagedFiles::resolve(std::string_view) {
    return std::nullopt;
}

} // namespace engine
