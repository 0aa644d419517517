#pragma once

#include "game/configs/AssetMng.h"

// The atlas of the enhancement and equipment screens ("equip"), loaded by the first of them to be
// built and kept for the run.
inline void loadEquipArt() {
    AssetMng::loadTmpTextureAtlas("equip", true);
}
