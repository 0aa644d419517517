/*
 * Keeps the scenes the player has opened and groups their dungeons into lists, fed by three server
 * replies. The full scene list has to come first, since updates are dropped until it has set
 * `built`. Scenes and dungeons are the configuration's shared records, so progress written on them
 * outlives a session unless endSession resets it. Screens read the groups through
 * getMyCopysByType, which sorts the stored list in place.
 */
#include "game/manager/CopyMng.h"

#include <algorithm>

#include "game/GameContext.h"
#include "game/Session.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Scene.h"
#include "game/manager/ItemMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/ReplyFields.h"
#include "game/utils/Sort.h"

CopyMng::State& CopyMng::state() {
    return GameContext::state<State>();
}

CopyMng::Signals& CopyMng::signals() {
    return GameContext::state<Signals>();
}

CopyMng::Player& CopyMng::player() {
    return Session::current().copies;
}

void CopyMng::init() {
    auto& replies = state().replies;
    // Drops the tokens of an earlier call, so a second init leaves one set and not two.
    replies.clear();
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::SET_COPY_INFO, setMyScenes));
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::SET_ACTIVE_INFO, setMyActives));
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_COPYS, update));
    Copy::isTheLastOne().install(getIsTheLastOne);
}

// The ended player comes in as an argument, so nothing here depends on which session is current by
// then. The signal goes last, so listeners find every scene already reset.
void CopyMng::endSession(const Player& ended) {
    for (const auto& scene : ended.scenes)
        scene->reset();
    signals().scenesReset.emit();
}

void CopyMng::add(const nlohmann::json& element) {
    auto scene = ItemMng::getItemByBId<Scene>(Reply::Fields(element).integer(0).value_or(0), false);
    if (!scene) return;
    scene->update(element);
    Player& s = player();
    s.scenes.push_back(scene);
    auto dungeon = scene->copy();
    if (!dungeon) return;
    auto* list = dungeon->type == Copy::NORMAL_STORY    ? &s.story
                 : dungeon->type == Copy::SPECIAL_STORY ? &s.elite
                                                        : nullptr;
    // Several scenes can share a dungeon, so it is listed once, at the place of its first scene.
    // Dungeons of other types have no list here, though their scene is kept.
    if (list && std::find(list->begin(), list->end(), dungeon) == list->end()) list->push_back(dungeon);
}

void CopyMng::setMyScenes(const nlohmann::json& data) {
    Player& s = player();
    // The mini-games come from the configuration, not from the reply, so they are gathered once; a
    // repeated reply would otherwise list them twice.
    if (!s.built) {
        for (const auto& dungeon : ItemMng::allCopys())
            if (dungeon->type == Copy::SMALL_GAME) s.smallGames.push_back(dungeon);
    }
    s.built = true;
    s.scenes.clear();
    s.story.clear();
    s.elite.clear();
    for (const auto& element : Reply::Fields(data).list(0))
        add(element);
}

void CopyMng::setMyActives(const nlohmann::json& data) {
    Player& s = player();
    s.actives.clear();
    for (const auto& element : Reply::Fields(data).list(0)) {
        const Reply::Fields fields(element);
        auto dungeon = ItemMng::getItemByBId<Copy>(fields.integer(0).value_or(0), false);
        auto open = fields.real(1);
        auto end = fields.real(2);
        // An entry with an unknown dungeon or a missing time is skipped whole, so the dungeon
        // keeps its earlier times.
        if (!dungeon || !open || !end) continue;
        dungeon->openTime = *open;
        dungeon->endTime = *end;
        // The times are stored even for a dungeon that is not open; only the list leaves it out.
        if (dungeon->isOpen()) s.actives.push_back(dungeon);
    }
    signals().activesChanged.emit();
}

void CopyMng::update(const nlohmann::json& data) {
    Player& s = player();
    const auto read = Reply::listUpdate(data);
    if (!s.built || !read) return;
    auto byId = [&](int id) {
        return std::find_if(s.scenes.begin(), s.scenes.end(),
                            [id](const auto& scene) { return scene->id == id; });
    };
    for (const auto& element : read->elements) {
        if (read->mode == 1) {
            // Position 1 holds the instance id, position 0 the configuration id that add() reads.
            // An element [7, 42] updates the opened scene with id 42, or else adds configuration
            // scene 7.
            auto it = byId(Reply::Fields(element).integer(1).value_or(0));
            if (it != s.scenes.end())
                (*it)->update(element);
            else
                add(element);
        } else if (auto id = Reply::integer(element)) {
            auto it = byId(*id);
            if (it != s.scenes.end()) s.scenes.erase(it);
        }
    }
}

// The result refers to the stored list, so a later call or reply can reorder or empty it under the
// caller; copy it to keep it.
const std::vector<std::shared_ptr<Copy>>& CopyMng::getMyCopysByType(int type) {
    Player& s = player();
    auto& list = type == Copy::NORMAL_STORY    ? s.story
                 : type == Copy::SPECIAL_STORY ? s.elite
                 : type == Copy::ACTIVITY      ? s.actives
                                               : s.smallGames;
    // Sorted by what resetEnable decides; the furthest dungeon is then marked in the order shown.
    for (const auto& dungeon : list)
        dungeon->resetEnable();
    Sort::sortItems(list, type == Copy::ACTIVITY ? Sort::sortActive : Sort::sortCopy);
    for (const auto& dungeon : list)
        dungeon->resetState();
    return list;
}

// Type 1 looks at the story list, any other at the elite one. The answer follows the list's
// current order, which is why getMyCopysByType sorts before it calls resetState. Records are
// compared by address, so a copy of a dungeon never matches.
bool CopyMng::getIsTheLastOne(const Copy& copy, int type) {
    const auto& list = type == 1 ? player().story : player().elite;
    return !list.empty() && list.back().get() == &copy;
}

// Searches all configured dungeons, reached or not, and gives the first match or null.
std::shared_ptr<Copy> CopyMng::getCopyBySceneBId(int sceneBId) {
    for (const auto& dungeon : ItemMng::allCopys())
        if (dungeon->hasScene(sceneBId)) return dungeon;
    return nullptr;
}

const std::vector<std::shared_ptr<Scene>>& CopyMng::openedScenes() {
    return player().scenes;
}
