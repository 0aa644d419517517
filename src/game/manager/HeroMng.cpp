/*
 * Holds the player's heroes and answers which are deployed, which may be fed to others and which
 * team slot is open. Server replies build and change the list, and heroes new to it from a reply
 * pass through add(). A hero's `state` is the slot in force and `other` the pending one, until
 * resetHerosState(0) puts the pending slots in force. List queries return new vectors of the
 * shared records, so reordering a result is harmless but changing a hero is seen everywhere.
 */
#include "game/manager/HeroMng.h"

#include <algorithm>

#include "game/GameContext.h"
#include "game/Session.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/manager/ItemMng.h"
#include "game/manager/Notices.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/ReplyFields.h"
#include "game/utils/Sort.h"

HeroMng::State& HeroMng::state() {
    return GameContext::state<State>();
}

HeroMng::Player& HeroMng::player() {
    return Session::current().heroes;
}

void HeroMng::init() {
    auto& replies = state().replies;
    replies.clear();
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::SET_HERO_INFO, setAllHeros));
    // update is overloaded, so the lambda picks the version that takes a reply.
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_HEROS,
                                                 [](const nlohmann::json& data) { update(data); }));
    Prop::findOwner().install(getHeroById);
}

void HeroMng::add(const nlohmann::json& element, bool notice) {
    auto hero = ItemMng::getItemByBId<Hero>(Reply::Fields(element).integer(0).value_or(0));
    if (!hero) return;
    hero->update(element);
    player().append(hero);
    // The lock is looked up by the hero's own id, so this has to follow the update from the
    // element.
    hero->isLocked = ShareMng::getLock(std::to_string(hero->id));
    if (notice) Notices::signals().gained.emit(hero->name, hero->quality, 1);
}

void HeroMng::setAllHeros(const nlohmann::json& data) {
    // The full list is taken in without notices; otherwise each hero already owned would be
    // announced as gained.
    player().setAll(data, [](const nlohmann::json& element) { add(element, false); });
}

void HeroMng::update(const nlohmann::json& data) {
    // `held` is the hero already in the list, or null for a new one, which is added and announced.
    player().update(data, [](const nlohmann::json& element, const std::shared_ptr<Hero>& held) {
        if (held)
            held->update(element);
        else
            add(element, true);
    });
}

void HeroMng::update(const std::vector<std::shared_ptr<Hero>>& records) {
    Player& s = player();
    // Before the full list has arrived these records are dropped, without a notice.
    if (!s.built) return;
    for (const auto& hero : s.appendNew(records))
        Notices::signals().gained.emit(hero->name, hero->quality, 1);
}

std::shared_ptr<Hero> HeroMng::getHeroById(int id) {
    return player().find(id);
}

// Finds the hero that resetHerosState(2) marked; any other kind gives null.
std::shared_ptr<Hero> HeroMng::getHeroByType(int kind) {
    if (kind != 2) return nullptr;
    for (const auto& hero : player().list)
        if (hero->isInlayed == 1) return hero;
    return nullptr;
}

std::vector<std::shared_ptr<Hero>> HeroMng::getHerosByType(int kind, int order) {
    std::vector<std::shared_ptr<Hero>> list;
    for (const auto& hero : player().list) {
        // Kind 1 keeps heroes with at least one hole, kind 2 those neither deployed nor locked,
        // and any other kind keeps all.
        if ((kind == 1 && hero->holes < 1) || (kind == 2 && (hero->state != 0 || hero->isLocked))) continue;
        list.push_back(hero);
    }
    Sort::sortItems(list, order == 0 ? Sort::sortHero : Sort::sortSwallowedHero);
    return list;
}

std::vector<std::shared_ptr<Hero>> HeroMng::getOutHeros() {
    std::vector<std::shared_ptr<Hero>> list;
    for (const auto& hero : player().list)
        if (hero->state > 0) list.push_back(hero);
    Sort::sortItems(list, Sort::sortHero);
    return list;
}

