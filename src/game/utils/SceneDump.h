#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {
class DisplayObject;
}

// A test aid: the texts the player can see, one a line as "NAME: TEXT" (NAME is the nearest named
// node holding the text), in drawing order. Bitmap numbers count as text; each native text field over
// the drawing adds "input: TEXT".
class SceneDump {
public:
    static std::string visibleTexts(const engine::DisplayObject& root);
    // Replaces `file` as a whole, so a reader never sees half a dump; false when it cannot. Its first
    // lines say whether the screens have settled ("settled: 1"), so a driver taps only then, and how
    // many presses the client has taken, so it knows whether its tap arrived.
    static bool write(const engine::DisplayObject& root, const std::filesystem::path& file,
                      std::uint64_t presses = 0);
};
