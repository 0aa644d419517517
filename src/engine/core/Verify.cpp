/*
 * Sends a failed check to the newest handler still installed or, with none, to stderr, followed by
 * an abort in fatal builds.
 */
#include "engine/core/Verify.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace engine {

namespace {

std::vector<std::shared_ptr<VerifyHandler>>& handlers() {
    static std::vector<std::shared_ptr<VerifyHandler>> list;
    return list;
}

} // namespace

void verifyFailed(const std::string& message, const char* file, int line) {
    if (!handlers().empty()) {
        // Copied so the handler survives its call even if it drops its own token.
        auto handler = handlers().back();
        (*handler)(message);
        return;
    }
    std::fprintf(stderr, "%s (%s:%d)\n", message.c_str(), file, line);
#if ELM_VERIFY_FATAL
    std::abort();
#endif
}

Token catchVerifyFailures(VerifyHandler handler) {
    auto entry = std::make_shared<VerifyHandler>(std::move(handler));
    handlers().push_back(entry);
    return Token([entry] {
        auto& list = handlers();
        // Matched by pointer, so tokens may go in any order.
        std::erase(list, entry);
    });
}

} // namespace engine
