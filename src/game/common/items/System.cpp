/*
 * Reads a currency or resource from its configuration row and makes independent copies of it.
 */
#include "game/common/items/System.h"

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"

System::System(const Item* item) {
    if (!item) return;
    bId = item->bid;
    using namespace ItemConst;
    using F = Field<System>;
    static const std::vector<F> fields = {
        F::text(NAME, &System::name),
        F::integer(QUALITY, &System::quality),
        F::role(ROLE),
        F::text(ROLE_NAME, &System::nameRole),
    };
    readFields(item->desc, *this, fields);
}

std::shared_ptr<BaseItem> System::clone() const {
    // The amount in num travels with the copy, while id is not carried over and keeps the value of
    // a new object.
    auto copy = std::make_shared<System>();
    copy->bId = bId;
    copy->name = name;
    copy->nameRole = nameRole;
    copy->num = num;
    copy->role_ = role_;
    copy->quality = quality;
    return copy;
}
