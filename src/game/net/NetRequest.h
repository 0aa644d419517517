#pragma once

#include "game/com/timer/IntervalTimer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class HttpTransport;
struct HttpResult;
} // namespace engine

// One request channel: one server, one request at a time, with its time-out. Its owner hears of
// each start and end of a request and of each failure; a failure is also logged to stderr.
class NetRequest {
public:
    using Callback = std::function<void(int state)>;

    // Time-out of a request, in milliseconds.
    static constexpr double CLOSE_TIME = 20000;

    NetRequest(engine::HttpTransport& transport, std::string name);
    ~NetRequest();
    NetRequest(const NetRequest&) = delete;
    NetRequest& operator=(const NetRequest&) = delete;

    void setUrl(const std::string& host, int port);
    const std::string& url() const { return url_; }
    const std::string& host() const { return host_; }
    int port() const { return port_; }
    bool hasUrl() const { return !url_.empty(); }
    bool isComplete() const { return isComplete_; }

    // Sends [command, identifier, args...]; dropped without a callback while the channel has no
    // address.
    void sendMsg(int command, const nlohmann::json& args, Callback callback);
    // Sends a body built before, exactly as it was (the retry).
    void reSendMsg(const nlohmann::json& body, Callback callback);

    // What a failed request resends: its own body and callback.
    std::function<void(const nlohmann::json& body, Callback callback)> onRetry;
    // Told when a request starts and when it ends (before its callback).
    std::function<void()> onActivity;
    // Told after a failed request's callback, with the way to resend it through onRetry.
    std::function<void(std::function<void()> resend)> onFailure;
    // Told after the callback of a request whose replies could not all be applied after some were:
    // the server has acted on it, so it is never resent.
    std::function<void()> onUnapplied;
    // Told once a request is through (its callback and any question after it), so the next may go.
    std::function<void()> onIdle;

private:
    void post(const nlohmann::json& body, Callback callback);
    void onResult(std::uint64_t serial, const engine::HttpResult& result);
    void handleReplies(const std::string& text);
    enum class Failure { none, retry, unapplied };
    // `reason` says why a request failed; empty otherwise.
    void complete(int state, const std::string& reason = "", Failure failure = Failure::none);

    engine::HttpTransport& transport_;
    std::string name_;
    std::string url_;
    std::string host_;
    int port_ = 0;
    bool isComplete_ = true;
    nlohmann::json body_;
    Callback callback_;
    std::uint64_t requestId_ = 0;
    // Raised on every send and completion, so a late answer to an earlier one is dropped.
    std::uint64_t serial_ = 0;
    TimerToken timeOut_;
    // Lets transport callbacks see whether the channel still exists.
    std::shared_ptr<NetRequest*> alive_;
};
