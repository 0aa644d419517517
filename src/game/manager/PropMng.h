#pragma once

#include "engine/core/Token.h"
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/manager/ItemCollection.h"

class Prop;

// The player's souls and equipment, and the worn lists of the player and each hero kept in step
// with each prop's owner.
class PropMng {
public:
    static constexpr int FREE = -1;
    static constexpr int PLAYER = 0;

    // Binds replies 8 and 16.
    static void init();
    // Heroes must be loaded first: each prop attaches to its owner.
    static void setMyProps(const nlohmann::json& data);
    // [mode, list]: mode 1 server elements, any other mode but 2 instance ids to remove.
    static void update(const nlohmann::json& data);
    // Mode 2: ready records built by a screen; without `notice` they are taken silently (the screen
    // shows the gains itself later).
    static void update(const std::vector<std::shared_ptr<Prop>>& records, bool notice = true);

    static std::shared_ptr<Prop> getPropById(int id);
    // type 0 any, 1 soul, 2 equipment; scope 0 all, 1 free, 2 free and unlocked.
    static std::vector<std::shared_ptr<Prop>> getPropsByType(int type, int scope = 1, int order = 0);
    static std::vector<std::shared_ptr<Prop>> getFewPropsByType(int kind);
    static void clearAllProps(int kind = 0, int targetId = 0);
    // The player wears exactly the equipment of `ids`, in that order: every piece worn before is
    // freed, and a piece a hero held leaves that hero. Ids of no piece of equipment are skipped.
    static void wearOnPlayer(const std::vector<int>& ids);

private:
    friend class Session;
    struct State {
        std::vector<engine::Token> replies;
    };
    struct Player : ItemCollection<Prop> {};
    static State& state();
    static Player& player();
    static void add(const nlohmann::json& element, bool notice);
    // The owner, or free when it names a hero the collection does not hold (logged).
    static int heldOwner(const Prop& prop, int owner);
    static void attach(const std::shared_ptr<Prop>& prop, int owner, bool isAdd);
};
