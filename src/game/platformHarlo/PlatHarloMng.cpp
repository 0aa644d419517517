#include "game/platformHarlo/PlatHarloMng.h"

#include "game/GameContext.h"
#include "game/com/harlo/HarloSDKAne.h"
#include "game/manager/ShareMng.h"
#include "game/modules/login/LoginUI.h"
#include "game/net/DebugMng.h"

#include <any>

struct PlatHarloMng::State {
    Ids ids;
    std::unique_ptr<HarloSDKAne> bridge;
    // After the bridge: the listener goes before the bridge it listens to.
    engine::Token statusToken;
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

void PlatHarloMng::init() {
    State& s = state();
    if (s.bridge) return;
    s.bridge = std::make_unique<HarloSDKAne>();
    DebugMng::debug(s.bridge->init(s.ids.appId, s.ids.appKey, s.ids.channelId), "PlatHarloMng");
    s.statusToken = s.bridge->addEventListener(HarloSDKAne::STATUS, [](engine::Event& e) {
        if (const auto* status = std::any_cast<HarloStatus>(&e.data())) onStatus(status->code, status->level);
    });
    login();
}

void PlatHarloMng::login() {
    if (auto& bridge = state().bridge) DebugMng::debug(bridge->login(), "PlatHarloMng");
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
