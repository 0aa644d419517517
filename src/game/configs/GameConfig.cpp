#include "game/configs/GameConfig.h"

#include "game/manager/MusicMng.h"
#include "game/manager/ShareMng.h"

namespace {
bool flag(const char* key, bool fallback) {
    auto value = ShareMng::getGeneral(key, false);
    return value && value->is_boolean() ? value->get<bool>() : fallback;
}

double volume(const char* key, double fallback) {
    auto value = ShareMng::getGeneral(key, false);
    return value && value->is_number() ? value->get<double>() : fallback;
}
} // namespace

void GameConfig::init() {
    if (!ShareMng::getGeneral(ShareMng::GAME_BG, false)) {
        isBgOn = true;
        isEffectOn = true;
        musicBgVolumn = 0.3;
        musicEffectVolumn = 1;
        return;
    }
    isBgOn = flag(ShareMng::GAME_BG, true);
    isEffectOn = flag(ShareMng::GAME_EFFECT, true);
    musicBgVolumn = volume(ShareMng::GAME_BG_VOLUMN, 0.3);
    musicEffectVolumn = volume(ShareMng::GAME_EFFECT_VOLUMN, 1);
}

void GameConfig::save(bool bgOn, bool effectOn, double bgVolumn, double effectVolumn) {
    isBgOn = bgOn;
    isEffectOn = effectOn;
    musicBgVolumn = bgVolumn;
    musicEffectVolumn = effectVolumn;
    MusicMng::init();
    ShareMng::setGeneral(ShareMng::GAME_BG, isBgOn, false);
    ShareMng::setGeneral(ShareMng::GAME_EFFECT, isEffectOn, false);
    ShareMng::setGeneral(ShareMng::GAME_BG_VOLUMN, musicBgVolumn, false);
    ShareMng::setGeneral(ShareMng::GAME_EFFECT_VOLUMN, musicEffectVolumn, false);
}
