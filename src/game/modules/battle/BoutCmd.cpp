#include "game/modules/battle/BoutCmd.h"

#include "game/modules/battle/BattleConfig.h"

#include <cmath>

namespace BoutCmd {
namespace {

bool isInteger(const nlohmann::json& value) {
    if (value.is_number_integer()) return true;
    if (!value.is_number_float()) return false;
    const double d = value.get<double>();
    return std::isfinite(d) && d == std::trunc(d);
}

bool allNumbers(const nlohmann::json& array) {
    if (!array.is_array()) return false;
    for (const auto& v : array)
        if (!v.is_number()) return false;
    return true;
}

// Exactly `count` fields after the type is not asked: later fields may come and are ignored.
bool hasFields(const nlohmann::json& cmd, std::size_t count) {
    return cmd.size() >= count + 1;
}

bool validSide(const nlohmann::json& slots) {
    if (slots.is_null()) return true;
    if (!slots.is_array() || slots.size() > SLOTS) return false;
    for (const auto& entry : slots) {
        if (entry.is_null() || (entry.is_array() && entry.empty())) continue;
        if (!entry.is_array() || entry.size() != UNIT_FIELDS || !allNumbers(entry)) return false;
    }
    return true;
}

bool validAttack(const nlohmann::json& cmd) {
    if (!hasFields(cmd, 4) || !cmd[1].is_number() || !cmd[2].is_number()) return false;
    const auto& targets = cmd[3];
    const auto& damages = cmd[4];
    return allNumbers(targets) && allNumbers(damages) && targets.size() == damages.size();
}

bool validSub(const nlohmann::json& cmd) {
    if (!hasFields(cmd, 3) || !cmd[1].is_number() || !isInteger(cmd[2])) return false;
    if (cmd[2].get<double>() == BattleConfig::CMD_TYPE_DROPS_NUM) return cmd[3].is_string();
    return cmd[3].is_number();
}

bool validVictory(const nlohmann::json& cmd) {
    if (!hasFields(cmd, 2)) return false;
    const auto& values = cmd[1];
    if (!allNumbers(values) || (values.size() != USER_VALUES && values.size() != USER_VALUES_LEVEL_UP))
        return false;
    const auto& drops = cmd[2];
    if (!drops.is_array()) return false;
    for (const auto& pair : drops)
        if (!pair.is_array() || pair.size() < 2 || !allNumbers(pair)) return false;
    return true;
}

bool validCmd(const nlohmann::json& cmd, int kind) {
    switch (kind) {
    case ADD_PERSON:
        return hasFields(cmd, 3) && cmd[1].is_number() && validSide(cmd[2]) && validSide(cmd[3]);
    case ATTACK:
        return validAttack(cmd);
    case SUB_CMD:
        return validSub(cmd);
    case BOUT_NUM:
        return hasFields(cmd, 1) && cmd[1].is_number();
    case GAME_END_LOSE:
        return true;
    case GAME_END_VICTORY:
        return validVictory(cmd);
    case GAME_END_JJC:
        return hasFields(cmd, 1) && cmd[1].is_number();
    default:
        return false;
    }
}

} // namespace

int type(const nlohmann::json& cmd) {
    if (!cmd.is_array() || cmd.empty() || !isInteger(cmd[0])) return 0;
    const double t = cmd[0].get<double>();
    return t >= ADD_PERSON && t <= GAME_END_JJC ? static_cast<int>(t) : 0;
}

bool isValidList(const nlohmann::json& list) {
    if (!list.is_array() || list.empty() || type(list[0]) != ADD_PERSON) return false;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const int kind = type(list[i]);
        if (!validCmd(list[i], kind)) return false;
        if (isEnd(kind) && i + 1 != list.size()) return false;
    }
    return true;
}

int finishingBlow(const nlohmann::json& list) {
    if (!list.is_array() || list.size() < 2 || !isEnd(type(list.back()))) return -1;
    for (std::size_t i = list.size() - 2; i >= 2; --i) {
        const auto& cmd = list[i];
        const int kind = type(cmd);
        if (kind == ATTACK) return static_cast<int>(i);
        if (kind == SUB_CMD && cmd.size() > 3 && cmd[2].is_number() &&
            cmd[2].get<double>() == BattleConfig::CMD_TYPE_BUFFED_BLOOD && cmd[3].is_number() &&
            cmd[3].get<double>() < 0)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace BoutCmd
