/*
 * Turns the JSON list of a battle into typed commands, all or nothing: one malformed part makes
 * the whole list none. decode walks the list and decodeCmd picks a decoder by each command's first
 * element; the decoders share the small number readers at the top. decode also checks the order of
 * commands and has finishingBlow find the last damaging one. decodeVictoryValues and wire are
 * opposite directions over the same two array layouts, so a change to one needs the other changed
 * too.
 */
#include "game/modules/battle/BoutCmd.h"

#include "game/modules/battle/BattleConfig.h"
#include "game/net/ReplyFields.h"
#include "game/utils/NumUtil.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace BoutCmd {
namespace {

using nlohmann::json;

// Where a whole number goes: refused, never rounded or clamped, when it is none of the 32-bit range.
std::optional<int> wholeAt(const json& array, std::size_t i) {
    return Reply::Fields(array).integer(i);
}

std::optional<int> whole(std::optional<double> value) {
    if (!value || *value != std::trunc(*value) || *value < std::numeric_limits<std::int32_t>::min() ||
        *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<int>(*value);
}

// Every element whole; none when one is not, or when it is no array.
std::optional<std::vector<int>> wholes(const json& array) {
    if (!array.is_array()) return std::nullopt;
    std::vector<int> values;
    values.reserve(array.size());
    for (std::size_t i = 0; i < array.size(); ++i) {
        auto value = wholeAt(array, i);
        if (!value) return std::nullopt;
        values.push_back(*value);
    }
    return values;
}

// Whole milliseconds, exact in a double.
std::optional<std::int64_t> millisAt(const json& array, std::size_t i) {
    constexpr double LIMIT = 9007199254740992.0; // 2^53
    // Millisecond values such as 1700000000000 do not fit the 32 bits wholeAt accepts, so they are
    // read as a double and kept in 64 bits.
    const auto value = Reply::Fields(array).real(i);
    if (!value || *value != std::trunc(*value) || std::fabs(*value) > LIMIT) return std::nullopt;
    return static_cast<std::int64_t>(*value);
}

std::optional<Unit> decodeUnit(const json& entry) {
    // The length must match exactly; a longer entry is refused as well as a shorter one.
    if (!entry.is_array() || entry.size() != UNIT_FIELDS) return std::nullopt;
    auto id = wholeAt(entry, 0), bId = wholeAt(entry, 1), star = wholeAt(entry, 2);
    auto exp = Reply::Fields(entry).real(3);
    auto angry = wholeAt(entry, 4), hp = wholeAt(entry, 5), target = wholeAt(entry, 6);
    if (!id || !bId || !star || !exp || !angry || !hp || !target) return std::nullopt;
    // The values go into Unit by position, so the order of its members has to match the order in
    // the array. The experience is the one value that may have a fraction.
    return Unit{*id, *bId, *star, *exp, *angry, *hp, *target};
}

std::optional<Cmd> decodeAdd(const json& cmd) {
    auto camp = wholeAt(cmd, 1);
    // The size tests only keep the index in range. A missing side becomes null, which decodeSide
    // takes as an empty side, so the size check below is what refuses a command that is too short;
    // a null actually sent passes.
    auto left = decodeSide(cmd.size() > 2 ? cmd[2] : json());
    auto right = decodeSide(cmd.size() > 3 ? cmd[3] : json());
    if (!camp || cmd.size() < 4 || !left || !right) return std::nullopt;
    return AddPerson{*camp, std::move(*left), std::move(*right)};
}

std::optional<Cmd> decodeAttack(const json& cmd) {
    if (cmd.size() < 5) return std::nullopt;
    auto attacker = wholeAt(cmd, 1), skill = wholeAt(cmd, 2);
    auto targets = wholes(cmd[3]), damages = wholes(cmd[4]);
    // Targets and damages are parallel, one damage per target: targets [7, 8] with damages [30]
    // are refused. Two empty arrays pass.
    if (!attacker || !skill || !targets || !damages || targets->size() != damages->size())
        return std::nullopt;
    return Attack{*attacker, *skill, std::move(*targets), std::move(*damages)};
}

// "cards_equipment", or the cards alone.
bool decodeDrops(const std::string& text, SubCmd& sub) {
    const auto cut = text.find('_');
    // "3_2" gives 3 cards and 2 equipment. With no underscore cut is npos, so substr takes the
    // whole text and "3" gives 3 cards and 0 equipment.
    auto cards = whole(NumUtil::parseNumber(std::string_view(text).substr(0, cut)));
    auto equipment =
        cut == std::string::npos ? std::optional<int>(0) : whole(NumUtil::parseNumber(text.substr(cut + 1)));
    // sub is written only after both numbers have proved whole.
    if (!cards || !equipment) return false;
    sub.cards = *cards;
    sub.equipment = *equipment;
    return true;
}

std::optional<Cmd> decodeSub(const json& cmd) {
    auto unit = wholeAt(cmd, 1), code = wholeAt(cmd, 2);
    if (!unit || !code || cmd.size() < 4) return std::nullopt;
    SubCmd sub{*unit, *code};
    // The code decides how the fourth element is read: text for the drop counts, a whole number
    // for every other code. Only the matching members of sub are filled.
    if (*code == BattleConfig::CMD_TYPE_DROPS_NUM) {
        auto text = Reply::Fields(cmd).text(3);
        if (!text || !decodeDrops(*text, sub)) return std::nullopt;
        return sub;
    }
    auto value = wholeAt(cmd, 3);
    if (!value) return std::nullopt;
    sub.value = *value;
    return sub;
}

std::optional<Cmd> decodeVictory(const json& cmd) {
    if (cmd.size() < 3) return std::nullopt;
    auto values = decodeVictoryValues(cmd[1]);
    if (!values) return std::nullopt;
    const json& drops = cmd[2];
    if (!drops.is_array()) return std::nullopt;
    // The drops stay JSON in the command; this loop makes sure each pair starts with two whole
    // numbers, so later readers may count on that. An empty array passes.
    for (const auto& pair : drops)
        if (!wholeAt(pair, 0) || !wholeAt(pair, 1)) return std::nullopt;
    return Victory{*values, drops};
}

std::optional<Cmd> decodeCmd(const json& cmd) {
    // An unknown code gives none, which makes decode refuse the whole list rather than skip the
    // command.
    switch (wholeAt(cmd, 0).value_or(0)) {
    case ADD_PERSON:
        return decodeAdd(cmd);
    case ATTACK:
        return decodeAttack(cmd);
    case SUB_CMD:
        return decodeSub(cmd);
    case BOUT_NUM:
        if (auto bout = wholeAt(cmd, 1)) return BoutNum{*bout};
        return std::nullopt;
    case GAME_END_LOSE:
        return Lose{};
    case GAME_END_VICTORY:
        return decodeVictory(cmd);
    case GAME_END_JJC:
        if (auto result = wholeAt(cmd, 1)) return ArenaEnd{*result};
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<VictoryValues> decodeVictoryValues(const json& values) {
    // The length alone tells the two forms apart, and no other length is accepted.
    if (!values.is_array() || (values.size() != USER_VALUES && values.size() != USER_VALUES_LEVEL_UP))
        return std::nullopt;
    VictoryValues v;
    v.levelUp = values.size() == USER_VALUES_LEVEL_UP;
    // The vigour time and the experience after sit one place later in the level-up form.
    const std::size_t nextAt = v.levelUp ? 3 : 2;
    // Pairs each array index with the member it fills. Index 2 of the short form and 3 of the
    // level-up form are left out, because the vigour time needs 64 bits and is read after the
    // loop.
    std::vector<std::pair<std::size_t, int*>> fields = {{0, &v.silverAfter}, {1, &v.vigour}};
    if (v.levelUp) {
        fields.insert(fields.end(), {{2, &v.maxVigour},
                                     {4, &v.expAfter},
                                     {5, &v.levelAfter},
                                     {6, &v.strengthAfter},
                                     {7, &v.intelligenceAfter},
                                     {8, &v.agilityAfter},
                                     {9, &v.nimblyAfter},
                                     {10, &v.expBefore},
                                     {11, &v.levelBefore},
                                     {12, &v.strengthBefore},
                                     {13, &v.intelligenceBefore},
                                     {14, &v.agilityBefore},
                                     {15, &v.nimblyBefore},
                                     {16, &v.silverBefore}});
    } else {
        fields.insert(fields.end(), {{3, &v.expAfter}, {4, &v.expBefore}, {5, &v.silverBefore}});
    }
    for (const auto& [i, field] : fields) {
        auto value = wholeAt(values, i);
        if (!value) return std::nullopt;
        *field = *value;
    }
    auto next = millisAt(values, nextAt);
    if (!next) return std::nullopt;
    v.nextVigourTime = *next;
    return v;
}

// The braces build a JSON array whose positions must match the indexes in decodeVictoryValues:
// expBefore, for instance, is at 4 in the short form and at 10 in the level-up form.
json wire(const VictoryValues& v) {
    if (!v.levelUp)
        return {v.silverAfter, v.vigour, v.nextVigourTime, v.expAfter, v.expBefore, v.silverBefore};
    return {v.silverAfter,  v.vigour,        v.maxVigour,         v.nextVigourTime,     v.expAfter,
            v.levelAfter,   v.strengthAfter, v.intelligenceAfter, v.agilityAfter,       v.nimblyAfter,
            v.expBefore,    v.levelBefore,   v.strengthBefore,    v.intelligenceBefore, v.agilityBefore,
            v.nimblyBefore, v.silverBefore};
}

std::optional<Side> decodeSide(const json& slots) {
    if (slots.is_null()) return Side{};
    // Fewer entries than SLOTS are fine and are not padded; more are refused.
    if (!slots.is_array() || slots.size() > SLOTS) return std::nullopt;
    Side side;
    for (const auto& entry : slots) {
        // An empty slot still takes a place, since the index carries the position: in [null, unit]
        // the unit stays at index 1.
        if (entry.is_null() || (entry.is_array() && entry.empty())) {
            side.emplace_back();
            continue;
        }
        auto unit = decodeUnit(entry);
        if (!unit) return std::nullopt;
        side.emplace_back(*unit);
    }
    return side;
}

std::optional<List> decode(const json& list) {
    if (!list.is_array() || list.empty()) return std::nullopt;
    List decoded;
    decoded.cmds.reserve(list.size());
    for (const auto& cmd : list) {
        auto one = decodeCmd(cmd);
        if (!one) return std::nullopt;
        // Tests the command before this one, so an end can stand only in last place. A list
        // without any end is accepted.
        if (!decoded.cmds.empty() && isEnd(type(decoded.cmds.back()))) return std::nullopt;
        decoded.cmds.push_back(std::move(*one));
    }
    // front() is valid here, as an empty list was refused at the top. Units have to be placed
    // before anything can act on them.
    if (type(decoded.cmds.front()) != ADD_PERSON) return std::nullopt;
    decoded.finishingBlow = finishingBlow(decoded.cmds);
    return decoded;
}

// Searches backwards from the command before the end. For add, bout, attack, a buff command
// without damage, lose, it passes index 3 and returns 2. Without an end command there is no
// finishing blow and the result is -1.
int finishingBlow(const std::vector<Cmd>& cmds) {
    if (cmds.size() < 2 || !isEnd(type(cmds.back()))) return -1;
    // The size check above keeps size() - 2 from wrapping round. Indexes 0 and 1 are not
    // considered, so lists of two or three commands give -1, and stopping at 2 keeps the unsigned
    // index from passing below zero.
    for (std::size_t i = cmds.size() - 2; i >= 2; --i) {
        if (std::holds_alternative<Attack>(cmds[i])) return static_cast<int>(i);
        // A sub command counts as a blow only when it changes HP through a buff and its value is
        // negative; a positive one is passed over.
        const auto* sub = std::get_if<SubCmd>(&cmds[i]);
        if (sub && sub->code == BattleConfig::CMD_TYPE_BUFFED_BLOOD && sub->value < 0)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace BoutCmd
