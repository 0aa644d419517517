#include "game/net/NetMng.h"

#include "engine/core/Juggler.h"
#include "engine/core/Timeouts.h"
#include "game/modules/Alert/NetBusyUI.h"
#include "game/net/DebugMng.h"

#include <map>
#include <memory>

namespace {

struct Binding {
    NetMng::Handler handler;
    const void* owner;
};

struct State {
    std::map<int, Binding> registry;
    std::unique_ptr<NetRequest> main;
    std::unique_ptr<NetRequest> sub;
    engine::Token mainBusyCheck;
    engine::Token subBusyCheck;
    // Game-server sends waiting for the channel, each trying again every 15 ms.
    std::map<std::uint64_t, engine::Token> waiting;
    std::uint64_t nextWait = 0;
};

State& state() {
    static State s;
    return s;
}

// Shows the busy indicator if the channel is still busy 0.3 s from now.
void scheduleBusyCheck(engine::Token& slot, NetRequest* channel) {
    slot = engine::Juggler::shared().delayCall(NetMng::DELAY_SHOW_TIME, [channel] {
        if (!channel->isComplete()) NetBusyUI::Myself()->onShow();
    });
}

// Runs `send` once the game-server channel is idle, trying again every 15 ms.
void whenSubIdle(std::function<void()> send) {
    State& s = state();
    if (!s.sub) return;
    if (s.sub->isComplete()) {
        send();
        return;
    }
    std::uint64_t id = ++s.nextWait;
    s.waiting[id] = engine::Timeouts::shared().set(NetMng::WAIT_TIME, [id, send = std::move(send)] {
        auto& waiting = state().waiting;
        auto it = waiting.find(id);
        if (it == waiting.end()) return;
        waiting.erase(it);
        whenSubIdle(send);
    });
}

} // namespace

void NetMng::init(engine::HttpTransport& transport, const std::string& loginHost, int loginPort) {
    clear();
    State& s = state();
    s.main = std::make_unique<NetRequest>(transport, "mainReq");
    s.sub = std::make_unique<NetRequest>(transport, "subReq");
    s.main->setUrl(loginHost, loginPort);
    NetRequest* main = s.main.get();
    main->onRetry = [main](const nlohmann::json& body, Callback callback) {
        NetBusyUI::Myself()->onShow();
        main->reSendMsg(body, std::move(callback));
    };
    NetRequest* sub = s.sub.get();
    sub->onRetry = [sub](const nlohmann::json& body, Callback callback) {
        NetBusyUI::Myself()->onShow();
        whenSubIdle([sub, body, callback] { sub->reSendMsg(body, callback); });
    };
}

void NetMng::registerReceiveCmd(int num, Handler handler, const void* owner) {
    auto& registry = state().registry;
    if (registry.count(num)) {
        DebugMng::debug("reply " + std::to_string(num) + " is bound already", "NetMng");
        return;
    }
    registry[num] = Binding{std::move(handler), owner};
}

void NetMng::unRegisterCmd(int num, const void* owner) {
    auto& registry = state().registry;
    auto it = registry.find(num);
    if (it != registry.end() && it->second.owner == owner) registry.erase(it);
}

bool NetMng::hasReceiveCmd(int num) {
    return state().registry.count(num) != 0;
}

void NetMng::excuteCmd(int num, const nlohmann::json& fields) {
    auto& registry = state().registry;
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

NetRequest* NetMng::mainRequest() {
    return state().main.get();
}
NetRequest* NetMng::subRequest() {
    return state().sub.get();
}

void NetMng::clear() {
    State& s = state();
    exiting = false;
    s.waiting.clear();
    s.mainBusyCheck.reset();
    s.subBusyCheck.reset();
    s.main.reset();
    s.sub.reset();
    s.registry.clear();
}
