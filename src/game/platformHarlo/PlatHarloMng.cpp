#include "game/platformHarlo/PlatHarloMng.h"

#include "game/com/harlo/HarloSDKAne.h"
#include "game/manager/ShareMng.h"
#include "game/modules/login/LoginUI.h"
#include "game/net/DebugMng.h"

#include <any>

std::unique_ptr<HarloSDKAne>& PlatHarloMng::bridge() {
    static std::unique_ptr<HarloSDKAne> b;
    return b;
}

engine::Token& PlatHarloMng::statusToken() {
    static engine::Token t;
    return t;
}

void PlatHarloMng::init() {
    if (bridge()) return;
    bridge() = std::make_unique<HarloSDKAne>();
    DebugMng::debug(bridge()->init(ids.appId, ids.appKey, ids.channelId), "PlatHarloMng");
    statusToken() = bridge()->addEventListener(HarloSDKAne::STATUS, [](engine::Event& e) {
        if (const auto* status = std::any_cast<HarloStatus>(&e.data())) onStatus(status->code, status->level);
    });
    login();
}

void PlatHarloMng::login() {
    if (bridge()) DebugMng::debug(bridge()->login(), "PlatHarloMng");
}

void PlatHarloMng::clear() {
    statusToken().reset();
    bridge().reset();
}

void PlatHarloMng::onStatus(const std::string& code, const std::string& level) {
    if (code != HarloSDKAne::LOGIN_SUCCESS) return;
    if (level.empty()) {
        DebugMng::debug("login_success without a user id", "PlatHarloMng", DebugMng::ERROR);
        return;
    }
    ShareMng::UDID(level);
    if (LoginUI::isInited()) LoginUI::Myself()->onLoginSuccess();
}
