/*
 * Runs the arena: challenge list, hero ranking, fight records, line-ups, replays, honour exchange
 * and rewards. A get call answers from data still valid and otherwise sends a request, whose reply
 * comes back through the handlers bound in init. Those handlers rebuild the player's lists,
 * announce them through listReady and write them to ShareMng in the shape the get call reads back.
 * The lists belong to the current Session, while the exchange and reward tables belong to the game
 * state. Actions such as challenge and exchange change the user when the server reports success.
 */
#include "game/manager/JJCMng.h"

#include "engine/core/Clock.h"
#include "game/GameContext.h"
#include "game/Session.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Hero.h"
#include "game/common/items/JJCExchange.h"
#include "game/common/items/JJCReward.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/common/vo/JJCRecordVO.h"
#include "game/common/vo/JJCVO.h"
#include "game/manager/HeroMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BoutCmd.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"
#include "game/net/ReplyFields.h"
#include "game/net/ServerTimeMng.h"
#include "game/utils/Sort.h"

#include <chrono>
#include <cmath>
#include <string>

class JJCTipUI;

namespace {

using nlohmann::json;

// For ages measured within one run. The stored challenge list uses server time instead, because
// monotonic values mean nothing after a restart.
double monotonicNow() {
    return static_cast<double>(engine::monotonicClock().nowMs());
}

// 0 when no user is bound, so comparisons of ranks need no null test.
int ownRank() {
    auto user = UserMng::bindUser();
    return user ? user->JJCRank : 0;
}

std::vector<std::any> anyList(const auto& list) {
    // Copies the pointers, so listeners share the entries but keep their own list when the
    // player's list is rebuilt.
    return std::vector<std::any>(list.begin(), list.end());
}

void showList(const std::vector<std::any>& list, bool total) {
    // The flag is true for the challenge list; the hero ranking and the records both pass false.
    JJCMng::signals().listReady.emit(list, total);
}

// A replay is stored and played only when the battle would accept its whole list.
bool playable(const json& video) {
    // The commands are element 0 of the replay. The tests before it keep video[0] from being read
    // on a value that is no array or is empty.
    return video.is_array() && !video.empty() && BoutCmd::decode(video[0]).has_value();
}

} // namespace

JJCMng::State& JJCMng::state() {
    return GameContext::state<State>();
}

JJCMng::Player& JJCMng::player() {
    return Session::current().arena;
}

JJCMng::Signals& JJCMng::signals() {
    return GameContext::state<Signals>();
}

JJCMng::Clock JJCMng::serverClock() {
    // A time that cannot be converted gives the default date instead of failing.
    const auto date =
        Copy::localDate(static_cast<double>(ServerTimeMng::getTime())).value_or(Copy::LocalDate{});
    Clock clock;
    clock.year = date.year;
    // Months count from 0 here, so December is 11. The stored hero ranking holds this form, and
    // both its writer and its reader go through this function.
    clock.month = date.month - 1;
    clock.day = date.day;
    clock.hour = date.hour;
    clock.minute = date.minute;
    return clock;
}

void JJCMng::init() {
    State& s = state();
    // The old tokens are dropped before new ones are taken, so a repeated call leaves one set of
    // them.
    s.replies.clear();
    s.replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::SET_JJC_RANK, &JJCMng::setJJCRank));
    s.replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::SET_JJC_HERORANK, &JJCMng::setJJCHeroRank));
    s.replies.push_back(
        NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_JJC_RECORDS, &JJCMng::updateRecords));
    s.replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::ADD_USER_HEROS, &JJCMng::addUserHeros));
    s.replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::JJC_BATTLE_VIDEO, &JJCMng::jjcBattleVideo));
}

void JJCMng::endSession() {
    signals().sessionEnded.emit();
}

// The challenge list.

