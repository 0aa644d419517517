/*
 * Turns text lines describing short tunes into MP3 files. The parser checks each line and converts
 * note names to frequencies, the synthesizer renders them as 16-bit samples, and the WAV builder
 * wraps those in a header. Encoding runs the external lame program on files, so the WAV bytes must
 * be on disk before it is called.
 */
#include "SoundMaker.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <numbers>
#include <optional>
#include <sstream>

extern char** environ;

namespace assetpack {
namespace {

// "A4" = 440 Hz; letters C D E F G A B, then optional # or b, then the octave digit.
std::optional<double> noteFrequency(std::string_view note) {
    static const int semis[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
    int semi = semis[note[0] - 'A'];
    size_t i = 1;
    if (note[i] == '#')
        ++semi, ++i;
    else if (note[i] == 'b')
        --semi, ++i;
    // The length is tested first, so "C#" without an octave is rejected before note[i] is read.
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return std::nullopt;
    // A4 gives (4 + 1) * 12 + 9 = 69, the reference for 440 Hz, and C4 gives 60. An accidental may
    // cross the octave: Cb4 is 59, the same pitch as B3.
    const int midi = (note[i] - '0' + 1) * 12 + semi;
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

double wave(const std::string& kind, double phase) {
    const double p = phase - std::floor(phase);
    if (kind == "square") return p < 0.5 ? 0.6 : -0.6;
    // Falls from 1 at p = 0 to -1 at p = 0.5 and rises again.
    if (kind == "triangle" || kind == "pad") return 4 * std::abs(p - 0.5) - 1;
    return std::sin(2 * std::numbers::pi * p);
}

// Writes the low byte first whatever the host's byte order, as WAV requires.
void put16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>(v >> 8 & 0xFF);
}
void put32(std::string& s, uint32_t v) {
    put16(s, v & 0xFFFF);
    put16(s, v >> 16);
}

} // namespace

// Appends to `out`; sounds from lines before a failing one stay there.
bool SoundMaker::parse(std::string_view text, std::vector<SoundLine>& out, std::string* error) {
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        SoundLine sound;
        if (!(words >> sound.id) || sound.id[0] == '#') continue;
        const auto fail = [&](const std::string& why) {
            if (error) *error = "line " + std::to_string(number) + ": " + why;
            return false;
        };
        if (!std::all_of(sound.id.begin(), sound.id.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return fail("a sound id is a decimal number");
        if (!(words >> sound.wave >> sound.noteMs) || sound.noteMs <= 0 || sound.noteMs > 5000)
            return fail("expected \"id wave note-ms note ...\"");
        if (sound.wave != "sine" && sound.wave != "square" && sound.wave != "triangle" && sound.wave != "pad")
            return fail("wave is sine, square, triangle or pad");
        std::string step;
        while (words >> step) {
            std::vector<double> chord;
            // A "-" adds an empty chord, which becomes a silent step.
            if (step != "-") {
                std::istringstream parts(step);
                std::string note;
                // "C4+E4+G4" gives three notes; an empty part, as in "C4++E4", fails as a bad
                // note.
                while (std::getline(parts, note, '+')) {
                    auto f = noteFrequency(note);
                    if (!f) return fail("bad note " + note);
                    chord.push_back(*f);
                }
            }
            sound.notes.push_back(std::move(chord));
        }
        if (sound.notes.empty()) return fail("no notes");
        out.push_back(std::move(sound));
    }
    return true;
}

std::vector<int16_t> SoundMaker::synthesize(const SoundLine& sound) {
    // Multiplies before dividing, so steps shorter than a second keep their length.
    const size_t stepLen = static_cast<size_t>(RATE) * sound.noteMs / 1000;
    std::vector<int16_t> out(stepLen * sound.notes.size(), 0);
    const bool pad = sound.wave == "pad";
    for (size_t s = 0; s < sound.notes.size(); ++s) {
        const auto& chord = sound.notes[s];
        for (size_t i = 0; i < stepLen; ++i) {
            const double t = static_cast<double>(i) / RATE;
            // Each step fades in from zero and fades out over its last 10 ms, because a sudden
            // jump between steps would be heard as a click.
            const double attack = std::min(1.0, t / (pad ? 0.03 : 0.004));
            const double release = std::min(1.0, static_cast<double>(stepLen - i) / (RATE * 0.01));
            // After 0.25 s a pad is still at about 69% of its level, the other waves at about 22%.
            const double decay = pad ? std::exp(-t * 1.5) : std::exp(-t * 6.0);
            double v = 0;
            for (double f : chord)
                v += wave(sound.wave, f * t) + (pad ? 0.3 * std::sin(std::numbers::pi * f * t) : 0);
            // The average keeps chords as loud as single notes, and the test avoids 0 / 0 on a
            // rest. A pad's added sine, an octave lower, brings the peak to 1.3 at most; times
            // 0.45 that is 0.585, so the 16-bit range is not exceeded.
            if (!chord.empty()) v /= static_cast<double>(chord.size());
            out[s * stepLen + i] =
                static_cast<int16_t>(std::lround(v * attack * release * decay * 0.45 * 32767));
        }
    }
    return out;
}

std::string SoundMaker::wav(const std::vector<int16_t>& samples) {
    std::string s = "RIFF";
    const auto bytes = static_cast<uint32_t>(samples.size() * 2);
    // The size field counts what follows it: the 44-byte header less its first 8 bytes, plus the
    // samples.
    put32(s, 36 + bytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1); // PCM
    put16(s, 1); // mono
    put32(s, RATE);
    put32(s, RATE * 2);
    put16(s, 2);
    put16(s, 16);
    s += "data";
    put32(s, bytes);
    for (int16_t v : samples)
        put16(s, static_cast<uint16_t>(v));
    return s;
}

bool SoundMaker::encode(const std::filesystem::path& wavFile, const std::filesystem::path& mp3File,
                        std::string* error) {
    const std::string in = wavFile.string(), out = mp3File.string();
    std::vector<std::string> args = {"lame", "--quiet", "--noreplaygain", "-m", "m", "-b", "64", in, out};
    std::vector<char*> argv;
    // The pointers refer to the strings in `args`, which must stay unchanged until the spawn; the
    // list has to end with a null pointer.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // No shell is involved, so spaces in paths need no quoting. The error code is the return
    // value, not errno.
    const int rc = posix_spawnp(&pid, "lame", nullptr, nullptr, argv.data(), environ);
    if (rc != 0) {
        if (error)
            *error = rc == ENOENT ? "lame not found on PATH (scripts/setup installs it)"
                                  : std::string("cannot run lame: ") + std::strerror(rc);
        return false;
    }
    int status = 0;
    // A signal can interrupt the wait, so it is repeated until the child has been collected.
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // The exit code has meaning only after a normal exit, so a child killed by a signal is caught
    // first.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        if (error) *error = "lame failed on " + in;
        return false;
    }
    return true;
}

} // namespace assetpack
