#include "game/modules/battle/BattleMng.h"

#include "game/GameContext.h"
#include "game/common/items/Buff.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Scene.h"
#include "game/manager/ItemMng.h"
#include "game/modules/battle/BattleViews.h"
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

void BattleMng::init() {
    State& s = state();
    s.left.clear();
    s.right.clear();
    s.persons.clear();
    s.reply = NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_BATTLE_CMDS, updateBattleCmds);
}

int& BattleMng::myCamp() {
    return state().myCamp;
}

bool BattleMng::updateBattleCmds(const nlohmann::json& data) {
    auto scene = BattleLinks::scene();
    if (!data.is_array() || data.empty()) {
        DebugMng::debug(ILLEGAL_CMDS, SOURCE, DebugMng::ERROR);
        if (scene->waitsForCmds()) scene->cmdsRefused();
        return false;
    }
    auto ctrl = BoutCtrl::current();
    if (!ctrl) {
        DebugMng::debug("battle commands without a battle screen", SOURCE);
        return false;
    }
    // A retry can bring a list again after it began to play.
    if (ctrl->isPlaying() && !scene->waitsForCmds()) {
        DebugMng::debug("battle commands dropped while a list plays", SOURCE);
        return false;
    }
    if (!ctrl->cmds(data[0])) {
        // The field waited for this list and will get no other.
        if (scene->waitsForCmds()) scene->cmdsRefused();
        return false;
    }
    scene->cmdsTaken();
    return true;
}

void BattleMng::addPerson(const BoutCmd::Side& side, bool isLeft) {
    State& s = state();
    auto scene = BattleLinks::scene()->scene();
    auto dungeon = scene ? scene->copy() : nullptr;
    // The arena and the besieged city belong to no dungeon.
    const bool special = dungeon && dungeon->type == Copy::SPECIAL_STORY;
    const std::size_t count = std::min(side.size(), BoutCmd::SLOTS);
    for (std::size_t i = 0; i < count; ++i) {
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
        record->HP = entry.hp;
        record->targetId = entry.targetId;
        record->state = static_cast<int>(i) + 1;

        const bool mine = (isLeft && s.myCamp == 1) || (!isLeft && s.myCamp == 2);
        auto unit = std::make_shared<Person>(record, isLeft, mine);
        unit->curHP(record->curHP);
        unit->content(BattleLinks::role()->getRoleContentByState(record->state, isLeft));
        s.persons[record->id] = std::move(unit);
    }
}

std::shared_ptr<Person> BattleMng::getPersonById(int id, bool alert) {
    const auto& persons = state().persons;
    if (auto it = persons.find(id); it != persons.end()) return it->second;
    if (id > 0)
        DebugMng::debug(std::string(NO_SUCH_PERSON) + std::to_string(id) + "!", SOURCE,
                        alert ? DebugMng::ERROR : DebugMng::NORMAL);
    return nullptr;
}

const std::map<int, std::shared_ptr<Person>>& BattleMng::persons() {
    return state().persons;
}

void BattleMng::updateBuffs(int buffId, bool isAdd, bool isLeft) {
    BuffTally& tally = isLeft ? state().left : state().right;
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
    BattleLinks::top()->setBuffs(tally, isLeft);
}

const BattleMng::BuffTally& BattleMng::buffs(bool isLeft) {
    return isLeft ? state().left : state().right;
}

void BattleMng::clearBuffs() {
    State& s = state();
    s.left.clear();
    s.right.clear();
    auto top = BattleLinks::top();
    top->setBuffs({}, true);
    top->setBuffs({}, false);
    BattleLinks::role()->clear(true);
}

void BattleMng::clear() {
    state().persons.clear();
}
