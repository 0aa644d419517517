#pragma once

#include <memory>

#include "game/common/items/BaseItem.h"

class Item;

// An item the arena's exchange sells for honour.
class JJCExchange : public BaseItem {
public:
    explicit JJCExchange(const Item& item);

    int honour = 0;

    // The item's shared prototype, looked up until found.
    std::shared_ptr<BaseItem> target();

private:
    int targetId_ = 0;
    std::shared_ptr<BaseItem> target_;
};
