#include "engine/core/Token.h"

namespace engine {

Token& Token::operator=(Token&& other) noexcept {
    if (this != &other) {
        reset();
        release_ = std::exchange(other.release_, nullptr);
    }
    return *this;
}

void Token::reset() {
    // Cleared before the call so a release that reaches this token again finds it empty.
    if (auto release = std::exchange(release_, nullptr)) release();
}

} // namespace engine
