#pragma once

#include "engine/net/HttpTransport.h"

#include <cstddef>
#include <memory>

namespace engine {

// HttpTransport over libcurl's multi interface: no threads, no redirects, http and https only, no
// time-out of its own, and a cap on the reply size (a larger reply is a failure).
class CurlTransport final : public HttpTransport {
public:
    static constexpr std::size_t defaultMaxReplyBytes = 8 * 1024 * 1024;

    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    RequestId post(std::string url, std::string body, std::function<void(const HttpResult&)> done) override;
    void abort(RequestId id) override;
    void poll() override;

    void setMaxReplyBytes(std::size_t bytes);
    std::size_t maxReplyBytes() const;
    // Requests still outstanding.
    std::size_t pending() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
