#pragma once

#include "game/GameContext.h"

// The sound settings, kept in the user-wide keys of the general store.
class GameConfig {
public:
    static bool& isBgOn() { return state().isBgOn; }
    static bool& isEffectOn() { return state().isEffectOn; }
    static double& musicBgVolumn() { return state().musicBgVolumn; }
    static double& musicEffectVolumn() { return state().musicEffectVolumn; }

    // Takes the four settings from the general store, or the defaults when none were saved.
    static void init();
    // Sets, applies and stores the four settings.
    static void save(bool bgOn, bool effectOn, double bgVolumn = 0.3, double effectVolumn = 1);

private:
    struct State {
        bool isBgOn = true;
        bool isEffectOn = true;
        double musicBgVolumn = 0.3;
        double musicEffectVolumn = 1;
    };
    static State& state() { return GameContext::state<State>(); }
};
