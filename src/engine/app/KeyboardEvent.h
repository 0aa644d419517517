#pragma once

#include "engine/core/Event.h"

#include <SDL.h>

namespace engine {

// A key press. Escape and the Android back key both arrive as backKeyCode.
class KeyboardEvent : public Event {
public:
    static constexpr int backKeyCode = 16777238;
    static constexpr const char* keyDown = "keyDown";

    KeyboardEvent(int keyCode, SDL_Keycode sdlKey) : Event(keyDown), keyCode_(keyCode), sdlKey_(sdlKey) {}

    // backKeyCode for the back key, otherwise the SDL key code.
    int keyCode() const { return keyCode_; }
    SDL_Keycode sdlKey() const { return sdlKey_; }
    // Suppresses the default action (for the back key: quitting).
    void preventDefault() { defaultPrevented_ = true; }
    bool isDefaultPrevented() const { return defaultPrevented_; }

private:
    int keyCode_;
    SDL_Keycode sdlKey_;
    bool defaultPrevented_ = false;
};

} // namespace engine
