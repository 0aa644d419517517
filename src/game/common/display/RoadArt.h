#pragma once

#include "game/configs/AssetMng.h"

// What the feature screens share ("road": the backdrop, its plate and header band, the back button,
// the card and icon frames, the item chooser), loaded by the first screen that draws it. The
// dungeon road's own art ("dungeon") and the team screen's ("team") are loaded only by their screens,
// so a screen holds no atlas it does not draw.
inline void loadRoadArt() {
    AssetMng::loadTmpTextureAtlas("road", true);
}

inline void loadDungeonArt() {
    loadRoadArt();
    AssetMng::loadTmpTextureAtlas("dungeon", true);
}

inline void loadTeamArt() {
    loadRoadArt();
    AssetMng::loadTmpTextureAtlas("team", true);
}

// The storage plate the auction house and the arena's records share.
inline void loadPlateArt() {
    AssetMng::loadTmpTextureAtlas("plate", true);
}
