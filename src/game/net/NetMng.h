#pragma once

#include "game/net/NetRequest.h"

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class HttpTransport;
}

// The two request channels (login server and game server) and the registry of reply handlers.
class NetMng {
public:
    using Handler = std::function<void(const nlohmann::json& fields)>;
    using Callback = NetRequest::Callback;

    // Busy indicator delay (ms) and the wait step of a busy game-server channel (ms).
    static constexpr double DELAY_SHOW_TIME = 300;
    static constexpr double WAIT_TIME = 15;

    // Set while the application exits: a failed request then opens no retry alert.
    static inline bool exiting = false;

    // Empties the registry and creates both channels; the login-server channel gets its address.
    static void init(engine::HttpTransport& transport, const std::string& loginHost, int loginPort);

    // The first binding of a number wins. `owner` marks who bound it: a screen passes itself and
    // can then remove only its own binding.
    static void registerReceiveCmd(int num, Handler handler, const void* owner = nullptr);
    static void unRegisterCmd(int num, const void* owner = nullptr);
    static bool hasReceiveCmd(int num);
    // Calls the handler bound to `num`; an unbound number is ignored.
    static void excuteCmd(int num, const nlohmann::json& fields);

    // Game server: waits in 15 ms steps while the channel is busy. `mode` asks for the busy
    // indicator when the request is still outstanding after 0.3 s.
    static void sendServerMsg(int command, const nlohmann::json& args = nlohmann::json::array(),
                              Callback callback = {}, bool mode = true);
    // Login server: sends at once; callers send only while it is idle.
    static void sendMainServerMsg(int command, const nlohmann::json& args = nlohmann::json::array(),
                                  Callback callback = {}, bool mode = true);
    static void resetUrl(const std::string& host, int port);
    static bool isSubRegBusy();

    static NetRequest* mainRequest();
    static NetRequest* subRequest();

    // Drops the channels, the registry and every waiting send (tests, exit).
    static void clear();
};
