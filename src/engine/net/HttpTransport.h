#pragma once

#include "engine/net/HttpResult.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// Asynchronous text POST, polled from the frame loop. done runs from poll, never inside post, and
// never after abort of its request or after the transport is gone.
class HttpTransport {
public:
    using RequestId = std::uint64_t;

    virtual ~HttpTransport() = default;

    virtual RequestId post(std::string url, std::string body,
                           std::function<void(const HttpResult&)> done) = 0;
    virtual void abort(RequestId id) = 0;
    virtual void poll() = 0;
};

} // namespace engine
