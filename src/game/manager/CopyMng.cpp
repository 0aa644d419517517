#include "game/manager/CopyMng.h"

#include <algorithm>

#include "game/GameContext.h"
#include "game/Session.h"
#include "game/common/items/Copy.h"
#include "game/common/items/ItemConst.h"
#include "game/common/items/Scene.h"
#include "game/manager/ItemMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/utils/NumUtil.h"
#include "game/utils/Sort.h"

CopyMng::State& CopyMng::state() {
    return GameContext::state<State>();
}

CopyMng::Player& CopyMng::player() {
    return Session::current().copies;
}

void CopyMng::init() {
    auto& replies = state().replies;
    replies.clear();
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::SET_COPY_INFO, setMyScenes));
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::SET_ACTIVE_INFO, setMyActives));
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_COPYS, update));
    Copy::isTheLastOne().install(getIsTheLastOne);
}

void CopyMng::endSession(const Player& ended) {
    for (const auto& scene : ended.scenes)
        scene->reset();
    ScreenLinks& links = ScreenLinks::get();
    ScreenLinks::tell(links.resetCopyTab);
    ScreenLinks::tell(links.resetScenePage);
}

void CopyMng::add(const nlohmann::json& element) {
    auto scene = ItemMng::getItemByBId<Scene>(NumUtil::toInt32(ItemConst::jsonReal(element, 0)), false);
    if (!scene) return;
    scene->update(element);
    Player& s = player();
    s.scenes.push_back(scene);
    auto dungeon = scene->copy();
    if (!dungeon) return;
    auto* list = dungeon->type == Copy::NORMAL_STORY    ? &s.story
                 : dungeon->type == Copy::SPECIAL_STORY ? &s.elite
                                                        : nullptr;
    if (list && std::find(list->begin(), list->end(), dungeon) == list->end()) list->push_back(dungeon);
}

void CopyMng::setMyScenes(const nlohmann::json& data) {
    Player& s = player();
    if (!s.built) {
        for (const auto& dungeon : ItemMng::allCopys())
            if (dungeon->type == Copy::SMALL_GAME) s.smallGames.push_back(dungeon);
    }
    s.built = true;
    s.scenes.clear();
    s.story.clear();
    s.elite.clear();
    if (!data.is_array() || data.empty() || !data[0].is_array()) return;
    for (const auto& element : data[0])
        add(element);
}

void CopyMng::setMyActives(const nlohmann::json& data) {
    Player& s = player();
    s.actives.clear();
    if (data.is_array() && !data.empty() && data[0].is_array()) {
        for (const auto& element : data[0]) {
            auto dungeon =
                ItemMng::getItemByBId<Copy>(NumUtil::toInt32(ItemConst::jsonReal(element, 0)), false);
            if (!dungeon) continue;
            dungeon->openTime = ItemConst::jsonReal(element, 1);
            dungeon->endTime = ItemConst::jsonReal(element, 2);
            if (dungeon->isOpen()) s.actives.push_back(dungeon);
        }
    }
    ScreenLinks& links = ScreenLinks::get();
    if (ScreenLinks::ask(links.copyChooserShown)) ScreenLinks::tell(links.rereadCopyChooser);
}

void CopyMng::update(const nlohmann::json& data) {
    Player& s = player();
    if (!s.built || !data.is_array() || data.size() < 2 || !data[1].is_array()) return;
    const int mode = NumUtil::toInt32(ItemConst::jsonReal(data, 0));
    auto byId = [&](int id) {
        return std::find_if(s.scenes.begin(), s.scenes.end(),
                            [id](const auto& scene) { return scene->id == id; });
    };
    for (const auto& element : data[1]) {
        if (mode == 1) {
            auto it = byId(NumUtil::toInt32(ItemConst::jsonReal(element, 1)));
            if (it != s.scenes.end())
                (*it)->update(element);
            else
                add(element);
        } else if (element.is_number()) {
            auto it = byId(NumUtil::toInt32(element.get<double>()));
            if (it != s.scenes.end()) s.scenes.erase(it);
        }
    }
}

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

bool CopyMng::getIsTheLastOne(const Copy& copy, int type) {
    const auto& list = type == 1 ? player().story : player().elite;
    return !list.empty() && list.back().get() == &copy;
}

std::shared_ptr<Copy> CopyMng::getCopyBySceneBId(int sceneBId) {
    for (const auto& dungeon : ItemMng::allCopys())
        if (dungeon->hasScene(sceneBId)) return dungeon;
    return nullptr;
}

const std::vector<std::shared_ptr<Scene>>& CopyMng::openedScenes() {
    return player().scenes;
}
