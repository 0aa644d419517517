#pragma once

#include "engine/core/Token.h"

#include <functional>
#include <string>

namespace engine {

// Programmer errors (a required layout element missing, a hook used before it is installed):
// fatal in debug and sanitizer builds, logged to stderr in release.
void verifyFailed(const std::string& message, const char* file, int line);

// Tests that provoke a failure on purpose take the failures here instead, in every build, until
// the token goes.
using VerifyHandler = std::function<void(const std::string& message)>;
Token catchVerifyFailures(VerifyHandler handler);

} // namespace engine

// True when `cond` holds; otherwise reports `message` and is false, so release code can go on:
//   if (!ELM_VERIFY(ui, "LAYOUT: no " + name)) return nullptr;
#define ELM_VERIFY(cond, message)                                                                            \
    (static_cast<bool>(cond) || (::engine::verifyFailed((message), __FILE__, __LINE__), false))
