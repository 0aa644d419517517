/*
 * Posts one JSON command at a time over HTTP and turns its answer, failure or time-out into a
 * completion state. sendMsg and reSendMsg both go through post, the answer comes back to onResult,
 * handleReplies runs the bound handlers entry by entry, and complete tells the owner and the
 * callback. Handlers and callbacks may send again on the channel or destroy it, so the code
 * compares serial_ with an earlier copy and checks a weak pointer to alive_ after calling them.
 */
#include "game/net/NetRequest.h"

#include "engine/net/HttpTransport.h"
#include "game/manager/ShareMng.h"
#include "game/net/DebugMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetReceiveCmd.h"
#include "game/net/NetState.h"
#include "game/net/ReplyFields.h"

#include <exception>
#include <iostream>
#include <optional>

namespace {

constexpr const char* TIME_OUT = "timeOut";

// Completion state of a result reply's value.
int stateOfResult(const nlohmann::json& result) {
    const auto value = Reply::Fields(result).integer(0);
    // A missing or non-integer value is an empty optional, which equals none of these numbers and
    // so ends as NET_ILLEGAL.
    if (value == 1) return NetState::SET_SUCCESS;
    if (value == 0) return NetState::SET_FAILED;
    if (value == 2) return NetState::OCCUPY_CITY;
    return NetState::NET_ILLEGAL;
}

// Copying and handling a value recurse once per level, so a deeply nested answer is refused before
// it is parsed.
constexpr int MAX_DEPTH = 64;

// Counts open brackets without parsing. Brackets inside strings are plain text, so quotes and
// backslashes are followed too: an escaped quote does not end its string.
bool withinDepth(const std::string& text) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // 64 open levels pass; the 65th opening bracket is refused.
            if (++depth > MAX_DEPTH) return false;
        } else if (c == ']' || c == '}') {
            // A stray closing bracket can take the count below zero, but such text is not valid
            // JSON and the parser refuses it.
            --depth;
        }
    }
    return true;
}

} // namespace

// alive_ keeps the lasting strong reference, so the weak copies in pending callbacks expire with
// the channel.
NetRequest::NetRequest(engine::HttpTransport& transport, std::string name)
    : transport_(transport), name_(std::move(name)), alive_(std::make_shared<NetRequest*>(this)) {}

NetRequest::~NetRequest() {
    if (!isComplete_) transport_.abort(requestId_);
}

void NetRequest::setUrl(const std::string& host, int port) {
    host_ = host;
    port_ = port;
    url_ = "http://" + host + ":" + std::to_string(port);
}

void NetRequest::sendMsg(int command, const nlohmann::json& args, Callback callback) {
    if (url_.empty()) {
        DebugMng::debug("no address, command " + std::to_string(command) + " dropped", name_);
        return;
    }
    // Array arguments are spliced in one by one, any other value is added as a single element, and
    // null adds nothing: command 10 with [3, 4] becomes [10, identifier, 3, 4].
    nlohmann::json body = nlohmann::json::array({command, ShareMng::UDID()});
    if (args.is_array())
        body.insert(body.end(), args.begin(), args.end());
    else if (!args.is_null())
        body.push_back(args);
    post(body, std::move(callback));
}

void NetRequest::reSendMsg(const nlohmann::json& body, Callback callback) {
    if (url_.empty()) return;
    post(body, std::move(callback));
}

void NetRequest::post(const nlohmann::json& body, Callback callback) {
    // A send over an outstanding request takes the channel over; the old answer is no longer ours.
    if (!isComplete_) transport_.abort(requestId_);
    body_ = body;
    callback_ = std::move(callback);
    // Makes the previous request's answer and timer stale, should either still arrive.
    std::uint64_t serial = ++serial_;
    std::weak_ptr<NetRequest*> alive = alive_;
    // The default dump throws on text that is not valid UTF-8; with replace, the bad bytes become
    // the Unicode replacement character.
    requestId_ = transport_.post(url_, body_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace),
                                 [alive, serial](const engine::HttpResult& result) {
                                     if (auto self = alive.lock()) (*self)->onResult(serial, result);
                                 });
    timeOut_ = IntervalTimer::Register(
        this, TIME_OUT,
        [this, serial](TimerUnit&) {
            if (serial != serial_ || isComplete_) return;
            DebugMng::debug("request timed out", name_, DebugMng::ERROR);
            // Aborted before complete, whose callback may post again and overwrite requestId_.
            transport_.abort(requestId_);
            complete(NetState::NET_CONNECT_FAILED, "no answer within 20 s", Failure::retry);
        },
        CLOSE_TIME);
    isComplete_ = false;
    if (onActivity) onActivity();
}

