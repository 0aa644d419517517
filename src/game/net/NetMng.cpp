#include "game/net/NetMng.h"

#include "engine/core/Juggler.h"
#include "game/GameContext.h"
#include "game/manager/SceneMng.h"
#include "game/net/DebugMng.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace {

struct Binding {
    NetMng::Handler handler;
    const void* owner;
    std::uint64_t id;
};
using Registry = std::map<int, Binding>;

struct State {
    bool exiting = false;
    bool busyShown = false;
    // Shared with the tokens of the bindings, so a token never reaches another context's registry.
    std::shared_ptr<Registry> registry = std::make_shared<Registry>();
    std::uint64_t nextBinding = 0;
    std::unique_ptr<NetRequest> main;
    std::unique_ptr<NetRequest> sub;
    // Declared after the channels: they go first, with the channels they point to still there.
    engine::Token mainBusyCheck;
    engine::Token subBusyCheck;
    // Game-server sends waiting for the channel, first in first out, drained as each request is
    // through (so a send from a completion callback queues behind those already waiting).
    std::deque<std::function<void()>> waiting;
    // Responses being handled (a handler may complete another channel's) and what waits for them.
    int responseDepth = 0;
    std::vector<std::function<void()>> afterResponse;
};

State& state() {
    return GameContext::state<State>();
}

bool outstanding(const State& s) {
    return (s.main && !s.main->isComplete()) || (s.sub && !s.sub->isComplete()) || !s.waiting.empty();
}

void showBusy() {
    State& s = state();
    s.busyShown = true;
    NetMng::signals().busy.emitHeard("NetMng::busy", true);
}

// The lock and the indicator follow every request of both channels.
void followRequests() {
    State& s = state();
    if (!s.main || s.main->isComplete()) s.mainBusyCheck.reset();
    if (!s.sub || s.sub->isComplete()) s.subBusyCheck.reset();
    bool waiting = outstanding(s);
    SceneMng::lockRequests(waiting);
    if (!waiting && s.busyShown) {
        s.busyShown = false;
        NetMng::signals().busy.emitHeard("NetMng::busy", false);
    }
}

// Shows the busy indicator if the channel's request is still outstanding 0.3 s from now.
void scheduleBusyCheck(engine::Token& slot, NetRequest* channel) {
    slot = engine::Juggler::shared().delayCall(NetMng::DELAY_SHOW_TIME, [channel] {
        if (!channel->isComplete()) showBusy();
    });
}

// Sends what waits while the game-server channel is idle (a send dropped for want of an address
// leaves it idle).
void drainSub() {
    State& s = state();
    while (s.sub && s.sub->isComplete() && !s.waiting.empty()) {
        auto send = std::move(s.waiting.front());
        s.waiting.pop_front();
        send();
    }
    followRequests();
}

// Runs `send` now when the game-server channel is idle and nothing waits before it, else in turn.
void whenSubIdle(std::function<void()> send) {
    State& s = state();
    if (!s.sub) return;
    s.waiting.push_back(std::move(send));
    drainSub();
}

std::unique_ptr<NetRequest> makeChannel(engine::HttpTransport& transport, const char* name) {
    auto channel = std::make_unique<NetRequest>(transport, name);
    channel->onActivity = [] { followRequests(); };
    channel->onFailure = [](std::function<void()> resend) {
        if (!state().exiting) NetMng::signals().askRetry.emitHeard("NetMng::askRetry", std::move(resend));
    };
    channel->onUnapplied = [] {
        if (!state().exiting) NetMng::signals().unapplied.emitHeard("NetMng::unapplied");
    };
    return channel;
}

} // namespace

bool& NetMng::exiting() {
    return state().exiting;
}

NetMng::Signals& NetMng::signals() {
    return GameContext::state<Signals>();
}

