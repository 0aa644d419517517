#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

// The battle command list of reply 24 and of arena replays: one field of a battle, every command
// an array whose element 0 is its type. `decode` turns it into the commands below once; playback
// reads only those.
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

// One unit entry [id, bId, star, totalExp, angry, HP, targetId].
struct Unit {
    int id = 0;
    int bId = 0;
    int star = 0;
    double totalExp = 0;
    int angry = 0;
    int hp = 0;
    int targetId = 0;
};
// A side's places 1 to 6 in order; an empty place has no unit.
using Side = std::vector<std::optional<Unit>>;

struct AddPerson {
    int camp = 0;
    Side left;
    Side right;
};
struct Attack {
    int attacker = 0;
    // -1 or 0 a plain attack.
    int skill = 0;
    std::vector<int> targets;
    // One per target; negative is critical.
    std::vector<int> damages;
};
struct SubCmd {
    int unit = 0;
    int code = 0;
    // Every code but the drop counters.
    int value = 0;
    // The drop counters ("cards_equipment").
    int cards = 0;
    int equipment = 0;
};
struct BoutNum {
    int bout = 0;
};
struct Lose {};
// The player's numbers a won battle reports. The plain form (USER_VALUES) carries the first six
// fields only; the end's caller fills the rest from the player record before the end screen reads
// them. The level-up form (USER_VALUES_LEVEL_UP) carries every field.
struct VictoryValues {
    bool levelUp = false;
    int silverAfter = 0;
    int silverBefore = 0;
    int vigour = 0;
    // Server milliseconds; -1 when vigour is full.
    std::int64_t nextVigourTime = -1;
    int expAfter = 0;
    int expBefore = 0;
    int maxVigour = 0;
    int levelBefore = 0;
    int levelAfter = 0;
    int strengthBefore = 0;
    int strengthAfter = 0;
    int intelligenceBefore = 0;
    int intelligenceAfter = 0;
    int agilityBefore = 0;
    int agilityAfter = 0;
    int nimblyBefore = 0;
    int nimblyAfter = 0;
};
struct Victory {
    VictoryValues values;
    // [item, count] pairs of whole numbers.
    nlohmann::json drops;
};
struct ArenaEnd {
    int result = 0;
};

// In the order of the type numbers: `type` is the alternative's index + 1.
using Cmd = std::variant<AddPerson, Attack, SubCmd, BoutNum, Lose, Victory, ArenaEnd>;

inline int type(const Cmd& cmd) {
    return static_cast<int>(cmd.index()) + 1;
}
// True for the end commands (5, 6, 7).
inline bool isEnd(int type) {
    return type > BOUT_NUM && type <= GAME_END_JJC;
}

struct List {
    std::vector<Cmd> cmds;
    // The index of the finishing blow, -1 for none.
    int finishingBlow = -1;
};

// The whole list, when playable: it starts with ADD_PERSON, every command has a known type and
// its fields in the layout of that type (later fields may come and are ignored), an end command,
// if any, is the last one, and every number is a whole number of the 32-bit range where a whole
// number goes. Anything else is refused as a whole, so no list is ever played half.
std::optional<List> decode(const nlohmann::json& list);
// A victory's user values, when the list has one of the two lengths and every element is a whole
// number of the 32-bit range (the vigour time a whole millisecond count of 53 bits).
std::optional<VictoryValues> decodeVictoryValues(const nlohmann::json& values);
// The values as the server lays them out: six numbers, or seventeen with a level-up.
nlohmann::json wire(const VictoryValues& values);
// One side of an ADD_PERSON, when well formed.
std::optional<Side> decodeSide(const nlohmann::json& slots);

// The finishing blow of a list that ends the battle: the last ATTACK, or the last SUB_CMD 32 with a
// negative value, searched from the second-to-last command down to index 2. -1 when the list ends
// only the field or nothing qualifies.
int finishingBlow(const std::vector<Cmd>& cmds);

} // namespace BoutCmd