void NetRequest::onResult(std::uint64_t serial, const engine::HttpResult& result) {
    // An answer after its time-out, or to a request that was taken over, is dropped.
    if (serial != serial_ || isComplete_) return;
    if (!result.ok) {
        std::string reason = !result.error.empty() ? result.error
                             : result.status != 0  ? "HTTP status " + std::to_string(result.status)
                                                   : "transfer failed";
        complete(NetState::NET_CONNECT_FAILED, reason, Failure::retry);
        return;
    }
    // Held until the replies and the callback are through, so that functions given to
    // NetMng::afterResponse wait for both.
    NetMng::ResponseScope scope;
    handleReplies(result.body);
}

void NetRequest::handleReplies(const std::string& text) {
    // Parsing without exceptions yields a discarded value for bad text, and a refused depth yields
    // the same, so both end in the branch below.
    nlohmann::json replies = withinDepth(text) ? nlohmann::json::parse(text, nullptr, false)
                                               : nlohmann::json(nlohmann::json::value_t::discarded);
    if (!replies.is_array()) {
        DebugMng::debug("reply is not a list", name_, DebugMng::ERROR);
        complete(NetState::NET_CONNECT_FAILED, "reply is not a list", Failure::retry);
        return;
    }
    std::uint64_t serial = serial_;
    std::weak_ptr<NetRequest*> alive = alive_;
    std::optional<nlohmann::json> result;
    // Once a handler has run, the server's answer is partly applied: a failure after that is not
    // a lost connection, and resending the body would ask the server to act twice.
    bool applied = false;
    // After a handler has sent again on this channel the failure is only logged; completing here
    // would end the new request.
    auto fail = [&](const std::string& reason) {
        DebugMng::debug(reason, name_, DebugMng::ERROR);
        if (serial == serial_)
            complete(NetState::NET_CONNECT_FAILED, reason, applied ? Failure::unapplied : Failure::retry);
    };
    for (const auto& reply : replies) {
        const auto number = Reply::Fields(reply).integer(0);
        if (!number) {
            fail("malformed reply entry");
            return;
        }
        const int num = *number;
        nlohmann::json fields = nlohmann::json::array();
        // A number was read at position 0, so the entry is a non-empty array and begin() + 1 is
        // valid: [14, a, b] hands [a, b] to the handler.
        fields.insert(fields.end(), reply.begin() + 1, reply.end());
        if (num == NetReceiveCmd::SET_SUCCESS) {
            // Kept until the other entries are handled, so the callback sees their effect. A later
            // result entry replaces an earlier one.
            result = std::move(fields);
            continue;
        }
        try {
            // Set before the call, because a handler that throws may already have changed
            // something. An unbound number does not count as applied.
            applied = applied || NetMng::hasReceiveCmd(num);
            NetMng::excuteCmd(num, fields);
        } catch (const std::exception& e) {
            // The handler may have destroyed the channel before throwing, and fail uses its
            // members.
            if (alive.expired()) return;
            fail("handler of reply " + std::to_string(num) + " failed: " + e.what());
            return;
        }
        if (alive.expired()) return;
    }
    // A handler that sent again on this channel took it over; the new request completes it.
    if (serial == serial_) complete(result ? stateOfResult(*result) : NetState::NET_CONNECT_SUCCESS);
}

// Ends the current request in a fixed order: own state, onActivity, callback, retry or unapplied
// notice, onIdle. The channel already counts as complete when the callback runs, so a send from
// there starts a new request without aborting anything.
void NetRequest::complete(int state, const std::string& reason, Failure failure) {
    ++serial_;
    timeOut_.reset();
    isComplete_ = true;
    if (failure != Failure::none)
        std::cerr << "elmstride: " << name_ << " request failed (host " << host_ << ", port " << port_
                  << "): " << (reason.empty() ? "unknown" : reason) << "\n";
    // The callback may send again on this channel, so keep the failed request apart first.
    nlohmann::json body = body_;
    Callback callback = callback_;
    std::weak_ptr<NetRequest*> alive = alive_;
    if (onActivity) onActivity();
    if (alive.expired()) return;
    if (callback) callback(state);
    if (alive.expired()) return;
    if (failure == Failure::retry && onFailure) {
        onFailure([alive, body, callback] {
            if (auto self = alive.lock()) {
                if ((*self)->onRetry) (*self)->onRetry(body, callback);
            }
        });
    } else if (failure == Failure::unapplied && onUnapplied) {
        onUnapplied();
    }
    // If the callback sent again, isComplete_ is false here, and onIdle waits for the end of that
    // request.
    if (!alive.expired() && isComplete_ && onIdle) onIdle();
}
