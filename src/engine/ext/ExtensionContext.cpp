#include "engine/ext/ExtensionContext.h"

#include "engine/core/Clock.h"

#include <algorithm>
#include <cstdint>

namespace engine {

struct ExtensionContext::State {
    struct Entry {
        StatusListener listener;
        // Set when the token goes or the context dies, so a pump working through its own copy of
        // the list skips the entry.
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> listeners;
    bool alive = true;
};

namespace {

struct PendingStatus {
    std::weak_ptr<ExtensionContext::State> target;
    std::string code, level;
    double dueMs;
    std::uint64_t pumpQueued;
    std::uint64_t order;
};

struct StandIn {
    std::string id;
    ExtensionContext::Factory make;
};

struct Registry {
    std::vector<std::shared_ptr<StandIn>> standIns;
    std::vector<PendingStatus> queue;
    std::uint64_t pumps = 0;
    std::uint64_t nextOrder = 0;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

ExtensionContext::ExtensionContext(std::string id) : id_(std::move(id)), state_(std::make_shared<State>()) {}

ExtensionContext::~ExtensionContext() {
    state_->alive = false;
    for (const auto& entry : state_->listeners)
        entry->removed = true;
}

std::shared_ptr<ExtensionContext> ExtensionContext::create(std::string id) {
    const auto& standIns = registry().standIns;
    for (auto it = standIns.rbegin(); it != standIns.rend(); ++it)
        if ((*it)->id == id) return (*it)->make();
    return nullptr;
}

Token ExtensionContext::addStandIn(std::string id, Factory make) {
    auto standIn = std::make_shared<StandIn>(StandIn{std::move(id), std::move(make)});
    registry().standIns.push_back(standIn);
    return Token([weak = std::weak_ptr<StandIn>(standIn)] {
        if (auto standIn = weak.lock()) std::erase(registry().standIns, standIn);
    });
}

void ExtensionContext::pump() {
    Registry& r = registry();
    // An event queued after pump 4 carries 4 and passes 4 < 5 in pump 5. One sent by a listener
    // during pump 5 carries 5 and waits for pump 6, even with no delay.
    const std::uint64_t pump = ++r.pumps;
    const double now = monotonicClock().nowMs();
    std::vector<PendingStatus> due;
    // Only events queued before this pump: a listener's own call answers on the next one.
    const auto ready = [&](const PendingStatus& s) { return s.pumpQueued < pump && s.dueMs <= now; };
    std::copy_if(r.queue.begin(), r.queue.end(), std::back_inserter(due), ready);
    std::erase_if(r.queue, ready);
    // The order number settles equal due times in the order of sending, which std::sort alone
    // would not keep.
    std::sort(due.begin(), due.end(), [](const PendingStatus& a, const PendingStatus& b) {
        return a.dueMs != b.dueMs ? a.dueMs < b.dueMs : a.order < b.order;
    });
    for (const auto& status : due) {
        // Holding the state here keeps it valid if a listener destroys the context; alive then
        // stops the remaining calls.
        const auto state = status.target.lock();
        if (!state) continue;
        const auto listeners = state->listeners; // listeners may come and go during the dispatch
        for (const auto& entry : listeners)
            if (state->alive && !entry->removed) entry->listener(status.code, status.level);
    }
}

Token ExtensionContext::addStatusListener(StatusListener listener) {
    auto entry = std::make_shared<State::Entry>(State::Entry{std::move(listener)});
    state_->listeners.push_back(entry);
    return Token([weakState = std::weak_ptr<State>(state_), weakEntry = std::weak_ptr<State::Entry>(entry)] {
        const auto entry = weakEntry.lock();
        if (!entry) return;
        entry->removed = true;
        if (const auto state = weakState.lock()) std::erase(state->listeners, entry);
    });
}

void ExtensionContext::sendStatus(std::string code, std::string level, double delayMs) {
    Registry& r = registry();
    r.queue.push_back(PendingStatus{state_, std::move(code), std::move(level),
                                    monotonicClock().nowMs() + delayMs, r.pumps, r.nextOrder++});
}

} // namespace engine