// Gives [hero id, slot] pairs and leaves out heroes without a slot: hero 12 in slot 3 becomes [12,
// 3].
nlohmann::json HeroMng::getOutSetHeros(bool pending) {
    nlohmann::json pairs = nlohmann::json::array();
    for (const auto& hero : player().list) {
        const int slot = pending ? hero->other : hero->state;
        if (slot > 0) pairs.push_back({hero->id, slot});
    }
    return pairs;
}

// Works on the pending slots, so a choice not yet in force already counts as taken. With 1, 2 and
// 4 taken it gives 3; with none left it gives -1.
int HeroMng::getEmptyOutState() {
    bool taken[MAX_OUT + 1] = {};
    auto user = UserMng::bindUser();
    // The sixth slot counts as taken until the player may field 6 heroes, and also when there is
    // no player record.
    if (!user || user->numHeros < 6) taken[SIXTH_SLOT] = true;
    for (const auto& hero : player().list)
        if (hero->other >= 1 && hero->other <= MAX_OUT) taken[hero->other] = true;
    for (int slot = 1; slot <= MAX_OUT; ++slot)
        if (!taken[slot]) return slot;
    return -1;
}

// Checks the slots in force, not the pending ones. When two heroes claim one slot, the first in
// sortHero order keeps it and the other is returned, as is a hero in a closed or too high slot.
std::vector<std::shared_ptr<Hero>> HeroMng::unplacedOutHeros() {
    bool taken[MAX_OUT + 1] = {};
    auto user = UserMng::bindUser();
    if (!user || user->numHeros < 6) taken[SIXTH_SLOT] = true;
    std::vector<std::shared_ptr<Hero>> unplaced;
    for (const auto& hero : getOutHeros()) {
        if (hero->state <= MAX_OUT && !taken[hero->state])
            taken[hero->state] = true;
        else
            unplaced.push_back(hero);
    }
    return unplaced;
}

void HeroMng::resetHerosState(int kind, const std::shared_ptr<Hero>& target) {
    for (const auto& hero : player().list) {
        if (kind == 0) {
            // ConfigMng::setHeroLevel writes to `other` as well, so a level computed after the
            // pending slots were set overwrites them.
            hero->state = hero->other;
            if (hero->state > 0 && hero->swallow == 1) hero->swallow = 0;
        } else if (kind == 1) {
            // At most one hero holds mark 2: the target gets it and any other loses it, while mark
            // 1 is left alone. A null target just clears it.
            if (hero == target)
                hero->swallow = 2;
            else if (hero->swallow == 2)
                hero->swallow = 0;
        } else if (kind == 2) {
            hero->isInlayed = hero == target ? 1 : 0;
        }
    }
}

void HeroMng::clearAllHerosState(int kind) {
    if (kind != 0) return;
    for (const auto& hero : player().list)
        hero->swallow = 0;
}

// The bonuses are assigned, not added, so repeated calls do not pile up. A player bonus of 5 at
// level 10 gives 15; HP takes no level share. A hero out of the team goes back to 0.
void HeroMng::checkHero(Hero& hero) {
    auto user = UserMng::bindUser();
    if (hero.state <= 0 || !user) {
        hero.strAdd = hero.intAdd = hero.agiAdd = hero.nimAdd = hero.HPAdd = 0;
        return;
    }
    hero.strAdd = user->strAdd + user->level();
    hero.intAdd = user->intAdd + user->level();
    hero.agiAdd = user->agiAdd + user->level();
    hero.nimAdd = user->nimAdd + user->level();
    hero.HPAdd = user->HPAdd;
}

bool HeroMng::needSwallowGuide() {
    const auto& list = player().list;
    // Also true for an empty list; a single hero with experience makes it false.
    return std::none_of(list.begin(), list.end(), [](const auto& hero) { return hero->totalExp() > 0; });
}
