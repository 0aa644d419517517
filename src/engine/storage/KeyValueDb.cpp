#include "engine/storage/KeyValueDb.h"

namespace engine {

KeyValueDb::~KeyValueDb() {
    close();
}
bool KeyValueDb::open(const std::filesystem::path&) {
    return false;
}
void KeyValueDb::close() {
    pending_.clear();
}
std::optional<nlohmann::json> KeyValueDb::get(std::string_view, std::string_view) const {
    return std::nullopt;
}
void KeyValueDb::set(std::string_view, std::string_view, nlohmann::json) {}
void KeyValueDb::remove(std::string_view, std::string_view) {}
bool KeyValueDb::flush() {
    return false;
}

} // namespace engine
