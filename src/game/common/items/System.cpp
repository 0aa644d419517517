#include "game/common/items/System.h"

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"

System::System(const Item* item) {
    if (!item) return;
    bId = item->bid;
    using namespace ItemConst;
    forEachField(item->desc, [this](std::string_view key, const std::string& value) {
        if (key == NAME)
            name = value;
        else if (key == QUALITY)
            quality = toInt(value);
        else if (key == ROLE)
            setRole(value);
        else if (key == ROLE_NAME)
            nameRole = value;
    });
}

std::shared_ptr<BaseItem> System::clone() const {
    auto copy = std::make_shared<System>();
    copy->bId = bId;
    copy->name = name;
    copy->nameRole = nameRole;
    copy->num = num;
    copy->role_ = role_;
    copy->quality = quality;
    return copy;
}