void JJCMng::getJJCRank() {
    Player& s = player();
    auto stored = ShareMng::getGeneral(JJC_RANK);
    bool valid = false;
    // The stored shape is [own rank, server time, reply payload], as buildRank writes it. Anything
    // else counts as nothing stored.
    if (stored && stored->is_array() && stored->size() == 3 && (*stored)[2].is_array()) {
        const Reply::Fields fields(*stored);
        auto rank = fields.integer(0);
        auto time = fields.real(1);
        const double age = static_cast<double>(ServerTimeMng::getTime()) - time.value_or(0);
        // The copy serves only the rank it was stored for: stored at rank 12, it is refused at
        // rank 11. A negative age, with the server time before the stored one, is refused as well.
        valid = rank && time && *rank == ownRank() && age >= 0 && age < TIME_INTERVAL;
    }
    if (!valid) {
        NetMng::sendServerMsg(NetSendCmd::GET_JJC_RANK);
        return;
    }
    // With the list already built this session, the stored copy just confirms that it is still
    // valid; otherwise the list is built from that copy.
    if (s.rankHeld)
        showList(anyList(s.rankList), true);
    else
        buildRank((*stored)[2]);
}

void JJCMng::setJJCRank(const json& data) {
    buildRank(data);
}

void JJCMng::buildRank(const json& payload) {
    Player& s = player();
    // The payload is [list, total], the same whether it comes from the server or from the store.
    s.totalNum = Reply::Fields(payload).integer(1).value_or(0);
    s.rankList.clear();
    for (const auto& element : Reply::Fields(payload).list(0)) {
        if (element.is_null()) continue;
        auto entry = std::make_shared<JJCVO>();
        // An entry that cannot read its element is left out rather than shown half filled.
        if (entry->update(element)) s.rankList.push_back(std::move(entry));
    }
    Sort::sortItems(s.rankList, Sort::sortJJCRank<JJCVO>);
    s.rankHeld = true;
    showList(anyList(s.rankList), true);
    // The store keeps the raw payload so that buildRank can read it again. A payload that is no
    // array is stored as an empty list with total 0, which still passes the shape test in
    // getJJCRank.
    const json whole = payload.is_array() ? payload : json::array({json::array(), 0});
    ShareMng::setGeneral(JJC_RANK, json::array({ownRank(), ServerTimeMng::getTime(), whole}));
}

// The hero ranking.

void JJCMng::getJJCHeroRank() {
    Player& s = player();
    const Clock now = serverClock();
    auto stored = ShareMng::getGeneral(HERO_RANK);
    bool valid = false;
    if (stored && stored->is_array() && stored->size() == 4 && (*stored)[2].is_array()) {
        // From 00:00 to 00:09 server time the stored ranking is not used and the server is asked.
        // From 00:10 on, a copy of the same day is enough.
        const bool settling = now.hour == 0 && now.minute < 10;
        const Reply::Fields fields(*stored);
        // A stored field that is no integer reads as none, which equals no number, so a damaged
        // copy is simply fetched again.
        valid = !settling && fields.integer(0) == now.month && fields.integer(1) == now.day &&
                fields.integer(3) == now.year;
    }
    if (!valid) {
        NetMng::sendServerMsg(NetSendCmd::GET_JJC_HERORANK);
        return;
    }
    if (s.heroRankHeld)
        showList(anyList(s.heroRankList), false);
    else
        buildHeroRank((*stored)[2]);
}

void JJCMng::setJJCHeroRank(const json& data) {
    buildHeroRank(data);
}

void JJCMng::buildHeroRank(const json& payload) {
    Player& s = player();
    s.heroRankList.clear();
    const Reply::Fields elements = Reply::Fields(payload).list(0);
    for (std::size_t p = 0; p < elements.size(); ++p) {
        // Skipped elements still use up their position: in a list of three with a null in the
        // middle, the last one is place 3.
        if (!elements.at(p).is_array()) continue;
        // The ranking's place is the element's position; a stored copy already carries it.
        json array = elements.at(p);
        // Just a four-field element gets its place added, counted from 1; a longer one is taken as
        // it is. The change is made on a copy, so the list written to the store below keeps its
        // elements and positions as received.
        if (array.size() == 4) array.push_back(static_cast<int>(p) + 1);
        auto entry = std::make_shared<JJCVO>();
        if (!entry->update(array)) continue;
        entry->isHeroRank = true;
        s.heroRankList.push_back(std::move(entry));
    }
    s.heroRankHeld = true;
    showList(anyList(s.heroRankList), false);
    const Clock now = serverClock();
    // The order [month, day, payload, year] matches the indexes getJJCHeroRank reads. The list is
    // wrapped in one more array so that the stored payload has the reply's shape.
    ShareMng::setGeneral(
        HERO_RANK,
        json::array({now.month, now.day, json::array({elements.isList() ? elements.json() : json::array()}),
                     now.year}));
}

