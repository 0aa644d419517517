/*
 * Turns server replies about props into the session's collection and answers queries on it. Both
 * reply handlers pass new elements to add, which resolves the owner, files the prop and attaches
 * it to the player or a hero. An owner is recorded twice, in the prop's ownerId and in the owner's
 * own worn list, so code that changes one has to mind the other.
 */
#include "game/manager/PropMng.h"

#include <algorithm>

#include "game/GameContext.h"
#include "game/Session.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/manager/HeroMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/Notices.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/ReplyFields.h"
#include "game/utils/Sort.h"

PropMng::State& PropMng::state() {
    return GameContext::state<State>();
}

PropMng::Player& PropMng::player() {
    return Session::current().props;
}

void PropMng::init() {
    auto& replies = state().replies;
    replies.clear();
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::SET_PROP_INFO, setMyProps));
    // `update` is overloaded, so a lambda picks the version that takes a server reply.
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_PROPS,
                                                 [](const nlohmann::json& data) { update(data); }));
}

// Puts the prop on its owner's worn list or takes it off, without touching ownerId, which the
// caller sets. A free prop is on no list, so nothing happens for FREE, nor for a user or hero that
// is not there.
void PropMng::attach(const std::shared_ptr<Prop>& prop, int owner, bool isAdd) {
    if (owner == PLAYER) {
        if (auto user = UserMng::bindUser()) user->addProps(prop, isAdd);
    } else if (owner > 0) {
        if (auto hero = HeroMng::getHeroById(owner)) {
            hero->addProps(prop, isAdd);
            HeroMng::checkHero(*hero);
        }
    }
}

// FREE and PLAYER pass through unchanged; only a positive owner is looked up as a hero. Owner 57
// with no hero 57 held comes back as -1.
int PropMng::heldOwner(const Prop& prop, int owner) {
    if (owner <= 0 || HeroMng::getHeroById(owner)) return owner;
    DebugMng::debug("无主Prop:" + prop.name + " id:" + std::to_string(prop.id) +
                        " ownerId:" + std::to_string(owner),
                    "PropMng");
    return FREE;
}

// The element is [base id, instance id, total experience, owner]. One whose base id gives no prop
// is skipped. The id is set before the prop is appended, because the collection's index is keyed
// by it.
void PropMng::add(const nlohmann::json& element, bool notice) {
    const Reply::Fields fields(element);
    auto prop = ItemMng::getItemByBId<Prop>(fields.integer(0).value_or(0));
    if (!prop) return;
    prop->id = fields.integer(1).value_or(0);
    prop->setTotalExp(fields.real(2).value_or(0));
    const int owner = heldOwner(*prop, fields.integer(3).value_or(FREE));
    prop->ownerId = owner;
    // The lock comes from ShareMng under the prop's id, not from the server element.
    prop->isLocked = ShareMng::getLock(std::to_string(prop->id));
    player().append(prop);
    attach(prop, owner, true);
    if (notice) Notices::signals().gained.emit(prop->name, prop->quality, 1);
}

void PropMng::setMyProps(const nlohmann::json& data) {
    player().setAll(data, [](const nlohmann::json& element) { add(element, false); });
}

void PropMng::update(const nlohmann::json& data) {
    const bool changed = player().update(data, [](const nlohmann::json& element, std::shared_ptr<Prop> prop) {
        if (!prop) {
            add(element, true);
            return;
        }
        const Reply::Fields fields(element);
        // A missing experience leaves the old value, while a missing owner counts as FREE and
        // takes the prop off whoever wears it.
        if (auto exp = fields.real(2)) prop->setTotalExp(*exp);
        const int from = prop->ownerId;
        // A hero the client does not hold cannot list it: it is free, as on adding.
        const int to = heldOwner(*prop, fields.integer(3).value_or(FREE));
        if (from == to) return;
        // The prop leaves its old owner's list before it joins the new one.
        attach(prop, from, false);
        prop->ownerId = to;
        attach(prop, to, true);
    });
    if (changed) MusicMng::playEffect(MusicMng::GET_PROPS);
}

