/*
 * Keeps the player's boxes in a collection held by the session, filled by a full list and then
 * changed by server updates or by ready-made records. Boxes new from an update are announced to
 * the player, those of the full list are not. The lock mark is not part of the element but comes
 * from local storage.
 */
#include "game/manager/BoxMng.h"

#include <algorithm>

#include "game/GameContext.h"
#include "game/Session.h"
#include "game/common/items/Box.h"
#include "game/manager/ItemMng.h"
#include "game/manager/Notices.h"
#include "game/manager/ShareMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/ReplyFields.h"
#include "game/utils/Sort.h"

BoxMng::State& BoxMng::state() {
    return GameContext::state<State>();
}

BoxMng::Player& BoxMng::player() {
    return Session::current().boxes;
}

void BoxMng::init() {
    auto& replies = state().replies;
    replies.clear();
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::SET_BOXES_INFO, setMyBoxes));
    // The lambda picks the JSON overload of update, which the bare name would leave ambiguous.
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_BOX,
                                                 [](const nlohmann::json& data) { update(data); }));
}

void BoxMng::add(const nlohmann::json& element, bool notice) {
    const Reply::Fields fields(element);
    auto box = ItemMng::getItemByBId<Box>(fields.integer(0).value_or(0));
    // An element whose configuration id yields no box is skipped, without a notice.
    if (!box) return;
    box->id = fields.integer(1).value_or(0);
    // The lock is stored under the instance id, so the id must be set first.
    box->isLocked = ShareMng::getLock(std::to_string(box->id));
    player().append(box);
    if (notice) Notices::signals().gained.emit(box->name, box->quality, 1);
}

void BoxMng::setMyBoxes(const nlohmann::json& data) {
    player().setAll(data, [](const nlohmann::json& element) { add(element, false); });
}

void BoxMng::update(const nlohmann::json& data) {
    // A box held already has nothing to change.
    player().update(data, [](const nlohmann::json& element, const std::shared_ptr<Box>& held) {
        if (!held) add(element, true);
    });
}

void BoxMng::update(const std::vector<std::shared_ptr<Box>>& records) {
    Player& s = player();
    // Records that come before the full list are ignored.
    if (!s.built) return;
    // Announces what appendNew returns rather than everything passed in.
    for (const auto& box : s.appendNew(records))
        Notices::signals().gained.emit(box->name, box->quality, 1);
}

std::vector<std::shared_ptr<Box>> BoxMng::getBoxesByType(int) {
    // Sorts a copy, so the collection keeps its own order. The argument has no effect on the
    // result.
    auto list = player().list;
    Sort::sortItems(list, Sort::sortBoxes);
    return list;
}
