/*
 * Fills one gold package from a configuration record by handing its description to a field table
 * that is built once and shared by later packages.
 */
#include "game/common/items/AppItem.h"

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"

AppItem::AppItem(const Item& item) : bId(item.bid) {
    using namespace ItemConst;
    using F = Field<AppItem>;
    static const std::vector<F> fields = {
        F::real(DOLLAR, &AppItem::us),
        F::integer(RMB, &AppItem::rmb),
        F::integer(GOLD, &AppItem::gold),
        F::text(ROLE, &AppItem::role),
    };
    readFields(item.desc, *this, fields);
}
