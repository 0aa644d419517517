#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// Largest output inflate produces; a bigger one counts as corrupt.
inline constexpr std::size_t maxInflatedBytes = 256u * 1024 * 1024;

// A zlib stream to its bytes; nullopt for a corrupt or truncated stream, or one whose output would
// exceed maxBytes.
std::optional<std::string> inflate(std::span<const std::uint8_t> data,
                                   std::size_t maxBytes = maxInflatedBytes);
std::string deflate(std::string_view data);

} // namespace engine
