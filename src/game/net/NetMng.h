#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Token.h"
#include "game/net/NetRequest.h"

#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class HttpTransport;
}

// The two request channels (login server and game server) and the registry of reply handlers.
// The screen lock follows the requests of both channels; the busy indicator and the retry
// question go out through signals that the start-up connects to the dialogs.
class NetMng {
public:
    using Handler = std::function<void(const nlohmann::json& fields)>;
    using Callback = NetRequest::Callback;

    // Busy indicator delay (ms).
    static constexpr double DELAY_SHOW_TIME = 300;

    // Set while the application exits: a failed request then asks no retry.
    static bool& exiting();

    // What the channels tell the dialogs, for the run; each must have a listener.
    struct Signals {
        // Shows (true) the busy indicator when a request takes long or is resent; closes it
        // (false) once no request waits on either channel.
        engine::Signal<bool> busy;
        // Asks the player whether to resend a failed request; the function resends it.
        engine::Signal<std::function<void()>> askRetry;
        // A response the client could not apply after it had applied part of it: the server acted
        // on the request, so it is not resent; the player's state must be read again.
        engine::Signal<> unapplied;
    };
    static Signals& signals();

    // Empties the registry and creates both channels; the login-server channel gets its address.
    static void init(engine::HttpTransport& transport, const std::string& loginHost, int loginPort);

    // The first binding of a number wins; a later one gets an empty token. The binding lasts as
    // long as the token. `owner` marks who bound it for unRegisterCmd.
    static engine::Token registerReceiveCmd(int num, Handler handler, const void* owner = nullptr);
    static void unRegisterCmd(int num, const void* owner = nullptr);
    static bool hasReceiveCmd(int num);
    // Calls the handler bound to `num`; an unbound number is ignored.
    static void excuteCmd(int num, const nlohmann::json& fields);

    // Game server: sends wait their turn, in the order they were asked for, while the channel is
    // busy. `mode` asks for the busy indicator when the request is still outstanding after 0.3 s.
    static void sendServerMsg(int command, const nlohmann::json& args = nlohmann::json::array(),
                              Callback callback = {}, bool mode = true);
    // Login server: sends at once; callers send only while it is idle.
    static void sendMainServerMsg(int command, const nlohmann::json& args = nlohmann::json::array(),
                                  Callback callback = {}, bool mode = true);
    static void resetUrl(const std::string& host, int port);
    static bool isSubRegBusy();
    // A request outstanding on either channel, or a game-server send waiting for its channel.
    static bool isWaiting();
    // A game-server request outstanding or a send waiting for the channel.
    static bool hasWaitingSends();

    // Runs `fn` once the response being handled is through (all its replies and its callback), so
    // a reply handler can tear down what handles the rest of it; outside a response, at once.
    static void afterResponse(std::function<void()> fn);
    // Held by a channel while it handles one response.
    class ResponseScope {
    public:
        ResponseScope();
        ~ResponseScope();
        ResponseScope(const ResponseScope&) = delete;
        ResponseScope& operator=(const ResponseScope&) = delete;
    };

    static NetRequest* mainRequest();
    static NetRequest* subRequest();
};