// The records.

void JJCMng::getRecords() {
    Player& s = player();
    // The store is read once per player, and just when no records are held, so stored ones are not
    // added twice.
    if (!s.recordsLoaded) {
        s.recordsLoaded = true;
        if (s.records.empty()) {
            const json stored = ShareMng::getGeneral(JJC_RECORD).value_or(json());
            for (const auto& array : Reply::Fields(stored).list(0))
                if (auto record = JJCRecordVO::fromArray(array)) s.records.push_back(std::move(record));
            Sort::sortItems(s.records, Sort::sortJJCRecord<JJCRecordVO>);
            // Cut after sorting, so the records dropped are the last in sort order.
            if (s.records.size() > MAX_RECORDS) s.records.resize(MAX_RECORDS);
        }
    }
    const double age = monotonicNow() - s.lastRecordTime;
    // A negative lastRecordTime means no reply has come yet. A changed own rank also forces a
    // request, even within the interval.
    if (s.lastRecordTime >= 0 && age >= 0 && age < TIME_INTERVAL && s.lastRecordRank == ownRank()) {
        showList(anyList(s.records), false);
        return;
    }
    // Sends the id of the first record in sort order, or 0 when none is held.
    NetMng::sendServerMsg(NetSendCmd::GET_JJC_RECORDS, {s.records.empty() ? 0 : s.records.front()->id});
}

void JJCMng::updateRecords(const json& data) {
    Player& s = player();
    s.recordsLoaded = true;
    // The reply adds to the records held instead of replacing them; the sort and the cut below
    // bring the list back into shape.
    for (const auto& array : Reply::Fields(data).list(0))
        if (auto record = JJCRecordVO::fromArray(array)) s.records.push_back(std::move(record));
    s.lastRecordTime = monotonicNow();
    s.lastRecordRank = ownRank();
    Sort::sortItems(s.records, Sort::sortJJCRecord<JJCRecordVO>);
    bool removed = false;
    // Sorting has to come first, because records are dropped from the end.
    while (s.records.size() > MAX_RECORDS) {
        const int id = s.records.back()->id;
        s.records.pop_back();
        // A kept copy of the same fight still needs the replay.
        bool kept = false;
        // Replays are stored by record id, and two records can share one. If two have id 7 and one
        // is dropped, replay 7 stays until the other goes.
        for (const auto& record : s.records)
            kept = kept || record->id == id;
        if (!kept) {
            ShareMng::deleteVideo(std::to_string(id));
            removed = true;
        }
    }
    // The replay store is written once after the loop, and not at all when no replay was deleted.
    if (removed) ShareMng::flushVideo();
    showList(anyList(s.records), false);
    json list = json::array();
    for (const auto& record : s.records)
        list.push_back(record->toArray());
    // Wrapped in an array because getRecords reads the list as element 0.
    ShareMng::setGeneral(JJC_RECORD, json::array({list}));
}

// Line-ups.

