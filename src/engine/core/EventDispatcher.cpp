#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <vector>

namespace engine {

struct EventDispatcher::Table {
    struct Entry {
        std::uint64_t id;
        std::string type;
        EventListener listener;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Entry>> entries;
    std::uint64_t nextId = 1;
    bool alive = true;
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    if (!table_) return;
    table_->alive = false;
    for (auto& entry : table_->entries)
        entry->removed = true;
}

EventDispatcher::Table& EventDispatcher::table() {
    // Made on first use: most display nodes never get a listener.
    if (!table_) table_ = std::make_shared<Table>();
    return *table_;
}

Token EventDispatcher::addEventListener(const std::string& type, EventListener listener) {
    Table& listeners = table();
    auto entry = std::make_shared<Table::Entry>(Table::Entry{listeners.nextId++, type, std::move(listener)});
    listeners.entries.push_back(entry);
    std::weak_ptr<Table> weakTable = table_;
    std::weak_ptr<Table::Entry> weakEntry = entry;
    return Token([weakTable, weakEntry] {
        auto entry = weakEntry.lock();
        if (!entry) return;
        entry->removed = true;
        if (auto table = weakTable.lock()) std::erase(table->entries, entry);
    });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return table_ && std::ranges::any_of(table_->entries, [&](const auto& e) { return e->type == type; });
}

void EventDispatcher::dispatchEvent(Event& event) {
    struct Link {
        EventDispatcher* dispatcher;
        std::shared_ptr<Table> table;
        std::shared_ptr<const void> guard;
    };
    std::vector<Link> chain;
    for (EventDispatcher* d = this; d; d = event.bubbles() ? d->bubbleParent() : nullptr) {
        // Every link gets its table now, so a listener added to a later link during this dispatch
        // still runs, and a plain dispatcher destroyed meanwhile is told by its table.
        d->table();
        chain.push_back({d, d->table_, d->retainForDispatch()});
    }

    event.target_ = this;
    event.propagationStopped_ = event.immediateStopped_ = false;
    for (auto& link : chain) {
        // A plain dispatcher destroyed by a listener further down is skipped.
        if (!link.table->alive) continue;
        event.currentTarget_ = link.dispatcher;
        link.dispatcher->invokeListeners(event);
        if (event.propagationStopped_) break;
    }
    event.currentTarget_ = nullptr;
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
    // Nothing on the way listens (most adds and changes): no event and no chain to build.
    bool heard = false;
    for (const EventDispatcher* d = this; d && !heard; d = bubbles ? d->bubbleParent() : nullptr)
        heard = d->table_ && d->hasEventListener(type);
    if (!heard) return;
    Event event(std::string(type), bubbles, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::invokeListeners(Event& event) {
    // A copy: listeners may add or remove listeners, or destroy this object.
    std::vector<std::shared_ptr<Table::Entry>> snapshot;
    for (const auto& entry : table_->entries)
        if (entry->type == event.type()) snapshot.push_back(entry);
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        // The entry (and its listener) outlives the call even if the listener removes itself.
        entry->listener(event);
        if (event.immediateStopped_) break;
    }
}

} // namespace engine
