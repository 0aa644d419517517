#include "game/common/items/Buff.h"

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"

Buff::Buff(const Item* item) {
    if (!item) return;
    bId = item->bid;
    using namespace ItemConst;
    forEachField(item->desc, [this](std::string_view key, const std::string& value) {
        if (key == NAME)
            name = value;
        else if (key == EFFECT)
            animation = value;
        else if (key == ROLE)
            setRole(value);
        else if (key == DESC)
            desc = value;
        else if (key == LEVEL)
            level = toInt(value);
    });
}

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
