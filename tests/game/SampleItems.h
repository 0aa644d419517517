#pragma once

#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/ItemMng.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// The sample item configuration of assets-src, with `more` records after it, loaded into the
// current game context.
inline void loadSampleItemConfig(const std::string& more = "") {
    std::ifstream in(std::string(ELM_SOURCE_DIR) + "/assets-src/items/itemConfig.txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ItemMng::loadItemConfig(text.str() + more, {});
}

// The hooks the records ask of a player, answered for no one signed in: the level given, no
// dungeon passed to its end, no piece worn by anyone.
inline void installPlayerlessHooks(int level) {
    ConfigMng::userLevel().install([level] { return std::optional<int>(level); });
    ConfigMng::userLastCopyPassed().install([] { return 0; });
    Copy::isTheLastOne().install([](const Copy&, int) { return false; });
    Prop::findOwner().install([](int) { return std::shared_ptr<Hero>(); });
}

// The sample player's record as sign-in sends it: 晨风, 52000 silver, 380 gold, vigour 50 of 100
// with the next point 150 s after `now`, level 30, VIP experience 150, soul level 2, arena rank
// 1520; `changes` sets fields by their index.
inline nlohmann::json samplePlayer(std::int64_t now,
                                   const std::vector<std::pair<int, nlohmann::json>>& changes = {}) {
    nlohmann::json data = {
        "晨风", 52000, 380, 50, 100, now + 150000, 1240, 30, 150, 35, 28,   31, 24, "", 2, 1, 1, 0, 0, 3,
        1,      0,     0,   2,  0,   1520,         340,  3,  0,   0,  1600, -1, 0};
    for (const auto& [index, value] : changes)
        data[static_cast<std::size_t>(index)] = value;
    return data;
}
