#pragma once

#include <string>

namespace engine {

// What the program hands the app: the engine has no window title or canvas of its own.
struct AppConfig {
    std::string title;
    int width = 0;
    int height = 0;
    // Offscreen (or dummy) video driver and the software renderer, for tests.
    bool headless = false;
    // Frames per second the loop is capped at.
    int frameRate = 60;
};

} // namespace engine
