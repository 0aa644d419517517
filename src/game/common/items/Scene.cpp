/*
 * Builds a dungeon scene from a configuration row and links it to its monsters, boss, drops and
 * dungeon on first use. The constructor keeps the monster list as text, and the first call of
 * boss() or drops() turns it into weak links that later calls read. The dungeon is searched for in
 * copy() and remembered once found, and update() depends on it to decide whether the tries count.
 */
#include "game/common/items/Scene.h"

#include <algorithm>

#include "game/common/items/Copy.h"
#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"
#include "game/common/items/Monster.h"
#include "game/manager/ItemMng.h"
#include "game/net/ReplyFields.h"

Scene::Scene(const Item* item) {
    if (!item) return;
    bId = item->bid;
    using namespace ItemConst;
    using F = Field<Scene>;
    static const std::vector<F> fields = {
        F::text(NAME, &Scene::name),
        F::integer(SORT, &Scene::sort),
        F::integer(VIGOUR, &Scene::requiredVigour),
        F::integer(FIELDS, &Scene::fieldNum),
        F::text(MONSTERS, &Scene::monsterText_),
        F::text(MAP, &Scene::map),
        F::text(ROLE_NAME, &Scene::nameRole),
    };
    readFields(item->desc, *this, fields);
}

// Runs once per scene: the flag is set before any lookup, so ids that resolve to nothing are not
// tried again.
void Scene::buildMonsters() {
    if (monstersBuilt_) return;
    monstersBuilt_ = true;
    std::vector<std::shared_ptr<Monster>> listed;
    for (const auto& part : ItemConst::splitDot(monsterText_)) {
        auto monster = ItemMng::getItemByBId<Monster>(ItemConst::toInt(part), false);
        // Unknown ids and repeats are dropped, so a list naming 7, 7 and 9 leaves two monsters
        // when both ids are known.
        if (!monster || std::find(listed.begin(), listed.end(), monster) != listed.end()) continue;
        listed.push_back(monster);
        // With several bosses listed, the last one wins.
        if (monster->isBoss) boss_ = monster;
    }
    monsters_.assign(listed.begin(), listed.end());
    monsterText_.clear();
}

std::shared_ptr<Monster> Scene::boss() {
    buildMonsters();
    return boss_.lock();
}

std::vector<std::shared_ptr<BaseItem>> Scene::drops() {
    std::vector<std::shared_ptr<BaseItem>> items;
    if (!dropsBuilt_) {
        dropsBuilt_ = true;
        buildMonsters();
        for (const auto& m : monsters_) {
            auto monster = m.lock();
            if (!monster) continue;
            for (const auto& item : monster->drops())
                if (std::find(items.begin(), items.end(), item) == items.end()) items.push_back(item);
        }
        // The cut keeps the earliest items, in the order of the monsters and then of each
        // monster's own drops.
        if (items.size() > MAX_DROPS) items.resize(MAX_DROPS);
        drops_.assign(items.begin(), items.end());
        return items;
    }
    // Later calls rebuild the list from the weak links and leave out items that no longer exist.
    for (const auto& d : drops_)
        if (auto item = d.lock()) items.push_back(std::move(item));
    return items;
}

std::shared_ptr<Copy> Scene::copy() {
    if (auto known = copy_.lock()) return known;
    for (const auto& c : ItemMng::allCopys()) {
        if (c->hasScene(bId)) {
            copy_ = c;
            return c;
        }
    }
    // A miss is not remembered, so the next call searches again.
    return nullptr;
}

void Scene::reset() {
    id = 0;
    num = 0;
}

void Scene::update(const nlohmann::json& data) {
    const Reply::Fields fields(data);
    // An id that is not a whole number becomes 0, which locked() reads as locked.
    id = fields.integer(1).value_or(0);
    auto dungeon = copy();
    if (dungeon && dungeon->type == Copy::ACTIVITY) num = fields.integer(2).value_or(0);
}

std::shared_ptr<BaseItem> Scene::clone() const {
    auto copy = std::make_shared<Scene>();
    copy->id = id;
    copy->bId = bId;
    copy->name = name;
    copy->requiredVigour = requiredVigour;
    copy->fieldNum = fieldNum;
    copy->map = map;
    copy->sort = sort;
    // The clone gets no monsters: with the flag set, boss() gives null and drops() an empty list.
    copy->monstersBuilt_ = true;
    return copy;
}
