/*
 * Applies the server's changes to the bound player and tells the screens about them. `update`
 * reads one change by its field code, stores the value and notes the code in `updateFlags`; the
 * `render` timer later turns the noted codes into signals and clears them, so several changes
 * between two ticks are told once. `render` also drives the vigour countdown through
 * `updateVigour`. `init` registers the replies and installs the hooks, and binding a user starts
 * the timer; until then changes are ignored. The user, flags and timer belong to the session, the
 * chosen server and reply registrations to `State`.
 */
#include "game/manager/UserMng.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "game/GameContext.h"
#include "game/Session.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/items/ItemConst.h"
#include "game/common/items/Prop.h"
#include "game/common/items/System.h"
#include "game/common/items/User.h"
#include "game/common/items/Vip.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/JJCMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/Notices.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/ShareMng.h"
#include "game/modules/Alert/AlertKind.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/ReplyFields.h"
#include "game/net/ServerTimeMng.h"
#include "game/utils/NumUtil.h"

class Alert;

namespace {
constexpr const char* RENDER_TIMER = "UserMng.render";

// Pads to at least two digits: 7 gives "07", 42 gives "42".
std::string twoDigits(int value) {
    return (value < 10 ? "0" : "") + std::to_string(value);
}

// One change [field code, value], read by the kind of its field.
struct Change {
    int code = 0;
    double real = 0;  // silver, gold, experience, the grave-robbing start
    int integer = 0;  // every other number field
    std::string text; // the place
    int vigour = 0;   // code 3: [current vigour, next point time]
    double nextVigourTime = 0;
};

// Has to agree with the cases of `update` that store `real`: a code missing here would be read as
// an integer and leave `real` at 0.
bool isReal(int code) {
    return code == 1 || code == 2 || code == 6 || code == 31;
}

// None when the code is no integer or the value is not of its field's kind: the place is text
// (null for none), the vigour a pair [integer, real]. Codes that store nothing take any value.
std::optional<Change> readChange(const nlohmann::json& data) {
    const Reply::Fields fields(data);
    const auto code = fields.integer(0);
    if (!code) return std::nullopt;
    Change change;
    change.code = *code;
    // These codes need no value, so [5] alone is accepted. `update` stores nothing for them and
    // only notes the code.
    if (*code == 0 || *code == 5 || *code < 0 || *code > 32) return change;
    if (fields.size() < 2) return std::nullopt;
    const nlohmann::json& value = fields.at(1);
    if (*code == 13) {
        if (!value.is_null() && !value.is_string()) return std::nullopt;
        // A null place becomes empty text, which `changePlace` takes as the hub.
        change.text = Reply::text(value).value_or("");
    } else if (*code == 3) {
        const Reply::Fields pair(value);
        auto vigour = pair.integer(0);
        auto next = pair.real(1);
        // Both halves have to be readable, or the whole change is refused and neither the vigour
        // nor its time moves.
        if (!vigour || !next) return std::nullopt;
        change.vigour = *vigour;
        change.nextVigourTime = *next;
    } else if (isReal(*code)) {
        auto real = Reply::real(value);
        if (!real) return std::nullopt;
        change.real = *real;
    } else {
        auto integer = Reply::integer(value);
        if (!integer) return std::nullopt;
        change.integer = *integer;
    }
    return change;
}

bool holds(const std::vector<int>& flags, std::initializer_list<int> codes) {
    return std::any_of(flags.begin(), flags.end(),
                       [&](int f) { return std::find(codes.begin(), codes.end(), f) != codes.end(); });
}
} // namespace

UserMng::State& UserMng::state() {
    return GameContext::state<State>();
}

UserMng::Signals& UserMng::signals() {
    return GameContext::state<Signals>();
}

// Looked up at each call and not cached, because `restartSignIn` begins a new session.
UserMng::Player& UserMng::player() {
    return Session::current().user;
}

void UserMng::init() {
    auto& replies = state().replies;
    // Emptied first, so that a second `init` does not pile up registrations in the list.
    replies.clear();
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::UPDATE_USER, update));
    replies.push_back(NetMng::registerReceiveCmd(NetReceiveCmd::ERROR, error));
    installHooks();
}

// The hooks look up the user and the server when they are asked, not when installed, so they
// follow a later change of either. With no user bound the level is none and the last copy passed
// is 0.
void UserMng::installHooks() {
    ConfigMng::userLevel().install([]() -> std::optional<int> {
        if (auto user = bindUser()) return user->level();
        return std::nullopt;
    });
    ConfigMng::userLastCopyPassed().install([] {
        auto user = bindUser();
        return user ? user->isLastCopyPassed : 0;
    });
    ShareMng::curServerIndex().install([]() -> std::optional<int> {
        if (const auto& server = curServer()) return server->index;
        return std::nullopt;
    });
    Prop::resetPlayerBonuses().install([] {
        if (auto user = bindUser()) user->resetAddAttributes();
    });
}

std::shared_ptr<User> UserMng::bindUser() {
    return player().user;
}

