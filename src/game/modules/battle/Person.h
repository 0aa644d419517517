#pragma once

#include "engine/display/Point.h"

#include <memory>
#include <vector>

class BattleSlotView;
class Buff;
class Monster;
class MyFrameClip;

// One battle unit: the card on one field position, with its record, side, death, buffs, drops
// and the effect clips attached to its card.
class Person : public std::enable_shared_from_this<Person> {
public:
    // The slot's centre in its own coordinates, where clips go, and the offset of the fly point
    // from the slot's home point (the centre of a card drawn at half size).
    static constexpr engine::Point CLIP_POINT{115.5, 210};
    static constexpr engine::Point FLY_OFFSET{57.75, 105};

    explicit Person(std::shared_ptr<Monster> record, bool left = true, bool mine = false);

    bool isMine = false;
    bool isLeft = true;
    bool isDead = false;
    // The display state last given to its slot (0 edit, 1 fighting, 2 dead; -1 before any).
    int state = -1;
    std::shared_ptr<Monster> target;
    std::vector<int> dropIds;
    engine::Point flyPoint;

    int id() const;
    // ACTION_INT_ATTACK for major types 3 and 4, else ACTION_STR_ATTACK.
    int attackType() const;

    std::shared_ptr<BattleSlotView> content() const { return content_.lock(); }
    // Binds the unit and its slot both ways and takes the fly point from the slot's home.
    void content(const std::shared_ptr<BattleSlotView>& slot);

    int curHP() const;
    // Kept within 0 and the record's HP; dead exactly at 0.
    void curHP(int value);

    void addMc(const std::shared_ptr<MyFrameClip>& clip);
    void removeMc(const std::shared_ptr<MyFrameClip>& clip);
    const std::vector<std::shared_ptr<MyFrameClip>>& mcs() const { return mcs_; }

    const std::vector<std::shared_ptr<Buff>>& buffs() const { return buffs_; }
    // A buff is held at most once; each change goes to the side's tally and the card.
    void addBuff(int buffId);
    void removeBuff(int buffId);
    void removeAllBuffs();

    // Drops every clip and buff without touching the tallies.
    void clear();

private:
    void showBuffs();

    std::weak_ptr<BattleSlotView> content_;
    std::vector<std::shared_ptr<MyFrameClip>> mcs_;
    std::vector<std::shared_ptr<Buff>> buffs_;
};
