#include "engine/core/Timeouts.h"

#include "engine/core/FrameServices.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Frame times such as 1000 / 60 do not sum exactly; a call due within this is due now.
constexpr double DUE_TOLERANCE_MS = 1e-6;

} // namespace

struct Timeouts::State {
    struct Entry {
        double due;
        std::uint64_t order;
        std::function<void()> fn;
    };
    std::vector<std::shared_ptr<Entry>> entries;
    double now = 0;
    std::uint64_t nextOrder = 0;
};

Timeouts::Timeouts() : state_(std::make_shared<State>()) {}
Timeouts::~Timeouts() = default;

Timeouts& Timeouts::shared() {
    return FrameServices::current().timeouts();
}

Token Timeouts::set(double delayMs, std::function<void()> fn) {
    auto entry = std::make_shared<State::Entry>(
        State::Entry{state_->now + std::max(0.0, delayMs), state_->nextOrder++, std::move(fn)});
    state_->entries.push_back(entry);
    std::weak_ptr<State> weakState = state_;
    std::weak_ptr<State::Entry> weakEntry = entry;
    return Token([weakState, weakEntry] {
        auto state = weakState.lock();
        auto entry = weakEntry.lock();
        if (state && entry) std::erase(state->entries, entry);
    });
}

void Timeouts::advance(double elapsedMs) {
    auto state = state_; // a callback may destroy this object
    state->now += std::max(0.0, elapsedMs);
    // Timeouts set by callbacks during this pass run on a later advance, even with delay 0.
    const std::uint64_t limit = state->nextOrder;
    for (;;) {
        auto next = state->entries.end();
        for (auto it = state->entries.begin(); it != state->entries.end(); ++it) {
            if ((*it)->due > state->now + DUE_TOLERANCE_MS || (*it)->order >= limit) continue;
            if (next == state->entries.end() || (*it)->due < (*next)->due ||
                ((*it)->due == (*next)->due && (*it)->order < (*next)->order))
                next = it;
        }
        if (next == state->entries.end()) return;
        auto entry = *next;
        state->entries.erase(next);
        entry->fn();
    }
}

std::size_t Timeouts::pending() const {
    return state_->entries.size();
}

double Timeouts::nowMs() const {
    return state_->now;
}

} // namespace engine