void NetMng::init(engine::HttpTransport& transport, const std::string& loginHost, int loginPort) {
    State& s = state();
    s.exiting = false;
    s.waiting.clear();
    s.mainBusyCheck.reset();
    s.subBusyCheck.reset();
    s.main.reset();
    s.sub.reset();
    s.registry->clear();
    s.main = makeChannel(transport, "login server");
    s.sub = makeChannel(transport, "game server");
    s.main->setUrl(loginHost, loginPort);
    NetRequest* main = s.main.get();
    main->onRetry = [main](const nlohmann::json& body, Callback callback) {
        showBusy();
        main->reSendMsg(body, std::move(callback));
    };
    NetRequest* sub = s.sub.get();
    sub->onRetry = [sub](const nlohmann::json& body, Callback callback) {
        showBusy();
        whenSubIdle([sub, body, callback] { sub->reSendMsg(body, callback); });
    };
    sub->onIdle = [] { drainSub(); };
}

engine::Token NetMng::registerReceiveCmd(int num, Handler handler, const void* owner) {
    State& s = state();
    if (s.registry->count(num)) {
        DebugMng::debug("reply " + std::to_string(num) + " is bound already", "NetMng");
        return {};
    }
    std::uint64_t id = ++s.nextBinding;
    (*s.registry)[num] = Binding{std::move(handler), owner, id};
    std::weak_ptr<Registry> weak = s.registry;
    return engine::Token([weak, num, id] {
        auto registry = weak.lock();
        if (!registry) return;
        auto it = registry->find(num);
        if (it != registry->end() && it->second.id == id) registry->erase(it);
    });
}

void NetMng::unRegisterCmd(int num, const void* owner) {
    auto& registry = *state().registry;
    auto it = registry.find(num);
    if (it != registry.end() && it->second.owner == owner) registry.erase(it);
}

bool NetMng::hasReceiveCmd(int num) {
    return state().registry->count(num) != 0;
}

void NetMng::afterResponse(std::function<void()> fn) {
    if (!fn) return;
    State& s = state();
    if (s.responseDepth == 0)
        fn();
    else
        s.afterResponse.push_back(std::move(fn));
}

NetMng::ResponseScope::ResponseScope() {
    ++state().responseDepth;
}

NetMng::ResponseScope::~ResponseScope() {
    State& s = state();
    if (--s.responseDepth > 0) return;
    // A deferred call may defer another: it runs in this same pass.
    for (std::size_t i = 0; i < s.afterResponse.size(); ++i) {
        auto fn = std::move(s.afterResponse[i]);
        fn();
    }
    s.afterResponse.clear();
}

void NetMng::excuteCmd(int num, const nlohmann::json& fields) {
    auto& registry = *state().registry;
    auto it = registry.find(num);
    if (it == registry.end()) {
        DebugMng::debug("no handler for reply " + std::to_string(num), "NetMng");
        return;
    }
    // The handler may unbind itself; keep it alive for the call.
    Handler handler = it->second.handler;
    handler(fields);
}

void NetMng::sendServerMsg(int command, const nlohmann::json& args, Callback callback, bool mode) {
    State& s = state();
    if (!s.sub) return;
    NetRequest* sub = s.sub.get();
    whenSubIdle([sub, command, args, callback = std::move(callback), mode] {
        sub->sendMsg(command, args, callback);
        if (mode && !sub->isComplete()) scheduleBusyCheck(state().subBusyCheck, sub);
    });
}

void NetMng::sendMainServerMsg(int command, const nlohmann::json& args, Callback callback, bool mode) {
    State& s = state();
    if (!s.main) return;
    s.main->sendMsg(command, args, std::move(callback));
    if (mode && !s.main->isComplete()) scheduleBusyCheck(s.mainBusyCheck, s.main.get());
}

void NetMng::resetUrl(const std::string& host, int port) {
    if (state().sub) state().sub->setUrl(host, port);
}

bool NetMng::isSubRegBusy() {
    return state().sub && !state().sub->isComplete();
}

bool NetMng::isWaiting() {
    return outstanding(state());
}

bool NetMng::hasWaitingSends() {
    return isSubRegBusy() || !state().waiting.empty();
}

NetRequest* NetMng::mainRequest() {
    return state().main.get();
}
NetRequest* NetMng::subRequest() {
    return state().sub.get();
}
