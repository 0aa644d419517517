#pragma once

#include <memory>

#include "game/common/items/BaseItem.h"

class Item;

// An arena reward for the players whose last rank lies in [maxRank, minRank].
class JJCReward : public BaseItem {
public:
    explicit JJCReward(const Item& item);

    int index = 0;
    int maxRank = 0;
    int minRank = 0;

    bool appliesTo(int rank) const { return maxRank <= rank && rank <= minRank; }
    // The reward item's shared prototype, looked up until found.
    std::shared_ptr<BaseItem> target();

private:
    int targetId_ = 0;
    std::shared_ptr<BaseItem> target_;
};
