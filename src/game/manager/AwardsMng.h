#pragma once

#include "engine/core/Token.h"
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

class Award;

// The player's awards and their progress.
class AwardsMng {
public:
    // Binds replies 10 and 18 and lets the item table build award records.
    static void init();
    static void setMyAwards(const nlohmann::json& data);
    // [mode, list]: mode 1 [configuration id, instance id, progress] elements, any other mode
    // instance ids to remove.
    static void update(const nlohmann::json& data);
    // Sorted in the award order, claimable first.
    static const std::vector<std::shared_ptr<Award>>& myAwards();
    static int enableNum();

private:
    friend class Session;
    struct State {
        std::vector<engine::Token> replies;
    };
    struct Player {
        bool built = false;
        std::vector<std::shared_ptr<Award>> list;
    };
    static State& state();
    static Player& player();
    static void add(const nlohmann::json& element);
};
