#pragma once

// The sound settings, kept in the user-wide keys of the general store.
class GameConfig {
public:
    static inline bool isBgOn = true;
    static inline bool isEffectOn = true;
    static inline double musicBgVolumn = 0.3;
    static inline double musicEffectVolumn = 1;

    // Takes the four settings from the general store, or the defaults when none were saved.
    static void init();
    // Sets, applies and stores the four settings.
    static void save(bool bgOn, bool effectOn, double bgVolumn = 0.3, double effectVolumn = 1);
};
