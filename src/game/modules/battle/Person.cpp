/*
 * Keeps one battle unit's health, buffs and effect clips in step with the card slot that shows it.
 * Health lives in the shared record, while the slot is held weakly, so slot work is skipped once
 * the slot is gone. Adding or removing a buff updates the held list first, then the side's tally,
 * then the card.
 */
#include "game/modules/battle/Person.h"

#include "game/common/components/MyFrameClip.h"
#include "game/common/items/Buff.h"
#include "game/common/items/Monster.h"
#include "game/manager/ItemMng.h"
#include "game/modules/battle/BattleConfig.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BattleViews.h"
#include "game/net/DebugMng.h"

#include <algorithm>

Person::Person(std::shared_ptr<Monster> record, bool left, bool mine)
    : isMine(mine), isLeft(left), target(std::move(record)) {}

int Person::id() const {
    return target ? target->id : 0;
}

int Person::attackType() const {
    const int major = target ? target->major : 0;
    return major == 3 || major == 4 ? BattleConfig::ACTION_INT_ATTACK : BattleConfig::ACTION_STR_ATTACK;
}

void Person::content(const std::shared_ptr<BattleSlotView>& slot) {
    content_ = slot;
    if (!slot) return;
    const engine::Point home = slot->originP();
    // Taken from the home point, so a slot in mid-move does not shift it: home (340, 235) gives
    // (397.75, 340).
    flyPoint = {home.x + FLY_OFFSET.x, home.y + FLY_OFFSET.y};
    // shared_from_this() needs a shared_ptr to own the unit already, so this can't be called from
    // the constructor.
    slot->data(shared_from_this());
}

int Person::curHP() const {
    return target ? target->curHP : 0;
}

void Person::curHP(int value) {
    if (!target) return;
    // The inner max keeps the upper bound from falling below 0, which std::clamp doesn't allow.
    // With HP 500, 620 is stored as 500 and -30 as 0, which marks the unit dead.
    target->curHP = std::clamp(value, 0, std::max(0, target->HP));
    isDead = target->curHP == 0;
}

void Person::addMc(const std::shared_ptr<MyFrameClip>& clip) {
    if (!clip || std::find(mcs_.begin(), mcs_.end(), clip) != mcs_.end()) return;
    if (auto slot = content()) {
        if (engine::Sprite* parent = slot->clipParent()) {
            parent->addChild(clip);
            clip->setPosition(CLIP_POINT.x, CLIP_POINT.y);
        }
    }
    // Recorded even when there is no slot to show it on, so that clear() still disposes of it.
    mcs_.push_back(clip);
}

void Person::removeMc(const std::shared_ptr<MyFrameClip>& clip) {
    if (!clip) return;
    std::erase(mcs_, clip);
    clip->removeFromParent();
    clip->dispose();
}

void Person::addBuff(int buffId) {
    if (std::any_of(buffs_.begin(), buffs_.end(), [&](const auto& b) { return b->bId == buffId; })) return;
    auto buff = ItemMng::getItemByBId<Buff>(buffId);
    if (!buff) {
        DebugMng::debug("no buff " + std::to_string(buffId), "Person");
        return;
    }
    buffs_.push_back(std::move(buff));
    BattleMng::updateBuffs(buffId, true, isLeft);
    showBuffs();
}

void Person::removeBuff(int buffId) {
    auto it = std::find_if(buffs_.begin(), buffs_.end(), [&](const auto& b) { return b->bId == buffId; });
    if (it == buffs_.end()) return;
    buffs_.erase(it);
    BattleMng::updateBuffs(buffId, false, isLeft);
    showBuffs();
}

void Person::removeAllBuffs() {
    // Taken first: the tally refresh may reach back into this unit.
    auto held = std::exchange(buffs_, {});
    for (const auto& buff : held)
        BattleMng::updateBuffs(buff->bId, false, isLeft);
    showBuffs();
}

void Person::clear() {
    auto clips = std::exchange(mcs_, {});
    for (const auto& clip : clips) {
        clip->removeFromParent();
        clip->dispose();
    }
    buffs_.clear();
    showBuffs();
}

void Person::showBuffs() {
    if (auto slot = content()) slot->setBuff(buffs_);
}
