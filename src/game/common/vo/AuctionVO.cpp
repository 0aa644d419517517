/*
 * Turns a server array into an auction record, or refuses it with a reason. The entry point is
 * fromArray(), which checks the length, then the plain fields, and finally hands the item element
 * to readItem(). That helper creates the hero or prop and sets its experience, so a record that is
 * returned holds exactly one of the two. A failure at any step discards the partly filled record.
 */
#include "game/common/vo/AuctionVO.h"

#include <algorithm>

#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/manager/ItemMng.h"
#include "game/net/ReplyFields.h"
#include "game/utils/NumUtil.h"

namespace {

using nlohmann::json;

// The result is always false, so a check can store its reason and leave in one statement; a null
// `why` drops the reason.
bool fail(std::string* why, const char* reason) {
    if (why) *why = reason;
    return false;
}

// The item of position 6 (or 5): a configuration id, a prop array or a hero array.
bool readItem(const json& value, AuctionVO& record, std::string* why) {
    // An empty array stands in as its own head, which avoids reading element 0 and fails the whole
    // number check below.
    const json& head = value.is_array() ? (value.empty() ? value : value[0]) : value;
    auto bId = Reply::integer(head);
    if (!bId) return fail(why, "item id is not a whole number");
    auto item = ItemMng::getItemByBId<BaseItem>(*bId);
    record.hero = std::dynamic_pointer_cast<Hero>(item);
    // At most one of the two pointers is set, and an item of any other kind is refused next.
    record.prop = record.hero ? nullptr : std::dynamic_pointer_cast<Prop>(item);
    if (!record.hero && !record.prop) return fail(why, "unknown item");
    if (!value.is_array()) {
        // A bare configuration id carries no experience, so the item starts from 0.
        if (record.hero) record.hero->setTotalExp(0);
        if (record.prop) record.prop->setTotalExp(0);
        return true;
    }
    auto exp = value.size() > 1 ? Reply::real(value[1]) : std::nullopt;
    if (!exp) return fail(why, "item experience is not a number");
    if (record.prop) {
        record.prop->setTotalExp(*exp);
        return true;
    }
    auto star = value.size() > 2 ? Reply::integer(value[2]) : std::nullopt;
    if (!star) return fail(why, "hero star is not a whole number");
    if (value.size() > 3 && !value[3].is_array()) return fail(why, "carried props are not a list");
    Hero& hero = *record.hero;
    // A star below 1 is raised to 1.
    hero.setStar(std::max(1, *star));
    hero.setTotalExp(*exp);
    std::vector<std::shared_ptr<Prop>> carried;
    if (value.size() > 3)
        for (const auto& pair : value[3]) {
            // A malformed pair or an unknown prop is skipped alone; the hero and the other props
            // still count.
            if (!pair.is_array() || pair.size() < 2) continue;
            auto propId = Reply::integer(pair[0]);
            auto propExp = Reply::real(pair[1]);
            if (!propId || !propExp) continue;
            auto prop = ItemMng::getItemByBId<Prop>(*propId);
            if (!prop) continue;
            prop->setTotalExp(*propExp);
            // The owner is the hero's configuration id, not an instance id.
            prop->ownerId = hero.bId;
            carried.push_back(std::move(prop));
        }
    // Set directly: what a listed hero carries adds nothing to the attributes shown.
    hero.setProps(std::move(carried));
    return true;
}

std::shared_ptr<AuctionVO> refuse(std::string* why, const char* reason) {
    fail(why, reason);
    return nullptr;
}

} // namespace

std::shared_ptr<AuctionVO> AuctionVO::fromArray(const json& array, std::string* why) {
    if (!array.is_array()) return refuse(why, "record is not a list");
    // Seven elements hold an end time at 5 and the item at 6. With six there is no time and the
    // item sits at 5, where it must be an array; a bare id there is refused.
    const bool timed = array.size() == 7;
    if (!timed && !(array.size() == 6 && array[5].is_array()))
        return refuse(why, "record has the wrong length");
    auto record = std::make_shared<AuctionVO>();
    auto state = Reply::integer(array[0]);
    auto id = Reply::id(array[1]);
    auto aPrice = Reply::integer(array[3]);
    auto price = Reply::integer(array[4]);
    auto seller = Reply::text(array[2]);
    // All plain fields are checked before the optionals are read, since one may be empty.
    if (!state || !id || !seller || !aPrice || !price) return refuse(why, "record field of the wrong type");
    record->state = *state;
    record->id = *id;
    record->seller = std::move(*seller);
    record->aPrice = *aPrice;
    record->price = *price;
    if (timed) {
        record->time = Reply::real(array[5]);
        if (!record->time) return refuse(why, "end time is not a number");
    }
    if (!readItem(array[timed ? 6 : 5], *record, why)) return nullptr;
    return record;
}

// Null when the record holds neither, as in a default-constructed one.
std::shared_ptr<BaseItem> AuctionVO::item() const {
    if (hero) return hero;
    return prop;
}
