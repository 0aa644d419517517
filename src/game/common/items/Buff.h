#pragma once

#include <string>
#include <string_view>

#include "game/common/items/BaseItem.h"

class Item;

// A battle status effect shown on the battle's top bar and in its tip.
class Buff : public BaseItem {
public:
    Buff() = default;
    explicit Buff(const Item* item);

    std::string animation;
    std::string desc;
    int level = 0;
    int count = 0;

    std::shared_ptr<BaseItem> clone() const override;
};
