#pragma once

#include "game/manager/ItemMng.h"

#include <fstream>
#include <sstream>
#include <string>

// The sample item configuration of assets-src, loaded into the current game context.
inline void loadSampleItemConfig() {
    std::ifstream in(std::string(ELM_SOURCE_DIR) + "/assets-src/items/itemConfig.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ItemMng::loadItemConfig(text.str(), {});
}
