#pragma once

#include "engine/core/Signal.h"
#include "game/GameContext.h"

// What the tips tell the rest of the client. Lives for the run, so a listener connected before a
// new sign-in still hears.
struct TipsSignals {
    // A hero's tips closed.
    engine::Signal<> heroTipsClosed;

    static TipsSignals& signals() { return GameContext::state<TipsSignals>(); }
};
