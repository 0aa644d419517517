/*
 * Reads a battle effect's texts, role and level from its configuration record and makes copies of
 * it.
 */
#include "game/common/items/Buff.h"

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"

Buff::Buff(const Item* item) {
    if (!item) return;
    bId = item->bid;
    using namespace ItemConst;
    using F = Field<Buff>;
    static const std::vector<F> fields = {
        F::text(NAME, &Buff::name), F::text(EFFECT, &Buff::animation), F::role(ROLE),
        F::text(DESC, &Buff::desc), F::integer(LEVEL, &Buff::level),
    };
    readFields(item->desc, *this, fields);
}

// The instance fields id, num and count are not copied, so they start at 0 in the copy.
std::shared_ptr<BaseItem> Buff::clone() const {
    auto copy = std::make_shared<Buff>();
    copy->name = name;
    copy->bId = bId;
    copy->role_ = role_;
    copy->animation = animation;
    copy->level = level;
    copy->desc = desc;
    return copy;
}
