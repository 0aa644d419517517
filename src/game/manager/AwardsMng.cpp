#include "game/manager/AwardsMng.h"

#include <algorithm>

#include "game/GameContext.h"
#include "game/Session.h"
#include "game/common/items/Award.h"
#include "game/common/items/ItemConst.h"
#include "game/manager/ItemMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/utils/NumUtil.h"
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
    auto award = ItemMng::getItemByBId<Award>(NumUtil::toInt32(ItemConst::jsonReal(element, 0)));
    if (!award) return;
    award->id = NumUtil::toInt32(ItemConst::jsonReal(element, 1));
    award->setCurParam(NumUtil::toInt32(ItemConst::jsonReal(element, 2)));
    player().list.push_back(award);
}

void AwardsMng::setMyAwards(const nlohmann::json& data) {
    Player& s = player();
    s.built = true;
    s.list.clear();
    if (!data.is_array() || data.empty() || !data[0].is_array()) return;
    for (const auto& element : data[0])
        add(element);
}

void AwardsMng::update(const nlohmann::json& data) {
    Player& s = player();
    if (!s.built || !data.is_array() || data.size() < 2 || !data[1].is_array()) return;
    const int mode = NumUtil::toInt32(ItemConst::jsonReal(data, 0));
    auto byId = [&](int id) {
        return std::find_if(s.list.begin(), s.list.end(), [id](const auto& a) { return a->id == id; });
    };
    for (const auto& element : data[1]) {
        if (mode == 1) {
            auto it = byId(NumUtil::toInt32(ItemConst::jsonReal(element, 1)));
            if (it != s.list.end())
                (*it)->setCurParam(NumUtil::toInt32(ItemConst::jsonReal(element, 2)));
            else
                add(element);
        } else if (element.is_number()) {
            auto it = byId(NumUtil::toInt32(element.get<double>()));
            if (it != s.list.end()) s.list.erase(it);
        }
    }
}

const std::vector<std::shared_ptr<Award>>& AwardsMng::myAwards() {
    Sort::sortItems(player().list, Sort::sortAward);
    return player().list;
}

int AwardsMng::enableNum() {
    const auto& list = player().list;
    return static_cast<int>(
        std::count_if(list.begin(), list.end(), [](const auto& a) { return a->enable(); }));
}
