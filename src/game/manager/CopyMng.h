#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Token.h"
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

class Copy;
class Scene;

// The dungeons: the scenes the player opened, the story and elite dungeons reached, the event
// dungeons open now and the mini-game dungeons.
class CopyMng {
public:
    // Binds replies 9, 13 and 17.
    static void init();
    static void setMyScenes(const nlohmann::json& data);
    static void setMyActives(const nlohmann::json& data);
    // [mode, list]: mode 1 scene elements, any other mode instance ids to remove.
    static void update(const nlohmann::json& data);

    // 1 story, 2 elite, 3 event, any other the mini-games; reset and sorted.
    static const std::vector<std::shared_ptr<Copy>>& getMyCopysByType(int type);
    static bool getIsTheLastOne(const Copy& copy, int type = 1);
    static std::shared_ptr<Copy> getCopyBySceneBId(int sceneBId);
    static const std::vector<std::shared_ptr<Scene>>& openedScenes();

    struct Signals {
        // The scenes went back to the configuration's at the end of a session: the next player's
        // progress starts from none.
        engine::Signal<> scenesReset;
        // The event dungeons open now were read again.
        engine::Signal<> activesChanged;
    };
    static Signals& signals();

private:
    friend class Session;
    struct State {
        std::vector<engine::Token> replies;
    };
    struct Player {
        bool built = false;
        std::vector<std::shared_ptr<Scene>> scenes;
        std::vector<std::shared_ptr<Copy>> story;
        std::vector<std::shared_ptr<Copy>> elite;
        std::vector<std::shared_ptr<Copy>> actives;
        std::vector<std::shared_ptr<Copy>> smallGames;
    };
    static State& state();
    static Player& player();
    // The scenes are the configuration's records: the next player's progress starts from none.
    static void endSession(const Player& ended);
    static void add(const nlohmann::json& element);
};
