#pragma once

#include "engine/core/Token.h"
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/manager/ItemCollection.h"

class Box;

// The player's boxes.
class BoxMng {
public:
    // Binds replies 12 and 21.
    static void init();
    static void setMyBoxes(const nlohmann::json& data);
    // [mode, list]: mode 1 server elements, any other mode but 2 instance ids to remove.
    static void update(const nlohmann::json& data);
    // Mode 2: ready records (a battle's drops).
    static void update(const std::vector<std::shared_ptr<Box>>& records);
    static std::vector<std::shared_ptr<Box>> getBoxesByType(int kind = 0);

private:
    friend class Session;
    struct State {
        std::vector<engine::Token> replies;
    };
    struct Player : ItemCollection<Box> {};
    static State& state();
    static Player& player();
    static void add(const nlohmann::json& element, bool notice);
};
