/*
 * Follows one grave robbery from start to outcome and keeps the last outcomes in the session and
 * in the local store. tick compares the server's time with the user's curRobGraveTime and, once
 * the robbery has run out, has endRob send its end. Outcomes arrive through updateGraveInfo, which
 * merges them into the records, stores them and signals the change. A robbery is known by its
 * start time throughout: in the records, in the stored answer and on the user.
 */
#include "game/manager/RobGraveMng.h"

#include "game/GameContext.h"
#include "game/Session.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/items/BaseItem.h"
#include "game/common/items/Copy.h"
#include "game/common/items/User.h"
#include "game/common/vo/RobGraveVO.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"
#include "game/net/ReplyFields.h"
#include "game/net/ServerTimeMng.h"
#include "game/utils/NumUtil.h"
#include "game/utils/Sort.h"

#include <chrono>
#include <cmath>
#include <cstdio>

namespace {

constexpr int SHOWN_ITEMS[] = {100001, 100002, 100003, 100004, 100005, 100007};

std::string twoDigits(int value) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d", value);
    return text;
}

} // namespace

RobGraveMng::State& RobGraveMng::state() {
    return GameContext::state<State>();
}

RobGraveMng::Player& RobGraveMng::player() {
    return Session::current().graves;
}

RobGraveMng::Signals& RobGraveMng::signals() {
    return GameContext::state<Signals>();
}

void RobGraveMng::init() {
    State& s = state();
    // Dropped first, since a plain assignment would register the new handler while the old token
    // is still held.
    s.reply.reset();
    s.reply = NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_ROB_GRAVE_INFO,
                                         [](const nlohmann::json& data) { updateGraveInfo(data); });
}

RobGraveMng::Player& RobGraveMng::history() {
    Player& p = player();
    if (!p.read) {
        // Set before the merge and even when nothing is stored, so the store is read once per
        // session record. The stored value has the shape of a reply, which lets merge read both.
        p.read = true;
        if (auto stored = ShareMng::getGeneral(ROB_GRAVE)) merge(*stored);
    }
    return p;
}

void RobGraveMng::signIn() {
    history();
}

const std::vector<std::shared_ptr<RobGraveVO>>& RobGraveMng::records() {
    return player().records;
}

std::string RobGraveMng::infoText() {
    std::string text;
    for (const auto& record : player().records)
        text += record->toString();
    return text;
}