void UserMng::bindUser(std::shared_ptr<User> user) {
    Player& s = player();
    s.user = std::move(user);
    // Binding null stops here. A timer that already runs then finds no user in `render` and does
    // nothing.
    if (!s.user) return;
    // Works out the vigour and its countdown texts before the first tick, without emitting
    // signals.
    updateVigour(false);
    s.renderTimer = IntervalTimer::Register(
        &s, RENDER_TIMER, [](TimerUnit&) { render(); }, RENDER_DELAY);
}

const std::optional<ServerVO>& UserMng::curServer() {
    return state().server;
}

// Through the hook from `installHooks` this also decides which server's keys `ShareMng` uses from
// its next call on.
void UserMng::curServer(std::optional<ServerVO> server) {
    state().server = std::move(server);
}

const std::vector<int>& UserMng::updateFlags() {
    return player().updateFlags;
}

// An item that is not found still gives a notice, with an empty name and quality 0.
void UserMng::showGain(int bId, int count) {
    auto item = ItemMng::getItemByBId<System>(bId, false);
    Notices::signals().gained.emit(item ? item->name : std::string(), item ? item->quality : 0, count);
}

// The server sends the new amount, not the difference, so each gain is worked out before the value
// is stored: silver going from 100 to 250 shows a gain of 150.
void UserMng::update(const nlohmann::json& change) {
    Player& s = player();
    User* user = s.user.get();
    if (!user || !change.is_array() || change.empty()) return;
    const auto read = readChange(change);
    if (!read) {
        // Stored, a value that is no number would stop the regeneration and the countdown.
        DebugMng::debug("UPDATE_USER entry skipped: " + change.dump(), "UserMng", DebugMng::ERROR);
        return;
    }
    const int code = read->code;
    const double real = read->real;
    const int integer = read->integer;
    ScreenLinks& links = ScreenLinks::get();
    switch (code) {
    case 1: {
        bool shown = false;
        // Kept as the real value: a 32-bit conversion would wrap a large amount.
        if (real > user->silver && ScreenLinks::ask(links.hubShown) &&
            !ScreenLinks::ask(links.cancleSilver)) {
            // Only the difference shown in the notice is cut to 32 bits. Without a notice the
            // silver is still stored below.
            showGain(SILVER_BID, NumUtil::toInt32(real - user->silver));
            shown = true;
        }
        user->silver = real;
        // Emitted after the store, so a listener that reads the user's silver finds the new
        // amount.
        if (shown) signals().silverGained.emit();
        break;
    }
    // Unlike silver, a gold gain is announced whatever screen is shown. Spending makes neither
    // sound nor notice.
    case 2:
        if (real > user->gold) {
            MusicMng::playEffect(MusicMng::GET_GOLD);
            showGain(GOLD_BID, NumUtil::toInt32(real - user->gold));
        }
        user->gold = real;
        break;
    case 3:
        user->curVigour = read->vigour;
        user->nextVigourTime = read->nextVigourTime;
        break;
    case 4:
        user->totalVigour = integer;
        // A time of -1 means full, with no countdown running. A larger total leaves room again, so
        // a whole interval starts now: 20 of 20 with a new total of 25 begins to fill. If the
        // total did not grow, the next `updateVigour` caps the vigour and sets -1 again.
        if (user->nextVigourTime == -1)
            user->nextVigourTime = static_cast<double>(ServerTimeMng::getTime() + User::VIGOUR_TIME);
        break;
    case 6:
        user->curExp = real;
        break;
    case 7:
        user->setLevel(integer);
        break;
    case 8: {
        // The old level has to be read before `setVipNum`. The sound plays for a rise such as 2 to
        // 3, but not when there was no VIP entry before, hence `had`.
        const int before = user->vip ? user->vip->level : -1;
        const bool had = user->vip != nullptr;
        user->setVipNum(integer);
        if (had && user->vip && user->vip->level > before) MusicMng::playEffect(MusicMng::VIP_LEVELUP);
        break;
    }
    case 9:
        user->strength = integer;
        break;
    case 10:
        user->intelligence = integer;
        break;
    case 11:
        user->agility = integer;
        break;
    case 12:
        user->nimbly = integer;
        break;
    case 13:
        user->inPlace = read->text;
        // Acts at once instead of waiting for `render`, and reads `inPlace`, which therefore has
        // to be set first.
        changePlace();
        break;
    case 26:
        // The check on `JJCMng` holds back only the notice; the honour is stored either way.
        if (integer > user->honour && !JJCMng::cancleHonour()) showGain(HONOUR_BID, integer - user->honour);
        user->honour = integer;
        break;
    case 31:
        user->curRobGraveTime = real;
        break;
    default: {
        // The order of both tables is the order of the field codes, so an entry must not be moved.
        // Code 14 is `buySilverNum` and code 24, at index 10, is `isLastCopyPassed`. Code 26 has
        // its own case above, which is why `arena` starts anew at 27.
        int* counters[] = {&user->buySilverNum,   &user->buyPocketNum,      &user->buyVigourNum,
                           &user->freeLotteryNum, &user->freeBarathrumNum,  &user->lotteryNum,
                           &user->barathrumNum,   &user->freeSpcialCopyNum, &user->specialCopyNum,
                           &user->baraLevel,      &user->isLastCopyPassed,  &user->JJCRank};
        int* arena[] = {&user->JJCNum, &user->buyJJCNum, &user->isJJCRewardGotten, &user->lastJJCRank};
        if (code >= 14 && code <= 25)
            *counters[code - 14] = integer;
        else if (code >= 27 && code <= 30)
            *arena[code - 27] = integer;
        else if (code == 32)
            user->goldStopRobGraveCount = integer;
        break;
    }
    }
    // Noted once the value is stored, so `render` never announces a change that is not there yet.
    // A code can stand in the list several times.
    s.updateFlags.push_back(code);
}

