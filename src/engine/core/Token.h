#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A registry that hands out many registrations and undoes one by its number: a token of it needs no
// function (and no allocation) of its own.
class TokenSource {
public:
    // Undoes registration `id`; nothing for one already undone.
    virtual void release(std::uint64_t id) = 0;

protected:
    ~TokenSource() = default;
};

// Owns one registration (listener, timeout, frame hook, ...) and undoes it when destroyed or reset.
// Move-only; an empty token owns nothing.
class [[nodiscard]] Token {
public:
    Token() = default;
    explicit Token(std::function<void()> release) : release_(std::move(release)) {}
    // Registration `id` (not 0) of `source`; a source gone first leaves nothing to undo.
    Token(std::weak_ptr<TokenSource> source, std::uint64_t id) : source_(std::move(source)), id_(id) {}
    Token(Token&& other) noexcept
        : release_(std::exchange(other.release_, nullptr)), source_(std::move(other.source_)),
          id_(std::exchange(other.id_, 0)) {}
    Token& operator=(Token&& other) noexcept;
    Token(const Token&) = delete;
    Token& operator=(const Token&) = delete;
    ~Token() { reset(); }

    void reset();
    explicit operator bool() const { return id_ != 0 || static_cast<bool>(release_); }

private:
    std::function<void()> release_;
    std::weak_ptr<TokenSource> source_;
    std::uint64_t id_ = 0;
};

} // namespace engine
