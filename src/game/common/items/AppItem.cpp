#include "game/common/items/AppItem.h"

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"

AppItem::AppItem(const Item& item) : bId(item.bid) {
    using namespace ItemConst;
    forEachField(item.desc, [this](std::string_view key, const std::string& value) {
        if (key == DOLLAR)
            us = toReal(value);
        else if (key == RMB)
            rmb = toInt(value);
        else if (key == GOLD)
            gold = toInt(value);
        else if (key == ROLE)
            role = value;
    });
}
