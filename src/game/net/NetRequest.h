#pragma once

#include "engine/core/Token.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class HttpTransport;
}

// One request channel: one server, one request at a time, with its time-out, screen lock, busy
// indicator and retry alert.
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
    bool hasUrl() const { return !url_.empty(); }
    bool isComplete() const { return isComplete_; }

    // Sends [command, identifier, args...]; dropped without a callback while the channel has no
    // address.
    void sendMsg(int command, const nlohmann::json& args, Callback callback);
    // Sends a body built before, exactly as it was (the retry).
    void reSendMsg(const nlohmann::json& body, Callback callback);

    // What a failed request resends: its own body and callback.
    std::function<void(const nlohmann::json& body, Callback callback)> onRetry;

private:
    void post(const nlohmann::json& body, Callback callback);
    void onResult(std::uint64_t serial, bool ok, const std::string& body);
    void handleReplies(const std::string& text);
    void complete(int state);

    engine::HttpTransport& transport_;
    std::string name_;
    std::string url_;
    bool isComplete_ = true;
    nlohmann::json body_;
    Callback callback_;
    std::uint64_t requestId_ = 0;
    // Raised on every send and completion, so a late answer to an earlier one is dropped.
    std::uint64_t serial_ = 0;
    // Lets transport callbacks see whether the channel still exists.
    std::shared_ptr<NetRequest*> alive_;
};
