#include "engine/core/Token.h"

namespace engine {

Token& Token::operator=(Token&& other) noexcept {
    if (this != &other) {
        reset();
        release_ = std::exchange(other.release_, nullptr);
        source_ = std::move(other.source_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

void Token::reset() {
    // Cleared before the call so a release that reaches this token again finds it empty.
    if (id_ != 0) {
        const std::uint64_t id = std::exchange(id_, 0);
        // Held through the call: the release may destroy what owned the source.
        if (auto source = std::exchange(source_, {}).lock()) source->release(id);
        return;
    }
    if (auto release = std::exchange(release_, nullptr)) release();
}

} // namespace engine
