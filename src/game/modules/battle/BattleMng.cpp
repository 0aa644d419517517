/*
 * Links the server's battle replies to the playback and keeps the units and buff tallies that
 * playback works on. A reply goes through updateBattleCmds to the bout controller, and the battle
 * screen is told whether the list it waited for was taken or refused. addPerson fills the unit
 * registry that getPersonById searches, while updateBuffs changes a side's tally and redraws its
 * row in the top bar. Camp, units and tallies belong to the current session.
 */
#include "game/modules/battle/BattleMng.h"

#include "game/GameContext.h"
#include "game/Session.h"
#include "game/common/items/Buff.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Scene.h"
#include "game/manager/ItemMng.h"
#include "game/modules/battle/BoutCmd.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/Person.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"

#include <algorithm>

namespace {
constexpr const char* SOURCE = "BattleMng";

} // namespace

BattleMng::State& BattleMng::state() {
    return GameContext::state<State>();
}

BattleMng::Player& BattleMng::player() {
    return Session::current().battle;
}

void BattleMng::init() {
    state().reply = NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_BATTLE_CMDS, updateBattleCmds);
}

int& BattleMng::myCamp() {
    return player().myCamp;
}

bool BattleMng::updateBattleCmds(const nlohmann::json& data) {
    auto ctrl = BoutCtrl::current();
    auto scene = ctrl ? ctrl->scene() : nullptr;
    if (!data.is_array() || data.empty()) {
        DebugMng::debug(ILLEGAL_CMDS, SOURCE, DebugMng::ERROR);
        // Reported only if the screen waits: a refusal sends the player back to the hub, which a
        // stray bad reply during playback must not do.
        if (scene && scene->waitsForCmds()) scene->cmdsRefused();
        return false;
    }
    if (!ctrl) {
        DebugMng::debug("battle commands without a battle screen", SOURCE);
        return false;
    }
    // A retry can bring a list again after it began to play.
    if (ctrl->isPlaying() && !scene->waitsForCmds()) {
        DebugMng::debug("battle commands dropped while a list plays", SOURCE);
        return false;
    }
    // Element 0 exists, as empty arrays were turned away above.
    if (!ctrl->cmds(data[0])) {
        // The field waited for this list and will get no other.
        if (scene->waitsForCmds()) scene->cmdsRefused();
        return false;
    }
    scene->cmdsTaken();
    return true;
}

void BattleMng::addPerson(const BoutCmd::Side& side, bool isLeft) {
    Player& s = player();
    auto ctrl = BoutCtrl::current();
    auto scene = ctrl ? ctrl->scene()->scene() : nullptr;
    auto dungeon = scene ? scene->copy() : nullptr;
    // The arena and the besieged city belong to no dungeon.
    const bool special = dungeon && dungeon->type == Copy::SPECIAL_STORY;
    const std::size_t count = std::min(side.size(), BoutCmd::SLOTS);
    for (std::size_t i = 0; i < count; ++i) {
        // Empty places are skipped but keep their index, so units in the first and third places
        // get states 1 and 3.
        if (!side[i]) continue;
        const BoutCmd::Unit& entry = *side[i];
        auto record = ItemMng::getItemByBId<Monster>(entry.bId);
        if (!record) {
            DebugMng::debug("no unit record " + std::to_string(entry.bId), SOURCE, DebugMng::ERROR);
            continue;
        }
        record->id = entry.id;
        if (auto hero = std::dynamic_pointer_cast<Hero>(record)) {
            hero->setStar(entry.star);
            hero->setTotalExp(entry.totalExp);
        } else {
            record->isSpecial = special;
        }
        record->angry = entry.angry;
        record->curHP = entry.hp;
        // The entry brings a single hit point figure, used both as current value and as maximum,
        // so each unit starts with a full bar.
        record->HP = entry.hp;
        record->targetId = entry.targetId;
        record->state = static_cast<int>(i) + 1;

        // In a replay the camp is -1, so neither side counts as the player's.
        const bool mine = (isLeft && s.myCamp == 1) || (!isLeft && s.myCamp == 2);
        auto unit = std::make_shared<Person>(record, isLeft, mine);
        unit->curHP(record->curHP);
        if (ctrl) unit->content(ctrl->role()->getRoleContentByState(record->state, isLeft));
        // A unit with the same id replaces the earlier one, so ids have to differ across both
        // sides.
        s.persons[record->id] = std::move(unit);
    }
}

// Ids of 0 and below return null without a log entry.
std::shared_ptr<Person> BattleMng::getPersonById(int id, bool alert) {
    const auto& persons = player().persons;
    if (auto it = persons.find(id); it != persons.end()) return it->second;
    if (id > 0)
        DebugMng::debug(std::string(NO_SUCH_PERSON) + std::to_string(id) + "!", SOURCE,
                        alert ? DebugMng::ERROR : DebugMng::NORMAL);
    return nullptr;
}

const std::map<int, std::shared_ptr<Person>>& BattleMng::persons() {
    return player().persons;
}

// Counts holders per buff and side: two adds give a count of 2, and the entry goes only with the
// second removal. Removing a buff that is not in the tally, or adding one without a record,
// changes nothing.
void BattleMng::updateBuffs(int buffId, bool isAdd, bool isLeft) {
    BuffTally& tally = isLeft ? player().left : player().right;
    auto it = std::find_if(tally.begin(), tally.end(), [&](const auto& b) { return b->bId == buffId; });
    if (isAdd) {
        if (it != tally.end()) {
            ++(*it)->count;
        } else if (auto buff = ItemMng::getItemByBId<Buff>(buffId)) {
            buff->count = 1;
            tally.push_back(std::move(buff));
        }
    } else if (it != tally.end() && --(*it)->count <= 0) {
        tally.erase(it);
    }
    // The whole tally is sent each time, not just the change.
    if (auto ctrl = BoutCtrl::current()) ctrl->top()->setBuffs(tally, isLeft);
}

const BattleMng::BuffTally& BattleMng::buffs(bool isLeft) {
    return isLeft ? player().left : player().right;
}

// The tallies are emptied even without a controller; only the display part needs one.
void BattleMng::clearBuffs() {
    Player& s = player();
    s.left.clear();
    s.right.clear();
    auto ctrl = BoutCtrl::current();
    if (!ctrl) return;
    auto top = ctrl->top();
    top->setBuffs({}, true);
    top->setBuffs({}, false);
    ctrl->role()->clear(true);
}

// Leaves the buff tallies and the camp untouched; clearBuffs handles the tallies.
void BattleMng::clear() {
    player().persons.clear();
}