void JJCMng::checkTip(const std::shared_ptr<JJCVO>& entry) {
    if (!entry) return;
    Player& s = player();
    if (auto it = s.lineUps.find(entry->id); it != s.lineUps.end()) {
        const double age = monotonicNow() - it->second.time;
        // A held line-up serves while the entry has the rank it was fetched at and the interval
        // has not passed.
        if (it->second.rank == entry->rank && age >= 0 && age < TIME_INTERVAL) {
            SceneMng::show<JJCTipUI>(entry, it->second.heroes);
            return;
        }
    }
    auto user = UserMng::bindUser();
    // The player's own entry is recognised by name and shown from the local heroes, without a
    // request.
    if (user && entry->name && *entry->name == user->name) {
        SceneMng::show<JJCTipUI>(entry, HeroMng::getOutHeros());
        return;
    }
    // The reply handler reads no entry id from the data, so the entry is remembered here, before
    // the request goes out.
    s.awaitedEntry = entry;
    NetMng::sendServerMsg(NetSendCmd::CHECK_USER_HEROS, {entry->id});
}

void JJCMng::addUserHeros(const json& data) {
    Player& s = player();
    // Nothing asked for: a stray reply.
    if (!s.awaitedEntry) return;
    // Taken out at once, so a second reply to the same request finds nothing awaited and is
    // ignored.
    const auto entry = std::move(s.awaitedEntry);
    s.awaitedEntry.reset();
    // One list of five additions applies to each hero of the line-up; a missing one counts as 0.
    const Reply::Fields additions = Reply::Fields(data).list(1);
    auto addition = [&](std::size_t i) { return additions.integer(i).value_or(0); };
    std::vector<std::shared_ptr<Hero>> heroes;
    for (const auto& array : Reply::Fields(data).list(0)) {
        const Reply::Fields fields(array);
        auto bId = fields.integer(0);
        // A hero element is [configuration id, total experience, star, props]. getItemByBId is
        // asked for a copy, so the values set below are not meant for the shared prototype. An
        // unknown id drops the hero but not the rest.
        auto hero = bId ? ItemMng::getItemByBId<Hero>(*bId) : nullptr;
        if (!hero) continue;
        hero->setTotalExp(fields.real(1).value_or(0));
        // Without a star in the reply the hero keeps the one it already has.
        hero->setStar(fields.integer(2).value_or(hero->star()));
        hero->strAdd = addition(0);
        hero->intAdd = addition(1);
        hero->agiAdd = addition(2);
        hero->nimAdd = addition(3);
        hero->HPAdd = addition(4);
        for (const auto& propArray : fields.list(3)) {
            auto propId = Reply::Fields(propArray).integer(0);
            auto prop = propId ? ItemMng::getItemByBId<Prop>(*propId) : nullptr;
            if (!prop) continue;
            prop->setTotalExp(Reply::Fields(propArray).real(1).value_or(0));
            hero->addProps(prop);
        }
        heroes.push_back(std::move(hero));
    }
    // Stored with the rank and time that checkTip compares, so opening the same entry again soon
    // needs no request.
    s.lineUps[entry->id] = LineUp{entry->rank, monotonicNow(), heroes};
    SceneMng::show<JJCTipUI>(entry, heroes);
}

// The challenge.

void JJCMng::challenge(int id) {
    auto user = UserMng::bindUser();
    const bool join = id == 0;
    // Worked out before sending: with 2 so far, the callback writes 3 as the new count. It writes
    // a total, not an increment.
    const int count = (user ? user->JJCNum : 0) + 1;
    // Raised before the request goes out and lowered first thing in the callback, whatever the
    // result, so a refusal does not leave it set.
    cancleHonour() = true;
    NetMng::sendServerMsg(NetSendCmd::CHALLENGE, {id}, [join, count](int result) {
        cancleHonour() = false;
        if (result == NetState::SET_SUCCESS) {
            BattleMng::myCamp() = 0;
            UserMng::update({27, count});
            // An id of 0 means joining: the player is told and the challenge list is requested
            // again. Any other id goes on to the battle value instead.
            if (join) {
                Notices::signals().told.emit(std::string(LangMng::CHALLENGE_SUCCESS));
                NetMng::sendServerMsg(NetSendCmd::GET_JJC_RANK);
            } else {
                UserMng::update({13, JJC_BATTTLE});
            }
        } else if (result == NetState::SET_FAILED) {
            RequestOutcome::tellMismatch();
        }
    });
}

