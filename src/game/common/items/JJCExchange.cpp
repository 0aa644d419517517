/*
 * Reads an exchange offer's name, honour price and item id from its configuration text; the item
 * itself is looked up on demand.
 */
#include "game/common/items/JJCExchange.h"

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"
#include "game/manager/ItemMng.h"

JJCExchange::JJCExchange(const Item& item) {
    bId = item.bid;
    using namespace ItemConst;
    forEachField(item.desc, [this](std::string_view key, const std::string& value) {
        if (key == NAME)
            name = value;
        else if (key == EXCHANGE_ITEM_BID)
            targetId_ = toInt(value);
        else if (key == HONOUR_NEED)
            honour = toInt(value);
    });
}

std::shared_ptr<BaseItem> JJCExchange::target() {
    // A failed lookup leaves target_ null, so the next call tries again.
    if (!target_) target_ = ItemMng::getItemByBId<BaseItem>(targetId_, false);
    return target_;
}
