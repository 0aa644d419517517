#pragma once

#include <functional>
#include <utility>

namespace engine {

// Owns one registration (listener, timeout, frame hook, ...) and undoes it when destroyed or reset.
// Move-only; an empty token owns nothing.
class [[nodiscard]] Token {
public:
    Token() = default;
    explicit Token(std::function<void()> release) : release_(std::move(release)) {}
    Token(Token&& other) noexcept : release_(std::exchange(other.release_, nullptr)) {}
    Token& operator=(Token&& other) noexcept;
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    ~Token() { reset(); }

    void reset();
    explicit operator bool() const { return static_cast<bool>(release_); }

private:
    std::function<void()> release_;
};

} // namespace engine
