#pragma once

#include "engine/core/Token.h"
#include "game/modules/battle/BoutCmd.h"

#include <map>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

class Buff;
class Person;

// The battle's global service: receives the command lists, knows whose battle is shown, builds a
// field's units and finds them by id, and keeps per side the tally of the buffs its units hold.
class BattleMng {
public:
    using BuffTally = std::vector<std::shared_ptr<Buff>>;

    static constexpr const char* ILLEGAL_CMDS = "战场动画指令非法！";
    static constexpr const char* NO_SUCH_PERSON = "战场查无此人";

    // Creates the tallies and binds reply 24.
    static void init();

    // 0 a live battle, -1 a replay; a live battle's ADD_PERSON makes it the player's side (1 left,
    // 2 right). Callers set it before entering a battle.
    static int& myCamp();

    // Handler of reply 24 (and the entry of replays): element 0 is the command list, which the
    // bout controller plays. A list that arrives while another still plays is dropped unless the
    // battle screen waits for one; a refused list that the screen waited for is reported to it.
    // True when the list was taken for playing.
    static bool updateBattleCmds(const nlohmann::json& data);

    // Builds one side from its places.
    static void addPerson(const BoutCmd::Side& side, bool isLeft);
    // The unit of that id; an unknown id above 0 is logged (error level when `alert`).
    static std::shared_ptr<Person> getPersonById(int id, bool alert = true);
    static const std::map<int, std::shared_ptr<Person>>& persons();

    static void updateBuffs(int buffId, bool isAdd, bool isLeft);
    static const BuffTally& buffs(bool isLeft);
    // Both tallies empty, the top bar's rows empty, every unit without clips and buffs.
    static void clearBuffs();
    // Empties the unit registry.
    static void clear();

private:
    struct State {
        int myCamp = 0;
        std::map<int, std::shared_ptr<Person>> persons;
        BuffTally left;
        BuffTally right;
        engine::Token reply;
    };
    static State& state();
};
