/*
 * Encodes a 32-bit surface as a PNG in memory, then writes it to disk in one go. The rows are
 * gathered behind filter bytes, wrapped in a zlib stream and framed as chunks, each with a length
 * and a checksum. Pixel bytes are copied as they lie, so the surface must hold them in R, G, B, A
 * order.
 */
#include "PngFile.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// Works through the bits lowest first and returns the register uninverted, so the caller must
// still XOR it with 0xFFFFFFFF.
std::uint32_t crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0xFFFFFFFF) {
    for (std::size_t i = 0; i < n; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = crc & 1 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
    }
    return crc;
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> s));
}

void chunk(std::vector<std::uint8_t>& out, const char* type, const std::vector<std::uint8_t>& data) {
    // The length counts the data alone, while the checksum below covers the type and the data.
    put32(out, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> body(type, type + 4);
    body.insert(body.end(), data.begin(), data.end());
    out.insert(out.end(), body.begin(), body.end());
    put32(out, crc32(body.data(), body.size()) ^ 0xFFFFFFFF);
}

} // namespace

bool writePng(SDL_Surface* rgba, const std::string& path) {
    std::vector<std::uint8_t> raw;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        // Each row starts with its filter type; 0 means the bytes are unfiltered.
        raw.push_back(0);
        // Rows are pitch bytes apart, which may exceed the w * 4 bytes that are copied.
        const auto* row =
            static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        raw.insert(raw.end(), row, row + rgba->w * 4);
    }
    SDL_UnlockSurface(rgba);
    // zlib stream of stored deflate blocks.
    std::vector<std::uint8_t> z{0x78, 0x01};
    // Adler-32 of the unpacked bytes: 0 then 5 give a = 1, b = 1, then a = 6, b = 7.
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t c : raw)
        a = (a + c) % 65521, b = (b + a) % 65521;
    for (std::size_t pos = 0; pos < raw.size() || pos == 0;) {
        // A stored block's length has 16 bits, so 70000 bytes become blocks of 65535 and 4465, the
        // second flagged as last.
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - pos);
        z.push_back(pos + n == raw.size() ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(n)), z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n)), z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(pos),
                 raw.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += n;
        // With no rows pos stays 0, and the loop would never end after its one empty block.
        if (n == 0) break;
    }
    put32(z, b << 16 | a);
    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    put32(header, static_cast<std::uint32_t>(rgba->w));
    put32(header, static_cast<std::uint32_t>(rgba->h));
    header.insert(header.end(), {8, 6, 0, 0, 0});
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", z);
    chunk(png, "IEND", {});
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return static_cast<bool>(file);
}
