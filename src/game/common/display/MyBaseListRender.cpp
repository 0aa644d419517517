/*
 * Finds the record inside a cell's untyped data and opens or closes its tip on a long press.
 * onLongTouched() unwraps the data through tipItem(), which falls back on itemOf(), and then asks
 * the registered tips in order. The tip list lives in the game context, so all cells share it.
 */
#include "game/common/display/MyBaseListRender.h"

#include "engine/display/Stage.h"
#include "game/GameContext.h"
#include "game/common/items/Award.h"
#include "game/common/items/Box.h"
#include "game/common/items/Hero.h"
#include "game/common/items/JJCExchange.h"
#include "game/common/items/JJCReward.h"
#include "game/common/items/Prop.h"
#include "game/common/items/System.h"
#include "game/common/vo/AuctionVO.h"
#include "game/common/vo/RenderHero.h"

namespace {

// any_cast matches the exact stored type only: a shared_ptr<Hero> is not found by asking for
// shared_ptr<BaseItem>. A held null pointer still counts as found and ends the search with a null
// item.
template <class Kind> bool take(const std::any& data, std::shared_ptr<BaseItem>& item) {
    auto* held = std::any_cast<std::shared_ptr<Kind>>(&data);
    if (held) item = *held;
    return held != nullptr;
}

// A record held as a pointer to its own class or to one of its bases.
template <class... Kinds> std::shared_ptr<BaseItem> asItem(const std::any& data) {
    // The fold stops at the first type that matches, so at most one cast sets the item.
    std::shared_ptr<BaseItem> item;
    (take<Kinds>(data, item) || ...);
    return item;
}

} // namespace

std::vector<MyBaseListRender::Tips>& MyBaseListRender::longPressTips() {
    return GameContext::state<State>().tips;
}

// A record class missing from this list yields null when held by its own pointer type, and so
// shows no tip.
std::shared_ptr<BaseItem> MyBaseListRender::itemOf(const std::any& data) {
    return asItem<BaseItem, Hero, Monster, Prop, Box, System, Award, JJCExchange, JJCReward>(data);
}

std::shared_ptr<BaseItem> MyBaseListRender::tipItem(const std::any& data) {
    if (auto* entry = std::any_cast<std::shared_ptr<RenderHero>>(&data))
        return *entry ? (*entry)->hero : nullptr;
    if (auto* record = std::any_cast<std::shared_ptr<AuctionVO>>(&data))
        return *record ? (*record)->item() : nullptr;
    // The wrappers below are told apart by their dynamic type, so they are also found when held as
    // a BaseItem pointer. A null item fails each cast and is returned as null.
    auto item = itemOf(data);
    if (auto* award = dynamic_cast<Award*>(item.get())) return award->getItem();
    if (auto* exchange = dynamic_cast<JJCExchange*>(item.get())) return exchange->target();
    if (auto* reward = dynamic_cast<JJCReward*>(item.get())) return reward->target();
    return item;
}

void MyBaseListRender::onLongTouched(bool v, double x, double) {
    auto& tips = longPressTips();
    if (v && stage()) {
        auto item = tipItem(data());
        if (!item) return;
        // On a stage 1000 wide, a press at x 700 is past 500 and gives true.
        bool isLeft = x > stage()->stageWidth() / 2;
        // Copies: a tip that registers another while it runs must not pull its function away.
        for (const auto& tip : tips)
            if (tip.accepts && tip.accepts(*item)) {
                if (auto show = tip.show) show(item, isLeft);
                return;
            }
        // A press that no tip accepts ends here, so it never closes a tip that is already open.
        return;
    }
    for (const auto& tip : tips)
        if (tip.isPopUp && tip.isPopUp()) {
            if (auto close = tip.close) close();
            return;
        }
}
