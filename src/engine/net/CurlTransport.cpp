#include "engine/net/CurlTransport.h"

namespace engine {

struct CurlTransport::Impl {
    std::size_t maxReplyBytes = defaultMaxReplyBytes;
};

CurlTransport::CurlTransport() : impl_(std::make_unique<Impl>()) {}
CurlTransport::~CurlTransport() = default;

HttpTransport::RequestId CurlTransport::post(std::string, std::string,
                                             std::function<void(const HttpResult&)>) {
    return 0;
}
void CurlTransport::abort(RequestId) {}
void CurlTransport::poll() {}
void CurlTransport::setMaxReplyBytes(std::size_t bytes) {
    impl_->maxReplyBytes = bytes;
}
std::size_t CurlTransport::maxReplyBytes() const {
    return impl_->maxReplyBytes;
}
std::size_t CurlTransport::pending() const {
    return 0;
}

} // namespace engine
