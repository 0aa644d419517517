#pragma once

#include <memory>

#include "game/common/items/BaseItem.h"

class Item;

// A goal whose reward the player can claim once its progress reaches the needed amount.
class Award : public BaseItem {
public:
    static constexpr int NO_CONDITION = 1;
    static constexpr int REPEAT_LOGIN = 2;
    static constexpr int KILL_MONSTER = 3;
    static constexpr int THROUGH_SCENE = 4;
    static constexpr int LEVEL = 5;
    static constexpr int CONSTANT_LOGIN = 6;
    static constexpr int RECHARGE = 7;
    static constexpr int SINGLE_RECHARGE = 8;
    static constexpr int SEVEN = 9;
    static constexpr int ACTIVE_RECHARGE = 10;
    static constexpr int RECHARGE2000 = 11;
    // Claim-count kind of an award that can be claimed again.
    static constexpr int REPEATABLE = 4;

    // Lets the item table build awards from their records.
    static void installBuilder();

    Award() = default;
    explicit Award(const Item* item);

    int getItemBid = 0;
    int getItemNum = 0;
    int type = 0;
    int targetItemBid = 0;
    int getParam = 0;
    int sort = 0;
    int numType = 0;

    int curParam() const { return curParam_; }
    void setCurParam(int value);
    bool enable() const { return enable_; }

    // The reward, a fresh copy looked up once; a card or prop shows no experience, and `num` is
    // the count granted.
    std::shared_ptr<BaseItem> getItem();
    std::shared_ptr<BaseItem> targetItem();
    int titleType() const;
    int tipType() const;

    std::shared_ptr<BaseItem> clone() const override;
    // Copies the configuration fields (not the instance id or progress) into `target`.
    std::shared_ptr<Award> cloneInto(std::shared_ptr<Award> target) const;

private:
    int curParam_ = 0;
    bool enable_ = false;
    std::shared_ptr<BaseItem> getItem_;
    bool getItemLooked_ = false;
    std::shared_ptr<BaseItem> targetItem_;
    bool targetItemLooked_ = false;
};
