#pragma once

#include "engine/core/Signal.h"
#include "game/GameContext.h"

#include <string>

// What the player is told in passing, by whichever part of the game has something to tell: a gain,
// which the gain notices show, and a short message, which the notice dialog shows. The notice
// screens listen from start-up (`Index::connectTips`, `Index::connectDialogs`); until then nothing
// is shown.
class Notices {
public:
    struct Signals {
        // `count` of `name` came to the player, shown in the colour of `quality`.
        engine::Signal<const std::string&, int, int> gained;
        engine::Signal<const std::string&> told;
    };
    static Signals& signals() { return GameContext::state<Signals>(); }
};
