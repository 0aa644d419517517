#pragma once

#include "engine/core/Token.h"
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/manager/ItemCollection.h"

class Hero;

// The player's hero cards: rebuilt from the list reply at sign-in, kept current by updates.
class HeroMng {
public:
    static constexpr int MAX_OUT = 6;
    // The slot usable only by a player who may field six heroes.
    static constexpr int SIXTH_SLOT = 5;

    // Binds replies 7 and 15 and installs the prop-owner lookup.
    static void init();
    static void setAllHeros(const nlohmann::json& data);
    // [mode, list]: mode 1 server elements, any other mode but 2 instance ids to remove.
    static void update(const nlohmann::json& data);
    // Mode 2: ready records built by a screen; the new ones are added with a gain notice.
    static void update(const std::vector<std::shared_ptr<Hero>>& records);

    // None before the first list too.
    static std::shared_ptr<Hero> getHeroById(int id);
    static std::shared_ptr<Hero> getHeroByType(int kind);
    static std::vector<std::shared_ptr<Hero>> getHerosByType(int kind = 0, int order = 0);
    static std::vector<std::shared_ptr<Hero>> getOutHeros();
    static nlohmann::json getOutSetHeros(bool pending = true);
    static int getEmptyOutState();
    // The line-up heroes without a slot to stand in: none in 1 to 6, the locked sixth place (kept from
    // a lapsed VIP grant), or one an earlier hero in hero order holds.
    static std::vector<std::shared_ptr<Hero>> unplacedOutHeros();
    static void resetHerosState(int kind = 0, const std::shared_ptr<Hero>& target = nullptr);
    static void clearAllHerosState(int kind = 0);
    static void checkHero(Hero& hero);
    static bool needSwallowGuide();

private:
    friend class Session;
    struct State {
        std::vector<engine::Token> replies;
    };
    struct Player : ItemCollection<Hero> {};
    static State& state();
    static Player& player();
    static void add(const nlohmann::json& element, bool notice);
};
