#pragma once

#include <nlohmann/json.hpp>

// The battle command list of reply 24 and of arena replays: one field of a battle, every command
// an array whose element 0 is its type.
namespace BoutCmd {

inline constexpr int ADD_PERSON = 1;
inline constexpr int ATTACK = 2;
inline constexpr int SUB_CMD = 3;
inline constexpr int BOUT_NUM = 4;
inline constexpr int GAME_END_LOSE = 5;
inline constexpr int GAME_END_VICTORY = 6;
inline constexpr int GAME_END_JJC = 7;

// Units on one side: at most this many entries.
inline constexpr std::size_t SLOTS = 6;
// Fields of one unit entry.
inline constexpr std::size_t UNIT_FIELDS = 7;
// Lengths of a victory's user values: without and with a level-up.
inline constexpr std::size_t USER_VALUES = 6;
inline constexpr std::size_t USER_VALUES_LEVEL_UP = 17;

// The type of a command, or 0 when it is no array with an integer type.
int type(const nlohmann::json& cmd);
// True for the end commands (5, 6, 7).
inline bool isEnd(int type) {
    return type > BOUT_NUM && type <= GAME_END_JJC;
}

// The whole list is playable: it starts with ADD_PERSON, every command has a known type and its
// fields in the layout of that type, and an end command, if any, is the last one. Anything else
// is refused as a whole, so no list is ever played half.
bool isValidList(const nlohmann::json& list);

// The index of the finishing blow of a list that ends the battle: the last ATTACK, or the last
// SUB_CMD 32 with a negative value, searched from the second-to-last command down to index 2.
// -1 when the list ends only the field or nothing qualifies.
int finishingBlow(const nlohmann::json& list);

} // namespace BoutCmd
