#pragma once

#include "engine/core/Token.h"
#include "engine/ext/ExtensionContext.h"
#include "game/com/harlo/HarloSDKAne.h"

#include <string>
#include <vector>

namespace engine {
class KeyValueDb;
}

// Desktop stand-in of the publisher's account and payment extension: sign-in always succeeds with
// the configured user id or one generated once and kept in local storage; a payment view is left
// after a delay.
class HarloStandIn final : public engine::ExtensionContext {
public:
    static constexpr const char* extensionId = HarloSDKAne::ID;

    struct Host {
        // The sign-in user id; empty for the generated one.
        std::string user;
        // Keeps the generated user id between runs; not owned, must outlive the stand-ins.
        engine::KeyValueDb* storage = nullptr;
        // Time from "pay" to "pay_user_exit".
        double payExitDelayMs = 1000;
    };

    explicit HarloStandIn(Host host) : ExtensionContext(extensionId), host_(std::move(host)) {}
    // Makes it the publisher extension of this desktop until the token goes.
    static engine::Token install(Host host);

    std::string call(std::string name, std::vector<std::string> args) override;

    // Where the generated user id is kept.
    static constexpr const char* store = "harlosdk";
    static constexpr const char* userKey = "userId";

private:
    std::string userId() const;
    Host host_;
};
