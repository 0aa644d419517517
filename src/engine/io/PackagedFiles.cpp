#include "engine/io/PackagedFiles.h"

#include <cerrno>
#include <cstring>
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
    std::error_code error;
    // "dir/assets/" names the same root as "dir".
    std::filesystem::path folder = root.lexically_normal();
    if (!folder.has_filename()) folder = folder.parent_path();
    if (folder.filename() == "assets" && !std::filesystem::is_directory(folder / "assets", error) &&
        std::filesystem::is_directory(folder, error))
        root = folder.parent_path().empty() ? std::filesystem::path(".") : folder.parent_path();
    rootPath() = std::move(root);
}

bool PackagedFiles::hasAssets() {
    std::error_code error;
    return std::filesystem::is_directory(rootPath() / "assets", error);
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

std::optional<std::vector<std::uint8_t>> PackagedFiles::read(std::string_view name, std::string* why) {
    auto fail = [why](std::string reason) -> std::optional<std::vector<std::uint8_t>> {
        if (why) *why = std::move(reason);
        return std::nullopt;
    };
    if (!isSafeName(name)) return fail("not a packaged file name");
    const auto path = resolve(name);
    if (!path) return fail("not found");
    std::ifstream in(*path, std::ios::binary);
    if (!in) return fail(std::string("unreadable: ") + std::strerror(errno));
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return fail("unreadable: read error");
    return bytes;
}

bool PackagedFiles::exists(std::string_view name) {
    return resolve(name).has_value();
}

} // namespace engine
