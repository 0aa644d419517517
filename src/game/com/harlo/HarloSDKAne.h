#pragma once

#include "engine/core/EventDispatcher.h"
#include "engine/core/Token.h"

#include <memory>
#include <string>

namespace engine {
class ExtensionContext;
}

// A status event of the publisher's extension, passed on unchanged as the data of a "status" event.
struct HarloStatus {
    std::string code;
    std::string level;
};

// The bridge to the publisher's account and payment extension. Answers arrive later as status
// events: "login_success" with the user identifier as level, "pay_user_exit".
class HarloSDKAne : public engine::EventDispatcher {
public:
    static constexpr const char* ID = "com.harlo.harlosdk";
    static constexpr const char* STATUS = "status";
    static constexpr const char* LOGIN_SUCCESS = "login_success";
    static constexpr const char* PAY_USER_EXIT = "pay_user_exit";

    HarloSDKAne();
    ~HarloSDKAne() override;

    std::string init(const std::string& cpId, const std::string& gameId, const std::string& channelId);
    std::string login();
    void pay(const std::string& orderId, const std::string& userId);

private:
    std::shared_ptr<engine::ExtensionContext> context;
    engine::Token statusToken;
};
