#pragma once

#include <SDL.h>

namespace engine {

// The pointer's look, where the platform shows a pointer.
enum class CursorShape {
    automatic, // the system's usual arrow
    hand,      // the system's hand: what is under it takes a tap
};

// The pointer's look for the whole program. While a `Cursor::System` lives (the app holds one for its
// window's life) a new shape shows the system's cursor; without one (headless runs, tests) the shape
// asked for is only remembered.
class Cursor {
public:
    static void set(CursorShape shape);
    static CursorShape shape();

    class System {
    public:
        System();
        ~System();
        System(const System&) = delete;
        System& operator=(const System&) = delete;

        void show(CursorShape shape);

    private:
        SDL_Cursor* hand_ = nullptr;
        System* previous_ = nullptr;
    };
};

} // namespace engine
