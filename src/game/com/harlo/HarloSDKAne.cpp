#include "game/com/harlo/HarloSDKAne.h"

#include "engine/ext/ExtensionContext.h"
#include "game/net/DebugMng.h"

HarloSDKAne::HarloSDKAne() : context(engine::ExtensionContext::create(ID)) {
    if (!context) {
        DebugMng::debug(std::string("no extension ") + ID, "HarloSDKAne", DebugMng::ERROR);
        return;
    }
    statusToken = context->addStatusListener([this](const std::string& code, const std::string& level) {
        dispatchEventWith(STATUS, false, HarloStatus{code, level});
    });
}

HarloSDKAne::~HarloSDKAne() = default;

std::string HarloSDKAne::init(const std::string& cpId, const std::string& gameId,
                              const std::string& channelId) {
    if (context) context->call("init", {cpId, gameId, channelId});
    return "init call success";
}

std::string HarloSDKAne::login() {
    if (context) context->call("login", {});
    return "login call success";
}

void HarloSDKAne::pay(const std::string& orderId, const std::string& userId) {
    if (context) context->call("pay", {orderId, userId});
}
