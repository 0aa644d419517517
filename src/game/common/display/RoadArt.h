#pragma once

#include "game/configs/AssetMng.h"

// The atlases of the dungeon road and the team screen ("dungeon", "team"), loaded once, by the first
// of their screens to be built, and kept for the run.
inline void loadRoadArt() {
    AssetMng::loadTmpTextureAtlas("dungeon", true);
    AssetMng::loadTmpTextureAtlas("team", true);
}
