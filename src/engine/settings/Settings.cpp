#include "engine/settings/Settings.h"

namespace engine {

Settings::Settings() = default;
std::vector<std::string> Settings::load(int, const char* const*, const Environment&) {
    return {};
}
Settings::Environment Settings::processEnvironment() {
    return [](const std::string&) { return std::optional<std::string>(); };
}
std::string Settings::get(std::string_view) const {
    return {};
}
bool Settings::has(std::string_view) const {
    return false;
}
int Settings::getInt(std::string_view, int fallback) const {
    return fallback;
}
bool Settings::getBool(std::string_view, bool fallback) const {
    return fallback;
}
std::optional<std::pair<int, int>> Settings::getSize(std::string_view) const {
    return std::nullopt;
}
std::optional<std::string> Settings::set(std::string_view, std::string) {
    return std::nullopt;
}
std::string Settings::helpText() {
    return {};
}

} // namespace engine
