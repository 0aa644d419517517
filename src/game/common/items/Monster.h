#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/common/items/BaseItem.h"

class Item;
class Skill;

// A fighting unit of the configuration (an enemy of a scene) and the base of Hero.
class Monster : public BaseItem {
public:
    Monster() = default;
    explicit Monster(const Item* item);

    int targetId = 0;
    int quality = 0;
    int major = 0;
    int state = 0;
    bool isSpecial = false;
    int curHP = 0;
    int angry = 0;
    int strength = 0;
    int intelligence = 0;
    int agility = 0;
    int nimbly = 0;
    int HP = 0;
    int country = 0;
    bool isBoss = false;
    bool isMonster = true;

    std::string levelShow() const;
    int levelShowColor() const { return 1; }

    virtual int star() const { return star_; }
    virtual void setStar(int value) { star_ = value; }
    virtual int level() const { return level_; }
    virtual void setLevel(int value) { level_ = value; }

    // A role without "_" gets "_" and the star appended.
    std::optional<std::string> role() const override;

    int skillId() const { return skillId_; }
    std::shared_ptr<Skill> skill();
    // The items this unit can drop (shared prototypes, one per name), built on first read.
    std::vector<std::shared_ptr<BaseItem>> drops();

    std::shared_ptr<BaseItem> clone() const override;

protected:
    void copyMonsterInto(Monster& target) const;
    void setSkillId(int value) { skillId_ = value; }
    static std::vector<int> readDropIds(std::string_view value);

    virtual void parseDesc(std::string_view desc);

    int level_ = 0;
    int star_ = 1;

private:
    int skillId_ = 0;
    std::shared_ptr<Skill> skill_;
    std::vector<int> dropHeroIds_;
    std::vector<int> dropPropIds_;
    // Weak: prototypes may name each other, and the item table owns them all.
    std::vector<std::weak_ptr<BaseItem>> drops_;
    bool dropsBuilt_ = false;
};
