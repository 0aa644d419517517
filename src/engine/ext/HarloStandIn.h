#pragma once

#include "engine/ext/ExtensionContext.h"

namespace engine {

// Desktop stand-in of the publisher's account and payment extension: sign-in always succeeds with the
// "publisher.user" setting or a user id generated once and kept in local storage; a payment view is
// left after the host's delay.
class HarloStandIn final : public ExtensionContext {
public:
    static constexpr const char* extensionId = "com.harlo.harlosdk";

    HarloStandIn() : ExtensionContext(extensionId) {}

    std::string call(std::string name, std::vector<std::string> args) override;

    // Where the generated user id is kept.
    static constexpr const char* store = "harlosdk";
    static constexpr const char* userKey = "userId";

private:
    static std::string userId();
};

} // namespace engine
