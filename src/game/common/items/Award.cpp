/*
 * Turns a configuration record into a goal, compares the player's progress with the needed amount,
 * and finds the reward and target items in the item table on first request. A new award is not
 * claimable until setCurParam has run. Clones carry the settings but neither the progress nor the
 * items already looked up.
 */
#include "game/common/items/Award.h"

#include "game/common/items/Hero.h"
#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"
#include "game/common/items/Prop.h"
#include "game/manager/ItemMng.h"

void Award::installBuilder() {
    ItemMng::buildAward().install(
        [](const Item& item) -> std::shared_ptr<BaseItem> { return std::make_shared<Award>(&item); });
}

Award::Award(const Item* item) {
    if (!item) return;
    bId = item->bid;
    using namespace ItemConst;
    forEachField(item->desc, [this](std::string_view key, const std::string& value) {
        if (key == NAME) {
            name = value;
        } else if (key == GET_ITEM_ID) {
            auto parts = split(value, "|");
            getItemBid = toInt(parts[0]);
            if (parts.size() > 1) getItemNum = toInt(parts[1]);
        } else if (key == GET_CONDITION) {
            type = toInt(value);
        } else if (key == GET_PARAM) {
            // "120|5" sets targetItemBid to 120 and getParam to 5, while a plain "5" sets only
            // getParam and leaves the target at 0.
            auto parts = split(value, "|");
            if (parts.size() > 1) {
                targetItemBid = toInt(parts[0]);
                getParam = toInt(parts[1]);
            } else {
                getParam = toInt(parts[0]);
            }
        } else if (key == SORT) {
            sort = toInt(value);
        } else if (key == GET_NUM_TYPE) {
            numType = toInt(value);
        }
    });
}

// The only place enable_ is refreshed, so changing getParam afterwards does not update it.
void Award::setCurParam(int value) {
    curParam_ = value;
    enable_ = curParam_ >= getParam;
}

std::shared_ptr<BaseItem> Award::getItem() {
    // The flag also remembers a failed lookup, so a missing item is not searched for again.
    if (!getItemLooked_) {
        getItemLooked_ = true;
        getItem_ = ItemMng::getItemByBId<BaseItem>(getItemBid);
    }
    if (!getItem_) return nullptr;
    if (auto* hero = dynamic_cast<Hero*>(getItem_.get()))
        hero->setTotalExp(0);
    else if (auto* prop = dynamic_cast<Prop*>(getItem_.get()))
        prop->setTotalExp(0);
    // Callers share one object, so its count and experience are set again on each call.
    getItem_->num = getItemNum;
    return getItem_;
}

std::shared_ptr<BaseItem> Award::targetItem() {
    if (!targetItemLooked_) {
        targetItemLooked_ = true;
        targetItem_ = ItemMng::getItemByBId<BaseItem>(targetItemBid);
    }
    return targetItem_;
}

// The result is a title number, not an award type: type 8 with numType 2 gives 10, and type 10
// gives 9.
int Award::titleType() const {
    if (type == SINGLE_RECHARGE && numType == 2) return 10;
    if (type == ACTIVE_RECHARGE || type == RECHARGE2000) return 9;
    return type;
}

int Award::tipType() const {
    if (type == SINGLE_RECHARGE || type == RECHARGE2000) return 7;
    if (type == SEVEN || type == ACTIVE_RECHARGE) return 2;
    return type;
}

std::shared_ptr<BaseItem> Award::clone() const {
    return cloneInto(nullptr);
}

std::shared_ptr<Award> Award::cloneInto(std::shared_ptr<Award> target) const {
    if (!target) target = std::make_shared<Award>();
    target->bId = bId;
    target->name = name;
    target->nameRole = nameRole;
    target->getItemBid = getItemBid;
    target->getItemNum = getItemNum;
    target->type = type;
    target->targetItemBid = targetItemBid;
    target->getParam = getParam;
    target->sort = sort;
    target->numType = numType;
    return target;
}
