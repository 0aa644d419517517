/*
 * Connects the publisher's bridge to sign-in and payment. init creates the bridge, listens to its
 * status events and starts the login. onStatus then either announces a sign-in through the
 * loggedIn signal or starts a timer whose firings ask the game server whether the current order is
 * paid. unipayAsyn makes the order id that those checks carry. init hands the identifiers to the
 * bridge once, so they have to be set before it.
 */
#include "game/platformHarlo/PlatHarloMng.h"

#include "engine/core/Clock.h"
#include "game/GameContext.h"
#include "game/com/harlo/HarloSDKAne.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/ShareMng.h"
#include "game/manager/UserMng.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetState.h"
#include "game/platformHarlo/PlatHarloCmd.h"

#include <algorithm>
#include <any>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

constexpr const char* PAY_CHECK = "payCheck";

} // namespace

struct PlatHarloMng::State {
    Ids ids;
    std::string orderId;
    TimerToken payCheck;
    std::mt19937 random{std::random_device{}()};
    // Null until init has run; isInited, login and unipayAsyn test it.
    std::unique_ptr<HarloSDKAne> bridge;
    // After the bridge: the listener goes before the bridge it listens to.
    engine::Token statusToken;
    bool loginAwaited = false;
};

PlatHarloMng::State& PlatHarloMng::state() {
    return GameContext::state<State>();
}

PlatHarloMng::Ids& PlatHarloMng::ids() {
    return state().ids;
}

bool PlatHarloMng::isInited() {
    return static_cast<bool>(state().bridge);
}

void PlatHarloMng::connect() {
    ScreenLinks::get().unipay = [] { unipayAsyn(); };
}

void PlatHarloMng::init() {
    State& s = state();
    // A second call changes nothing and starts no second login.
    if (s.bridge) return;
    s.bridge = std::make_unique<HarloSDKAne>();
    DebugMng::debug(s.bridge->init(s.ids.appId, s.ids.appKey, s.ids.channelId), "PlatHarloMng");
    s.statusToken = s.bridge->addEventListener(HarloSDKAne::STATUS, [](engine::Event& e) {
        // The pointer form of any_cast gives null for another payload type, so such an event is
        // skipped instead of throwing.
        if (const auto* status = std::any_cast<HarloStatus>(&e.data())) onStatus(status->code, status->level);
    });
    // Comes after the listener is in place, so that no status of this login is missed.
    login();
}

void PlatHarloMng::login() {
    if (auto& bridge = state().bridge) DebugMng::debug(bridge->login(), "PlatHarloMng");
}

void PlatHarloMng::showTool(bool) {}

const std::string& PlatHarloMng::orderId() {
    return state().orderId;
}

bool PlatHarloMng::isPolling() {
    return static_cast<bool>(state().payCheck);
}

// Builds the form 8-4-4-4-12 in lowercase hex; the last group is eight digits of the clock
// followed by four random ones.
std::string PlatHarloMng::createGUID() {
    State& s = state();
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    // round(random x 15): 0 and f come half as often as the others, as the publisher's own ids do.
    auto digits = [&](int count) {
        std::string out;
        for (int i = 0; i < count; ++i)
            out += "0123456789abcdef"[std::lround(unit(s.random) * 15)];
        return out;
    };
    char time[32];
    std::snprintf(time, sizeof time, "%08llX", static_cast<unsigned long long>(engine::wallClockMs()));
    std::string stamp = time;
    // Keeps the low 32 bits of the time: 1700000000000 ms is 18BCFE56800 in hex, of which CFE56800
    // stays. The padding to eight digits above keeps the start position from going below zero.
    stamp = stamp.substr(stamp.size() - 8);
    std::string guid =
        digits(8) + "-" + digits(4) + "-" + digits(4) + "-" + digits(4) + "-" + stamp + digits(4);
    std::transform(guid.begin(), guid.end(), guid.begin(), [](unsigned char c) { return std::tolower(c); });
    return guid;
}

void PlatHarloMng::unipayAsyn() {
    State& s = state();
    const auto& server = UserMng::curServer();
    // Server 3 gives an id that starts with 3_, and 0 stands in when no server is chosen. A new
    // order replaces the previous id, so later checks ask about the new one only.
    s.orderId = std::to_string(server ? server->index : 0) + "_" + createGUID();
    if (s.bridge) s.bridge->pay(s.orderId, ShareMng::UDID());
}

// Runs on each firing of the payment timer and stops it on a paid answer or at the last count,
// whichever comes first.
void PlatHarloMng::checkPay() {
    State& s = state();
    TimerUnit* unit = s.payCheck.get();
    if (!unit) return;
    // Read before the send, while the timer unit is known to exist; the reply callback may drop
    // it.
    const bool last = unit->currentCount >= PAY_CHECK_MAX;
    // The check never queues behind another game-server request: this firing just counts.
    if (!NetMng::isSubRegBusy() && NetMng::subRequest() && NetMng::subRequest()->hasUrl())
        NetMng::sendServerMsg(
            PlatHarloCmd::MORROW_AN_PAY_CHECK, {s.orderId},
            [](int result) {
                if (result == NetState::SET_SUCCESS) state().payCheck.reset();
            },
            false);
    // The limit holds even when this firing sent nothing because the channel was busy.
    if (last) s.payCheck.reset();
}

void PlatHarloMng::onStatus(const std::string& code, const std::string& level) {
    State& s = state();
    // Leaving the payment window does not tell whether the order was paid, so this status starts
    // the checks with the server.
    if (code == HarloSDKAne::PAY_USER_EXIT) {
        // The arrow calls the timer's own reset and keeps the timer, so a repeated exit starts no
        // second one; payCheck.reset() with a dot, as in checkPay, drops it.
        if (s.payCheck)
            s.payCheck->reset();
        else
            s.payCheck = IntervalTimer::Register(
                &s, PAY_CHECK, [](TimerUnit&) { checkPay(); }, PAY_CHECK_DELAY);
        s.payCheck->exec(true);
        return;
    }
    if (code != HarloSDKAne::LOGIN_SUCCESS) return;
    if (level.empty()) {
        DebugMng::debug("login_success without a user id", "PlatHarloMng", DebugMng::ERROR);
        return;
    }
    // Only a login screen waiting for the publisher takes a sign-in: a repeat once the player is
    // signed in (or on the way) changes no identifier and builds no screen.
    if (!s.loginAwaited) {
        DebugMng::debug("login_success ignored: already signed in", "PlatHarloMng");
        return;
    }
    // Set before the signal, because requests sent by its listeners carry this identifier.
    ShareMng::UDID(level);
    signals().loggedIn.emit();
}

// onStatus reads this flag but does not clear it, so the caller has to turn it off when the wait
// is over.
void PlatHarloMng::awaitLogin(bool waiting) {
    state().loginAwaited = waiting;
}

PlatHarloMng::Signals& PlatHarloMng::signals() {
    return GameContext::state<Signals>();
}
