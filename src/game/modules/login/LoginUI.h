#pragma once

#include "game/common/display/BaseUI.h"

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class TextField;
}

// The first screen after start-up: asks the login server for the server list, points the
// game-server channel at the chosen server and asks it who the player is.
class LoginUI : public BaseUI {
public:
    static const std::shared_ptr<LoginUI>& Myself() { return single<LoginUI>(); }
    static bool isPopUp() { return instance<LoginUI>() && instance<LoginUI>()->BaseUI::isPopUp(); }
    static bool isInited() { return instance<LoginUI>() != nullptr; }

    // The publisher signed the player in: the screen enters its "enter" state and asks for the list.
    void onLoginSuccess();
    // 0 until the publisher's login succeeded, then 1.
    int loginState() const { return state_; }
    // Command 1 on the login server with the client version and the stored notice id.
    void getServerList();
    void setServerList(const nlohmann::json& data);
    void setNotice(const nlohmann::json& data);
    // An empty nickname waits for the nickname dialog; any other goes on with `next`.
    void setWhoIam(const nlohmann::json& data);
    void next(const std::string& name = "");
    void setUserAllInfo(const nlohmann::json& data);
    // The sign-in reply's arrays to the managers of the player's state, in the order they need.
    static void handOver(const nlohmann::json& data);
    void destroy() override;

    int lastServerIndex() const { return lastServerIndex_; }
    const std::string& notice() const { return notice_; }

protected:
    void initialize() override;

private:
    friend class BaseUI;
    LoginUI() : BaseUI(BASE_LAYER) {}

    int state_ = 0;
    int lastServerIndex_ = 0;
    bool serverChosen_ = false;
    std::string notice_;
    std::shared_ptr<engine::TextField> status_;
    std::vector<engine::Token> replies_;
};