// The start time of the last robbery whose end was answered, as endRob stored it. Anything but a
// finite number counts as none.
std::optional<double> RobGraveMng::storedStart() {
    auto stored = ShareMng::getGeneral(CUR_ROB_GRAVE);
    if (!stored || !stored->is_number()) return std::nullopt;
    const double value = stored->get<double>();
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

std::optional<std::string> RobGraveMng::storedDate() {
    auto stored = ShareMng::getGeneral(LAST_ROB_GRAVE_DATE);
    if (!stored || !stored->is_string() || stored->get<std::string>().empty()) return std::nullopt;
    return stored->get<std::string>();
}

// Tells tick whether an end still has to be sent. True without a user, so nothing is sent then;
// true also while the top layer has a child, which puts the sending off until a later tick.
bool RobGraveMng::isLastRobEnded() {
    auto user = UserMng::bindUser();
    if (!user || user->curRobGraveTime == -1) return true;
    if (auto& top = SceneMng::topLayer(); top && top->numChildren() > 0) return true;
    for (const auto& record : player().records)
        if (record->startTime == user->curRobGraveTime) return true;
    auto answered = storedStart();
    return answered && *answered == user->curRobGraveTime;
}

std::vector<std::shared_ptr<BaseItem>> RobGraveMng::showItems() {
    std::vector<std::shared_ptr<BaseItem>> items;
    for (int bId : SHOWN_ITEMS)
        if (auto item = ItemMng::getItemByBId<BaseItem>(bId, false)) items.push_back(std::move(item));
    return items;
}

void RobGraveMng::startRob() {
    NetMng::sendServerMsg(NetSendCmd::START_ROB_GRAVE, nlohmann::json::array(), [](int result) {
        if (result == NetState::SET_FAILED) RequestOutcome::tellMismatch();
    });
}

// Padded to a fixed width, month 3 giving "03", so that two dates can be compared as plain
// strings.
std::string RobGraveMng::serverDate() {
    const auto date =
        Copy::localDate(static_cast<double>(ServerTimeMng::getTime())).value_or(Copy::LocalDate{});
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// With 2 stops counted and today's date stored the result is 3, a price of 60; with another day's
// date stored it is 1, a price of 20. With no date stored the user's count is taken as it stands.
int RobGraveMng::stopCount() {
    auto user = UserMng::bindUser();
    const int counted = user ? user->goldStopRobGraveCount : 0;
    auto last = storedDate();
    if (last && *last != serverDate()) return 1;
    return counted + 1;
}

void RobGraveMng::endRob(bool forGold) {
    auto user = UserMng::bindUser();
    if (!user) return;
    if (!forGold) {
        NetMng::sendServerMsg(NetSendCmd::END_ROB_GRAVE, nlohmann::json::array(), [](int result) {
            // The user is looked up again, as the reply comes later. Success and failure both
            // count as an answer: storing the start time makes isLastRobEnded true, so tick stops
            // asking. Any other result stores nothing and tick may ask again.
            auto player = UserMng::bindUser();
            if (player && (result == NetState::SET_SUCCESS || result == NetState::SET_FAILED))
                ShareMng::setGeneral(CUR_ROB_GRAVE, player->curRobGraveTime);
        });
        return;
    }
    const int count = stopCount();
    const int price = GOLD_PER_STOP * count;
    if (user->gold < price) {
        ConfigMng::guideGoldBuy(price);
        return;
    }
    // The gold left and the date are fixed when the request is sent, so the reply applies the
    // price the player was asked for even if either has changed since.
    const double goldAfter = user->gold - price;
    const std::string today = serverDate();
    // Held weakly, so a waiting request does not keep a replaced user alive. In the reply an
    // expired record and an absent user would both be null and compare equal, hence the second
    // test there.
    std::weak_ptr<User> asked = user;
    NetMng::sendServerMsg(NetSendCmd::STOP_ROB_GRAVE, {count}, [asked, count, goldAfter, today](int result) {
        ShareMng::setGeneral(LAST_ROB_GRAVE_DATE, today);
        // A later sign-in replaced the record: the stop was not its.
        if (asked.lock() != UserMng::bindUser() || !asked.lock()) return;
        if (result == NetState::SET_SUCCESS) {
            UserMng::update({32, count});
            UserMng::update({2, goldAfter});
            UserMng::update({31, -1});
        } else if (result == NetState::SET_FAILED) {
            RequestOutcome::tellMismatch();
        }
    });
}

void RobGraveMng::merge(const nlohmann::json& data) {
    const Reply::Fields outcomes = Reply::Fields(data).list(0);
    if (!outcomes.isList()) return;
    Player& s = player();
    // Works on a copy that replaces the records only at the end. A payload without a list leaves
    // them as they were, and an unreadable outcome is skipped alone.
    std::vector<std::shared_ptr<RobGraveVO>> all = s.records;
    for (const auto& array : outcomes) {
        auto record = RobGraveVO::fromArray(array);
        if (!record) continue;
        // One outcome per robbery: a later copy replaces the one held.
        std::erase_if(all, [&](const auto& held) { return held->startTime == record->startTime; });
        all.push_back(std::move(record));
    }
    Sort::sortItems(all, Sort::sortRobGraveRecord<RobGraveVO>);
    // Sorted oldest first, so the surplus is cut from the front: 12 held and 3 new robberies make
    // 15, and the first 3 go.
    if (all.size() > MAX_INFO_NUM) all.erase(all.begin(), all.end() - MAX_INFO_NUM);
    s.records = std::move(all);
}

void RobGraveMng::updateGraveInfo(const nlohmann::json& data) {
    // Tested before anything else, so a malformed reply neither rewrites the store nor signals a
    // change.
    if (!Reply::Fields(data).list(0).isList()) return;
    Player& s = history();
    merge(data);
    nlohmann::json list = nlohmann::json::array();
    for (const auto& record : s.records)
        list.push_back(record->toArray());
    // The outer array gives the stored value the shape [[records]], which merge expects when
    // history reads it back.
    ShareMng::setGeneral(ROB_GRAVE, nlohmann::json::array({list}));
    signals().recordsChanged.emit();
}

// The price is filled in even without a user, as "E20". The phase stays Unchanged, with no time
// text, when there is no user or when the elapsed time is negative, exactly 0 or exactly ROB_TIME.
RobGraveMng::Clock RobGraveMng::tick() {
    Clock clock;
    clock.price = "E" + std::to_string(stopPrice());
    auto user = UserMng::bindUser();
    if (!user) return clock;
    const double start = user->curRobGraveTime;
    const double elapsed = static_cast<double>(ServerTimeMng::getTime()) - start;
    if (start == -1 || elapsed > ROB_TIME) {
        // While sends are waiting no end is sent, so the ticks do not pile up requests before the
        // first is answered.
        if (!isLastRobEnded() && !NetMng::hasWaitingSends()) endRob(false);
        clock.phase = Clock::Phase::Idle;
        clock.time = "a10b00";
    } else if (elapsed > 0 && elapsed < ROB_TIME) {
        // Times are in milliseconds: 126000 elapsed leaves 474 seconds, shown as "a07b54". Under
        // 600 seconds remain, so the minutes have one digit and the zero before them is fixed.
        const int left = NumUtil::toInt32((ROB_TIME - elapsed) / 1000);
        clock.phase = Clock::Phase::Running;
        clock.time = "a0" + std::to_string(left / 60) + "b" + twoDigits(left % 60);
    }
    return clock;
}
