#pragma once

#include <string>

namespace engine {

// Outcome of one POST. ok is false for transfer errors, HTTP statuses of 400 and above and oversized
// replies; status is 0 when no reply came.
struct HttpResult {
    bool ok = false;
    long status = 0;
    std::string body;
    std::string error;
};

} // namespace engine
