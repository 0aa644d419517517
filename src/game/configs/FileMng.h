#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Reads files packaged with the application: compressed configuration text and raw texture bytes.
class FileMng {
public:
    // The whole file as text, zlib-inflated first when compressed; none when missing or corrupt.
    static std::optional<std::string> getFileStr(const std::string& fileName, bool isCompressed = true);
    // The whole file's bytes unchanged; none when missing.
    static std::optional<std::vector<std::uint8_t>> getATFBytes(const std::string& fileName);
};
