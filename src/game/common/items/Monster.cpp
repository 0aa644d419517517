/*
 * Builds a fighting unit from its configuration text and resolves the skill and drops it refers
 * to. Parsing stores only their ids; skill() and drops() ask ItemMng on first use, by which they
 * avoid lookups during construction. copyMonsterInto carries the shared state for the clones of
 * both Monster and Hero.
 */
#include "game/common/items/Monster.h"

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"
#include "game/common/items/Skill.h"
#include "game/manager/ItemMng.h"

Monster::Monster(const Item* item) {
    if (!item) return;
    bId = item->bid;
    // Inside this constructor the virtual call reaches Monster::parseDesc, even for a derived
    // object. Hero therefore starts from the default constructor and parses in its own body.
    parseDesc(item->desc);
}

void Monster::parseDesc(std::string_view desc) {
    using namespace ItemConst;
    using F = Field<Monster>;
    // ItemConst::HP is spelled out because plain HP means the member here.
    static const std::vector<F> fields = {
        F::text(NAME, &Monster::name),
        {LEVEL, [](Monster& m, const std::string& v) { m.setLevel(toInt(v)); }},
        // A boss is marked 2.
        {IS_BOSS, [](Monster& m, const std::string& v) { m.isBoss = toInt(v) == 2; }},
        F::integer(MONSTER_QUALITY, &Monster::quality),
        F::integer(MONSTER_TYPE, &Monster::major),
        F::integer(STR, &Monster::strength),
        F::integer(INT, &Monster::intelligence),
        F::integer(AGI, &Monster::agility),
        F::integer(NIM, &Monster::nimbly),
        F::integer(ItemConst::HP, &Monster::HP),
        F::integer(SKILL_ID, &Monster::skillId_),
        F::role(ROLE),
        F::text(ROLE_NAME, &Monster::nameRole),
        F::integer(COUNTRY, &Monster::country),
        {DROP_HERO, [](Monster& m, const std::string& v) { m.dropHeroIds_ = readDropIds(v); }},
        {DROP_PROP, [](Monster& m, const std::string& v) { m.dropPropIds_ = readDropIds(v); }},
    };
    readFields(desc, *this, fields);
}

std::vector<int> Monster::readDropIds(std::string_view value) {
    std::vector<int> ids;
    // Each entry is an id followed by a chance, and only the id is kept: "101,50|102,30" gives 101
    // and 102.
    for (const auto& entry : ItemConst::split(value, "|"))
        ids.push_back(ItemConst::toInt(ItemConst::splitDot(entry)[0]));
    return ids;
}

std::string Monster::levelShow() const {
    return "lv" + std::to_string(level());
}

// With star 3, "knight" becomes "knight_3", while "knight_a" stays as it is.
std::optional<std::string> Monster::role() const {
    if (!role_) return std::nullopt;
    if (role_->find('_') != std::string::npos) return role_;
    return *role_ + "_" + std::to_string(star());
}

std::shared_ptr<Skill> Monster::skill() {
    if (!skill_) skill_ = ItemMng::getItemByBId<Skill>(skillId_, false);
    return skill_;
}

std::vector<std::shared_ptr<BaseItem>> Monster::drops() {
    std::vector<std::shared_ptr<BaseItem>> items;
    if (!dropsBuilt_) {
        // The build happens once. Ids that find no item are dropped for good, since the id lists
        // are cleared below; skill(), in contrast, retries.
        dropsBuilt_ = true;
        auto add = [&](int dropId) {
            auto item = ItemMng::getItemByBId<BaseItem>(dropId, false);
            if (!item) return;
            // The first item of a name wins, and heroes are added before props.
            for (const auto& d : items)
                if (d->name == item->name) return;
            items.push_back(std::move(item));
        };
        for (int dropId : dropHeroIds_)
            add(dropId);
        for (int dropId : dropPropIds_)
            add(dropId);
        dropHeroIds_.clear();
        dropPropIds_.clear();
        drops_.assign(items.begin(), items.end());
        return items;
    }
    for (const auto& d : drops_)
        if (auto item = d.lock()) items.push_back(std::move(item));
    return items;
}

// Writes level_ and star_ directly, so a Hero target does not recompute through its setters. The
// skill object is shared, not duplicated.
void Monster::copyMonsterInto(Monster& target) const {
    target.bId = bId;
    target.id = id;
    target.name = name;
    target.nameRole = nameRole;
    target.quality = quality;
    target.major = major;
    target.curHP = curHP;
    target.angry = angry;
    target.strength = strength;
    target.intelligence = intelligence;
    target.agility = agility;
    target.nimbly = nimbly;
    target.HP = HP;
    target.country = country;
    target.isBoss = isBoss;
    target.isMonster = isMonster;
    target.level_ = level_;
    target.role_ = role_;
    target.skill_ = skill_;
    target.skillId_ = skillId_;
    target.star_ = star_;
    // A clone has no drops of its own.
    target.dropsBuilt_ = true;
}

std::shared_ptr<BaseItem> Monster::clone() const {
    auto copy = std::make_shared<Monster>();
    copyMonsterInto(*copy);
    return copy;
}
