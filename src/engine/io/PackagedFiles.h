#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Read-only access to the files packaged with the client, by relative name ("assets/mp3/44.mp3").
// A name that could leave the root (or a symlink that does) is no file.
class PackagedFiles {
public:
    // The folder holding "assets/", or that "assets/" folder itself; by default the running binary's
    // folder.
    static void setRoot(std::filesystem::path root);
    static const std::filesystem::path& root();
    // Whether the root holds an "assets/" folder at all.
    static bool hasAssets();

    // False for "", a leading "/", any "..", "\" or NUL.
    static bool isSafeName(std::string_view name);
    // None when missing or unreadable; `why` then says which ("not found", ...).
    static std::optional<std::vector<std::uint8_t>> read(std::string_view name, std::string* why = nullptr);
    static bool exists(std::string_view name);

private:
    static std::optional<std::filesystem::path> resolve(std::string_view name);
};

} // namespace engine
