#include "game/modules/battle/BattleViews.h"

#include "game/GameContext.h"
#include "game/common/items/Monster.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/Person.h"

#include <algorithm>

void HeadlessRole::clear(bool) {
    for (const auto& [id, unit] : BattleMng::persons())
        unit->clear();
}

std::vector<std::shared_ptr<Person>> HeadlessRole::reset() {
    auto scene = BattleLinks::scene();
    const bool firstField = scene->curField() == scene->startField();
    std::vector<std::shared_ptr<Person>> entering;
    for (const auto& [id, unit] : BattleMng::persons())
        if (!unit->isDead && (!unit->isMine || firstField)) entering.push_back(unit);
    // Slot order: the left side's positions 1 to 6, then the right side's.
    auto slot = [](const std::shared_ptr<Person>& u) { return (u->isLeft ? 0 : 6) + u->target->state; };
    std::stable_sort(entering.begin(), entering.end(),
                     [&](const auto& a, const auto& b) { return slot(a) < slot(b); });
    return entering;
}

void HeadlessTop::setDrops(int kind, int cardCount, int equipmentCount) {
    if (kind == 0) {
        cards = cardCount;
        equipment = equipmentCount;
    } else if (kind == 1) {
        ++cards;
    } else {
        ++equipment;
    }
}

void HeadlessTop::setGameState(bool value) {
    inGame = value;
    bout = 1;
    BattleMng::clearBuffs();
    leftBuffs.clear();
    rightBuffs.clear();
}

BattleLinks::State& BattleLinks::state() {
    return GameContext::state<State>();
}

HeadlessBattle& BattleLinks::headless() {
    return state().headless;
}

std::shared_ptr<RoleSceneView> BattleLinks::role() {
    if (auto live = state().role.lock()) return live;
    return state().headless.role;
}

std::shared_ptr<BattleTopView> BattleLinks::top() {
    if (auto live = state().top.lock()) return live;
    return state().headless.top;
}

std::shared_ptr<BattleSceneView> BattleLinks::scene() {
    if (auto live = state().scene.lock()) return live;
    return state().headless.scene;
}

std::shared_ptr<BattleEndView> BattleLinks::end() {
    if (auto live = state().end.lock()) return live;
    return state().headless.end;
}
