#pragma once

#include "game/common/items/BaseItem.h"

class Item;

// A currency or resource (vigour, silver, gold, honour ...); `num` is the amount of a gain.
class System : public BaseItem {
public:
    System() = default;
    explicit System(const Item* item);

    int quality = 0;

    std::shared_ptr<BaseItem> clone() const override;
};