// Replays.

void JJCMng::checkVideo(int recordId) {
    Player& s = player();
    const std::string key = std::to_string(recordId);
    if (auto stored = ShareMng::getVideo(key)) {
        // A stored replay is tested again before playing, since what is on disk may no longer
        // decode.
        if (playable(*stored)) {
            play(*stored);
            return;
        }
        // Damaged on disk: fetched again.
        ShareMng::deleteVideo(key);
        ShareMng::flushVideo();
    }
    // Remembered because the reply handler takes the record id from here and not from the data.
    s.awaitedVideo = recordId;
    NetMng::sendServerMsg(NetSendCmd::CHECK_VIDEO, {recordId});
}

void JJCMng::jjcBattleVideo(const json& data) {
    Player& s = player();
    if (!s.awaitedVideo) return;
    const int recordId = *s.awaitedVideo;
    s.awaitedVideo.reset();
    // An unplayable reply is logged and not stored, so the next checkVideo asks the server again.
    if (!playable(data)) {
        DebugMng::debug(BattleMng::ILLEGAL_CMDS, "JJCMng", DebugMng::ERROR);
        return;
    }
    ShareMng::setVideo(std::to_string(recordId), data);
    play(data);
}

void JJCMng::play(const json& video) {
    // The camp and the user value are set before the commands are handed over. A challenge sets
    // the camp to 0; a replay sets it to -1.
    BattleMng::myCamp() = -1;
    UserMng::update({13, JJC_BATTTLE});
    // The battle gets a copy: the stored replay stays whole for the next viewing.
    const json copy = video;
    BattleMng::updateBattleCmds(copy);
}

// Honour and rewards.

void JJCMng::exchange(int bId, int honour) {
    auto user = UserMng::bindUser();
    // Taken from the honour at the time of sending: 500 with a price of 120 gives 380, written
    // when the server agrees.
    const int after = (user ? user->honour : 0) - honour;
    NetMng::sendServerMsg(NetSendCmd::HONOUR_CHANGE, {bId}, [after](int result) {
        if (result == NetState::SET_SUCCESS) {
            UserMng::update({26, after});
            signals().exchanged.emit();
        } else if (result == NetState::SET_FAILED) {
            RequestOutcome::tellMismatch();
        }
    });
}

void JJCMng::getRewards() {
    NetMng::sendServerMsg(NetSendCmd::GET_JJC_REWARD, json::array(), [](int result) {
        if (result == NetState::SET_SUCCESS) {
            // The user is looked up again in the callback, as the one bound at sending time may be
            // gone. The signal goes out even when no user is bound.
            if (auto user = UserMng::bindUser()) user->isJJCRewardGotten = 1;
            UserMng::signals().rewardsChanged.emit();
        } else if (result == NetState::SET_FAILED) {
            RequestOutcome::tellMismatch();
        }
    });
}

const std::vector<std::shared_ptr<JJCExchange>>& JJCMng::exchangeList() {
    State& s = state();
    if (!s.exchangesBuilt) {
        // Set even if nothing is found, so the first call must come after the item configuration
        // is loaded; an empty list would be kept.
        s.exchangesBuilt = true;
        for (const auto& item : ItemMng::jjcExchangItems())
            if (item) s.exchanges.push_back(std::make_shared<JJCExchange>(*item));
    }
    return s.exchanges;
}

const std::vector<std::shared_ptr<JJCReward>>& JJCMng::rewardsList() {
    State& s = state();
    if (!s.rewardsBuilt) {
        // Built once like the exchange list, and under the same condition: the item configuration
        // comes first.
        s.rewardsBuilt = true;
        for (const auto& item : ItemMng::jjcRewardItems())
            if (item) s.rewards.push_back(std::make_shared<JJCReward>(*item));
        // Seven or more rewards are logged but not cut; the caller gets the full list.
        if (s.rewards.size() > 6) DebugMng::debug("竞技场奖励超过6位！", "JJCMng");
    }
    return s.rewards;
}
