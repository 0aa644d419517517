#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace assetpack {

// One line of the sound list: "id wave note-ms note ...", notes like C5, F#4, Bb3, chords C4+E4, "-" rest.
struct SoundLine {
    std::string id;
    std::string wave; // sine, square, triangle or pad (soft chords for music)
    int noteMs = 100;
    std::vector<std::vector<double>> notes; // frequencies per step; empty step = rest
};

// Makes the game's sounds: tones synthesised as WAV, encoded to MP3 by lame.
class SoundMaker {
public:
    static constexpr int RATE = 22050;

    static bool parse(std::string_view text, std::vector<SoundLine>& out, std::string* error);
    static std::vector<int16_t> synthesize(const SoundLine& sound);
    static std::string wav(const std::vector<int16_t>& samples);
    // Encodes `wavFile` to `mp3File` with lame (no shell involved).
    static bool encode(const std::filesystem::path& wavFile, const std::filesystem::path& mp3File,
                       std::string* error);
};

} // namespace assetpack
