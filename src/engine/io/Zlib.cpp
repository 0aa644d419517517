#include "engine/io/Zlib.h"

namespace engine {

std::optional<std::string> inflate(std::span<const std::uint8_t>) {
    return std::nullopt;
}
std::string deflate(std::string_view) {
    return {};
}

} // namespace engine
