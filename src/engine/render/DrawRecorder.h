#pragma once

#include "engine/render/DrawCall.h"

#include <vector>

namespace engine {

// The draw calls of the frames drawn while attached to a Batcher; tests read them.
class DrawRecorder {
public:
    void record(const DrawCall& call) { calls_.push_back(call); }
    const std::vector<DrawCall>& calls() const { return calls_; }
    void clear() { calls_.clear(); }

private:
    std::vector<DrawCall> calls_;
};

} // namespace engine
