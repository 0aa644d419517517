#pragma once

#include <SDL.h>

// A test aid until the team screen opens them: F9 shows the chat panel, F10 the side-game chooser.
class ScreenKeys {
public:
    // True when the event was one of the keys and its screen exists.
    static bool handle(const SDL_Event& event);
};
