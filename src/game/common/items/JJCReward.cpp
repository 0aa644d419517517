/*
 * Reads an arena reward's name, index, rank bounds and item id from its configuration text; the
 * item itself is looked up on demand.
 */
#include "game/common/items/JJCReward.h"

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"
#include "game/manager/ItemMng.h"

JJCReward::JJCReward(const Item& item) {
    bId = item.bid;
    using namespace ItemConst;
    forEachField(item.desc, [this](std::string_view key, const std::string& value) {
        if (key == NAME)
            name = value;
        else if (key == REWARD_ID)
            targetId_ = toInt(value);
        else if (key == INDEX)
            index = toInt(value);
        else if (key == MAX_RANK)
            maxRank = toInt(value);
        else if (key == MIN_RANK)
            minRank = toInt(value);
    });
}

std::shared_ptr<BaseItem> JJCReward::target() {
    // Only a found item is kept; after a null result the next call searches again.
    if (!target_) target_ = ItemMng::getItemByBId<BaseItem>(targetId_, false);
    return target_;
}
