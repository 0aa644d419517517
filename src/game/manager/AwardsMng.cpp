/*
 * Holds the player's awards in the session: one reply replaces the whole list, a second one
 * patches it by instance id. Patches are ignored until the full list has come, which `built`
 * records. Both paths create awards through add, which needs the item table and the builder that
 * init installs. Sorting waits until the list is read.
 */
#include "game/manager/AwardsMng.h"

#include <algorithm>

#include "game/GameContext.h"
#include "game/Session.h"
#include "game/common/items/Award.h"
#include "game/manager/ItemMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/ReplyFields.h"
#include "game/utils/Sort.h"

AwardsMng::State& AwardsMng::state() {
    return GameContext::state<State>();
}

AwardsMng::Player& AwardsMng::player() {
    return Session::current().awards;
}

void AwardsMng::init() {
    auto& replies = state().replies;
    replies.clear();
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::SET_AWARDS_INFO, setMyAwards));
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_AWARDS, update));
    Award::installBuilder();
}

void AwardsMng::add(const nlohmann::json& element) {
    const Reply::Fields fields(element);
    auto award = ItemMng::getItemByBId<Award>(fields.integer(0).value_or(0));
    // An element whose configuration id yields no award is dropped without a message.
    if (!award) return;
    award->id = fields.integer(1).value_or(0);
    award->setCurParam(fields.integer(2).value_or(0));
    player().list.push_back(award);
}

void AwardsMng::setMyAwards(const nlohmann::json& data) {
    Player& s = player();
    // An empty list counts as built too, so later updates can add to it.
    s.built = true;
    s.list.clear();
    for (const auto& element : Reply::Fields(data).list(0))
        add(element);
}

void AwardsMng::update(const nlohmann::json& data) {
    Player& s = player();
    const auto read = Reply::listUpdate(data);
    if (!s.built || !read) return;
    // Searches afresh for each element, since adding and erasing invalidate earlier iterators.
    auto byId = [&](int id) {
        return std::find_if(s.list.begin(), s.list.end(), [id](const auto& a) { return a->id == id; });
    };
    for (const auto& element : read->elements) {
        // With mode 1, [12, 7, 3] sets award 7 to progress 3, or adds it from configuration 12
        // when it is not held.
        if (read->mode == 1) {
            const Reply::Fields changed(element);
            auto it = byId(changed.integer(1).value_or(0));
            if (it != s.list.end())
                (*it)->setCurParam(changed.integer(2).value_or(0));
            else
                add(element);
        } else if (auto id = Reply::integer(element)) {
            auto it = byId(*id);
            if (it != s.list.end()) s.list.erase(it);
        }
    }
}

const std::vector<std::shared_ptr<Award>>& AwardsMng::myAwards() {
    // Sorts the stored list itself and returns a reference to it, so awards added later stand at
    // the end until the next call.
    Sort::sortItems(player().list, Sort::sortAward);
    return player().list;
}

int AwardsMng::enableNum() {
    const auto& list = player().list;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& a) { return a->enable(); }));
}
