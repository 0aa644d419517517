#include "engine/io/PackagedFiles.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace {

std::filesystem::path binaryFolder() {
    std::error_code error;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return std::filesystem::current_path(error);
    return exe.parent_path();
}

std::filesystem::path& rootPath() {
    static std::filesystem::path path = binaryFolder();
    return path;
}

bool isInside(const std::filesystem::path& path, const std::filesystem::path& folder) {
    auto p = path.begin();
    for (const auto& part : folder) {
        if (p == path.end() || *p != part) return false;
        ++p;
    }
    return p != path.end();
}

} // namespace

void PackagedFiles::setRoot(std::filesystem::path root) {
    rootPath() = std::move(root);
}

const std::filesystem::path& PackagedFiles::root() {
    return rootPath();
}

bool PackagedFiles::isSafeName(std::string_view name) {
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

std::optional<std::filesystem::path> PackagedFiles::resolve(std::string_view name) {
    if (!isSafeName(name)) return std::nullopt;
    std::error_code error;
    const auto base = std::filesystem::canonical(rootPath(), error);
    if (error) return std::nullopt;
    // Following symlinks first, so a link that points out of the root is caught.
    const auto path = std::filesystem::canonical(base / std::filesystem::path(name), error);
    if (error || !isInside(path, base) || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path;
}

std::optional<std::vector<std::uint8_t>> PackagedFiles::read(std::string_view name) {
    const auto path = resolve(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

bool PackagedFiles::exists(std::string_view name) {
    return resolve(name).has_value();
}

} // namespace engine
