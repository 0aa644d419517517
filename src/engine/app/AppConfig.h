#pragma once

#include <string>

namespace engine {

struct AppConfig {
    std::string title = "Elmstride";
    int width = 1190;
    int height = 700;
    // Offscreen (or dummy) video driver and the software renderer, for tests.
    bool headless = false;
    // Frames per second the loop is capped at.
    int frameRate = 60;
};

} // namespace engine
