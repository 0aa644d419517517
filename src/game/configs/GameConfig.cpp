/*
 * Moves four sound settings between the general store and the shared state. Loading uses the
 * background switch as the sign that settings were saved, then checks each value's type; saving
 * updates the state first, then MusicMng, then the store.
 */
#include "game/configs/GameConfig.h"

#include "game/manager/MusicMng.h"
#include "game/manager/ShareMng.h"

namespace {
bool flag(const char* key, bool fallback) {
    // A missing value or one of another type gives the fallback, so a stored 1 does not count as
    // true.
    auto value = ShareMng::getGeneral(key, false);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

double volume(const char* key, double fallback) {
    auto value = ShareMng::getGeneral(key, false);
    return value && value->is_number() ? value->get<double>() : fallback;
}
} // namespace

void GameConfig::init() {
    State& s = state();
    // Without this key the other three are not read, even if they are stored.
    if (!ShareMng::getGeneral(ShareMng::GAME_BG, false)) {
        s.isBgOn = true;
        s.isEffectOn = true;
        s.musicBgVolumn = 0.3;
        s.musicEffectVolumn = 1;
        return;
    }
    s.isBgOn = flag(ShareMng::GAME_BG, true);
    s.isEffectOn = flag(ShareMng::GAME_EFFECT, true);
    s.musicBgVolumn = volume(ShareMng::GAME_BG_VOLUMN, 0.3);
    s.musicEffectVolumn = volume(ShareMng::GAME_EFFECT_VOLUMN, 1);
}

void GameConfig::save(bool bgOn, bool effectOn, double bgVolumn, double effectVolumn) {
    State& s = state();
    s.isBgOn = bgOn;
    s.isEffectOn = effectOn;
    s.musicBgVolumn = bgVolumn;
    s.musicEffectVolumn = effectVolumn;
    // Runs after the fields are set, so the new settings are already in the state.
    MusicMng::init();
    ShareMng::setGeneral(ShareMng::GAME_BG, s.isBgOn, false);
    ShareMng::setGeneral(ShareMng::GAME_EFFECT, s.isEffectOn, false);
    ShareMng::setGeneral(ShareMng::GAME_BG_VOLUMN, s.musicBgVolumn, false);
    ShareMng::setGeneral(ShareMng::GAME_EFFECT_VOLUMN, s.musicEffectVolumn, false);
}