// Records are ignored while the collection is not built. Gains are announced only for those that
// appendNew returns.
void PropMng::update(const std::vector<std::shared_ptr<Prop>>& records, bool notice) {
    Player& s = player();
    if (!s.built) return;
    const auto taken = s.appendNew(records);
    if (!notice) return;
    for (const auto& prop : taken)
        Notices::signals().gained.emit(prop->name, prop->quality, 1);
    MusicMng::playEffect(MusicMng::GET_PROPS);
}

std::shared_ptr<Prop> PropMng::getPropById(int id) {
    return player().find(id);
}

// Scopes build on each other: 1 and above keep free props, 2 also drops locked ones. The result is
// a new list, so sorting it leaves the collection's order alone.
std::vector<std::shared_ptr<Prop>> PropMng::getPropsByType(int type, int scope, int order) {
    std::vector<std::shared_ptr<Prop>> list;
    for (const auto& prop : player().list) {
        if (type != Prop::BOUTH && prop->type != type) continue;
        if (scope >= 1 && prop->ownerId != FREE) continue;
        if (scope == 2 && prop->isLocked) continue;
        list.push_back(prop);
    }
    Sort::sortItems(list, order == 0 ? Sort::sortProp : Sort::sortSwallowedProp);
    return list;
}

// Kind 1 gathers every inlayed prop; kind 2 stops at the first enhanced one, so it gives one prop
// at most.
std::vector<std::shared_ptr<Prop>> PropMng::getFewPropsByType(int kind) {
    std::vector<std::shared_ptr<Prop>> list;
    for (const auto& prop : player().list) {
        if (kind == 1 && prop->isInlayed == 1) list.push_back(prop);
        if (kind == 2 && prop->isEnhanced == 1) return {prop};
    }
    return list;
}

void PropMng::wearOnPlayer(const std::vector<int>& ids) {
    auto user = UserMng::bindUser();
    for (const auto& prop : player().list)
        if (prop->ownerId == PLAYER) prop->ownerId = FREE;
    if (user) user->props().clear();
    for (int id : ids) {
        auto prop = getPropById(id);
        // All the player's pieces were freed above, so an owner of PLAYER here means the id came
        // up earlier in `ids`: {5, 5, 8} wears 5 once, then 8.
        if (!prop || prop->type != Prop::EQUIP || prop->ownerId == PLAYER) continue;
        // The hero gives the piece up while ownerId still names that hero.
        if (prop->ownerId > 0) attach(prop, prop->ownerId, false);
        prop->ownerId = PLAYER;
        if (user) user->props().push_back(prop);
    }
    // Pieces were pushed straight onto the list, so the attributes are reset once, when the list
    // is final.
    if (user) user->resetAddAttributes();
}

// Kind 0 clears the swallow marks, 1 the inlay marks, 2 frees the props of owner `targetId`, 3
// moves the swallow mark 2 to prop `targetId`, and 4 drops the props of owner `targetId`. With
// kind 3, marks 1, 2, 0 and the third prop as target become 1, 0, 2.
void PropMng::clearAllProps(int kind, int targetId) {
    Player& s = player();
    if (kind == 4) {
        for (auto it = s.list.begin(); it != s.list.end();) {
            if ((*it)->ownerId == targetId) {
                // The index entry goes first, while the iterator still gives the id; list and
                // index must lose the prop together.
                s.index.erase((*it)->id);
                it = s.list.erase(it);
            } else {
                ++it;
            }
        }
        return;
    }
    for (const auto& prop : s.list) {
        if (kind == 0)
            prop->swallow = 0;
        else if (kind == 1)
            prop->isInlayed = 0;
        else if (kind == 2 && prop->ownerId == targetId)
            prop->ownerId = FREE;
        else if (kind == 3)
            prop->swallow = prop->id == targetId ? 2 : (prop->swallow == 2 ? 0 : prop->swallow);
    }
}
