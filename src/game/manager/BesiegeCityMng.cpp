/*
 * Follows the cities' holders, the experience the player gathers from a held city, and a short
 * event history that is also written to local storage. Replies drive both parts: one refreshes the
 * holders and then works out the experience from them, the other appends an event and saves the
 * history. The stored events are read once per session, before a new one is added. A challenge
 * changes no holder here; that is left to the holders' reply.
 */
#include "game/manager/BesiegeCityMng.h"

#include "game/GameContext.h"
#include "game/Session.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/items/User.h"
#include "game/common/vo/BesiegeCityRecordVO.h"
#include "game/common/vo/JJCVO.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"
#include "game/net/ReplyFields.h"
#include "game/net/ServerTimeMng.h"
#include "game/utils/NumUtil.h"

#include <cmath>

BesiegeCityMng::State& BesiegeCityMng::state() {
    return GameContext::state<State>();
}

BesiegeCityMng::Player& BesiegeCityMng::player() {
    return Session::current().cities;
}

BesiegeCityMng::Signals& BesiegeCityMng::signals() {
    return GameContext::state<Signals>();
}

void BesiegeCityMng::init() {
    State& s = state();
    s.replies.clear();
    s.replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_CITY_CAPUTURED_INFO,
                                                   [](const nlohmann::json& data) { updateCities(data); }));
    s.replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_CITY_RECORD,
                                                   [](const nlohmann::json& data) { updateRecord(data); }));
}

BesiegeCityMng::Player& BesiegeCityMng::history() {
    Player& p = player();
    if (!p.read) {
        // Set before reading, so storage is read once per session even when it holds nothing.
        p.read = true;
        for (const auto& array : ShareMng::storedArrays(BESIEGE_CITY))
            add(array);
        // Events are in order of arrival, so the cap drops the oldest from the front.
        while (p.records.size() > MAX_INFO_NUM)
            p.records.erase(p.records.begin());
    }
    return p;
}

void BesiegeCityMng::signIn() {
    history();
}

const std::array<std::shared_ptr<JJCVO>, BesiegeCityMng::CITY_NUM>& BesiegeCityMng::cityInfo() {
    Player& s = player();
    // Fills empty places on first use. Later code dereferences the entries without a check, so the
    // cities should be reached through this method.
    for (auto& city : s.cities)
        if (!city) city = std::make_shared<JJCVO>();
    return s.cities;
}

int BesiegeCityMng::curExp() {
    return player().curExp;
}

const std::vector<std::shared_ptr<BesiegeCityRecordVO>>& BesiegeCityMng::records() {
    // Does not load the stored events itself: they show after signIn or the first event reply.
    return player().records;
}

std::string BesiegeCityMng::infoText() {
    std::string text;
    for (const auto& record : player().records)
        text += record->toString();
    return text;
}

bool BesiegeCityMng::isOwnCity(std::size_t index) {
    auto user = UserMng::bindUser();
    const auto& cities = cityInfo();
    // The order matters: the user, the index and the name are each checked before they are used. A
    // city without a name is not the player's.
    return user && index < cities.size() && cities[index]->name && *cities[index]->name == user->name;
}

void BesiegeCityMng::getCityBesiegedInfo() {
    NetMng::sendServerMsg(NetSendCmd::GET_BESIEGE_CITY_CAPTURED_INFO);
}

void BesiegeCityMng::besiegeChallenge(int index) {
    NetMng::sendServerMsg(NetSendCmd::BESIEGE_CITY, {index}, [](int result) {
        auto& notice = Notices::signals().told;
        if (result == NetState::OCCUPY_CITY) {
            notice.emit(LangMng::OCCUPY_SUCCESS);
        } else if (result == NetState::SET_SUCCESS) {
            // The camp is set first, so that whatever the user update sets off finds it in place.
            BattleMng::myCamp() = 0;
            UserMng::update({13, ConfigConst::BESIEGE_CITY_BATTLE});
        } else if (result == NetState::SET_FAILED) {
            notice.emit(LangMng::BESIEGE_CITY_IN_BATTLE);
        } else if (result == NetState::NET_ILLEGAL) {
            RequestOutcome::tellMismatch();
        }
    });
}

void BesiegeCityMng::updateCities(const nlohmann::json& data) {
    const Reply::Fields fields(data);
    if (fields.size() != 2) return;
    const auto& cities = cityInfo();
    const Reply::Fields holders = fields.list(1);
    // A list shorter than the cities leaves the remaining holders as they were.
    for (std::size_t i = 0; i < cities.size() && i < holders.size(); ++i)
        cities[i]->update(holders.at(i));
    Player& s = player();
    auto start = fields.real(0);
    const double elapsed = start ? static_cast<double>(ServerTimeMng::getTime()) - *start : 0;
    // No experience is counted without a start time, for -1, for a start later than the server's
    // clock, or after more than a day.
    if (!start || *start == -1 || elapsed < 0 || elapsed > DAY) {
        s.curExp = -1;
    } else {
        // The time is in milliseconds and starts over with each cycle: 1500000 elapsed leaves
        // 300000, which is 300 seconds, and a rate of 2 then gives 600.
        const double seconds = std::fmod(elapsed, CYCLE) / 1000;
        // Stays 0 when the start is valid but no city bears the player's name. The holders were
        // updated above, so isOwnCity judges by the new names; the first match counts and others
        // add nothing.
        s.curExp = 0;
        for (std::size_t i = 0; i < cities.size(); ++i) {
            if (isOwnCity(i)) {
                s.curExp = NumUtil::toInt32(ConfigMng::getCityOccupedExpRate(static_cast<int>(i)) * seconds);
                break;
            }
        }
    }
    signals().citiesChanged.emit();
}

bool BesiegeCityMng::add(const nlohmann::json& array) {
    auto record = BesiegeCityRecordVO::fromArray(array);
    if (!record) return false;
    player().records.push_back(std::move(record));
    return true;
}

void BesiegeCityMng::updateRecord(const nlohmann::json& data) {
    // Loads the stored events before adding, because the save below overwrites the store with the
    // whole list.
    Player& s = history();
    // An unreadable event is neither saved nor signalled.
    if (!add(data)) return;
    while (s.records.size() > MAX_INFO_NUM)
        s.records.erase(s.records.begin());
    nlohmann::json stored = nlohmann::json::array();
    for (const auto& record : s.records)
        stored.push_back(record->toArray());
    ShareMng::setGeneral(BESIEGE_CITY, stored);
    signals().recordsChanged.emit();
}
