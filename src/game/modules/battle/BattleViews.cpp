#include "game/modules/battle/BattleViews.h"

#include "game/common/items/Monster.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/Person.h"

#include <algorithm>

void HeadlessRole::clear(bool) {
    for (const auto& [id, unit] : BattleMng::persons())
        unit->clear();
}

std::vector<std::shared_ptr<Person>> HeadlessRole::reset() {
    // Without a controller there is no field but the first.
    auto ctrl = BoutCtrl::current();
    auto scene = ctrl ? ctrl->scene() : nullptr;
    // With no scene at all this counts as the first field, so own living units enter too.
    const bool firstField = !scene || scene->curField() == scene->startField();
    std::vector<std::shared_ptr<Person>> entering;
    for (const auto& [id, unit] : BattleMng::persons())
        if (!unit->isDead && (!unit->isMine || firstField)) entering.push_back(unit);
    // Slot order: the left side's positions 1 to 6, then the right side's.
    auto slot = [](const std::shared_ptr<Person>& u) { return (u->isLeft ? 0 : 6) + u->target->state; };
    // Left position 2 sorts as 2 and right position 2 as 8. Every entering unit needs a target,
    // whose state is the position.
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

// The same reset runs for either value; the drop counters are kept.
void HeadlessTop::setGameState(bool value) {
    inGame = value;
    bout = 1;
    BattleMng::clearBuffs();
    leftBuffs.clear();
    rightBuffs.clear();
}
