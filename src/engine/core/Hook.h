#pragma once

#include "engine/core/Verify.h"

#include <functional>
#include <string>
#include <utility>

namespace engine {

// A function that a later component installs (the user manager answers "player level" for the
// records, say). Calling it uninstalled is a programmer error, reported under the hook's name,
// and answers a value-initialised result so release builds go on.
template <class Signature> class Hook;

template <class R, class... Args> class Hook<R(Args...)> {
public:
    explicit Hook(std::string name) : name_(std::move(name)) {}

    void install(std::function<R(Args...)> fn) { fn_ = std::move(fn); }
    void uninstall() { fn_ = nullptr; }
    bool installed() const { return static_cast<bool>(fn_); }

    R operator()(Args... args) const {
        if (!ELM_VERIFY(fn_, "HOOK: " + name_ + " used before it was installed")) return R();
        return fn_(std::forward<Args>(args)...);
    }

private:
    std::string name_;
    std::function<R(Args...)> fn_;
};

} // namespace engine