void UserMng::render() {
    Player& s = player();
    User* user = s.user.get();
    if (!user) return;
    Signals& told = signals();
    auto& flags = s.updateFlags;
    if (!flags.empty()) {
        // One code can raise several signals: 14 raises this one and the next, 8 this one and
        // `rewardsChanged`. Codes in none of these lists, such as 26, are just cleared.
        if (holds(flags, {1, 2, 6, 7, 8, 14})) told.numbersChanged.emit();
        if (holds(flags, {14})) told.silverPurchasesChanged.emit();
        if (holds(flags, {8})) told.rewardsChanged.emit();
        if (holds(flags, {3, 4})) told.vigourChanged.emit(user->curVigour, user->totalVigour);
        flags.clear();
    }
    // Runs on each tick while vigour is still filling, even with no code noted, so the countdown
    // keeps moving.
    if (user->nextVigourTime != -1) updateVigour(true);
}

void UserMng::updateVigour(bool redraw) {
    User* user = player().user.get();
    if (!user) return;
    // Full: the texts go to "00", the vigour is set to the total, and no signal is sent even with
    // `redraw`.
    if (user->nextVigourTime == -1) {
        user->nextMin = user->nextSec = "00";
        user->curVigour = user->totalVigour;
        return;
    }
    const double now = static_cast<double>(ServerTimeMng::getTime());
    // Brings the vigour and the time of the next point up to `now`, so the cap and the countdown
    // below have to come after it.
    User::regenerateVigour(user->curVigour, user->nextVigourTime, user->totalVigour, now);
    if (user->curVigour >= user->totalVigour) {
        user->curVigour = user->totalVigour;
        // Stops `render` from calling here on later ticks. The signals below still go out this
        // once, so the screens get the full value and "00".
        user->nextVigourTime = -1;
        user->nextMin = user->nextSec = "00";
    } else {
        // The time left until the next point, read from the point's own time.
        const double seconds = std::max(0.0, (user->nextVigourTime - now) / 1000);
        // With 125 seconds left the texts are "02" and "05". Minutes are not split into hours, so
        // 3900 seconds give "65" and "00".
        user->nextMin = twoDigits(NumUtil::toInt32(seconds / 60));
        user->nextSec = twoDigits(NumUtil::toInt32(std::fmod(seconds, 60)));
    }
    if (redraw) {
        signals().vigourChanged.emit(user->curVigour, user->totalVigour);
        signals().vigourTimeChanged.emit(user->nextMin, user->nextSec);
    }
}

void UserMng::changePlace() {
    User* user = player().user.get();
    if (!user) return;
    // Has to come before the new screen is shown, since it empties the layers that screen may go
    // onto.
    SceneMng::clearAll();
    ScreenLinks& links = ScreenLinks::get();
    if (user->inPlace.empty()) {
        // If no screen has filled its link nothing is shown, but the music still changes.
        ScreenLinks::tell(links.showHub);
        MusicMng::playBg(MusicMng::UI);
    } else {
        // A sign-in straight back into an unfinished battle is worth a line.
        std::cerr << "elmstride: entering the battle of place " << user->inPlace << "\n";
        ScreenLinks::tell(links.showBattle, user->inPlace);
        MusicMng::playBg(MusicMng::BATTLE);
    }
}

// A reply without a readable code equals neither number and is ignored, as are other codes.
void UserMng::error(const nlohmann::json& data) {
    const auto code = Reply::Fields(data).integer(0);
    if (code == 0) {
        SceneMng::show<Alert>(AlertKind::OK, LangMng::VERSION_ERROR);
    } else if (code == 1) {
        restartSignIn();
    }
}

// The work waits in the alert's callback, so until that runs the current session and its screens
// stay.
void UserMng::restartSignIn() {
    SceneMng::show<Alert>(AlertKind::OK, LangMng::RESTART, [] {
        // The old screens go while their session is still the current one. The sign-in is asked
        // for last, so that the new login screen belongs to the new session.
        SceneMng::clearAll();
        // Nothing of this player outlives the sign-in that starts now.
        Session::begin();
        ScreenLinks::tell(ScreenLinks::get().signInAgain);
    });
}
