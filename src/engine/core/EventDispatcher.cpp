#include "engine/core/EventDispatcher.h"

#include <algorithm>
#include <array>
#include <vector>

namespace engine {

// The listeners of one object. A listener's function must stay where it is while it runs, so while
// any dispatch runs listeners of this table its entries keep their places: additions wait in
// `added`, removals only mark, and both settle when the last such dispatch ends.
struct EventDispatcher::Table final : TokenSource {
    struct Entry {
        std::uint64_t id;
        std::string type;
        EventListener listener;
        bool removed = false;
    };
    std::vector<Entry> entries;
    std::vector<std::unique_ptr<Entry>> added;
    std::uint64_t nextId = 1;
    int running = 0;
    bool marked = false;
    bool alive = true;

    Table() = default;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;
    virtual ~Table() = default;

    void release(std::uint64_t id) override {
        auto it = std::ranges::find(entries, id, &Entry::id);
        Entry* entry = it != entries.end() ? &*it : nullptr;
        if (!entry)
            for (auto& waiting : added)
                if (waiting->id == id) entry = waiting.get();
        if (!entry || entry->removed) return;
        if (running > 0) {
            entry->removed = marked = true;
            return;
        }
        // Destroyed once the vector is whole again: what the listener holds may release others.
        EventListener gone = std::move(it->listener);
        entries.erase(it);
    }

    void settle() {
        std::vector<EventListener> gone;
        if (marked) {
            marked = false;
            for (Entry& entry : entries)
                if (entry.removed) gone.push_back(std::move(entry.listener));
            std::erase_if(entries, [](const Entry& entry) { return entry.removed; });
        }
        for (auto& waiting : added)
            if (!waiting->removed) entries.push_back(std::move(*waiting));
        added.clear();
    }

    bool listensTo(std::string_view type) const {
        auto heard = [&](const Entry& e) { return !e.removed && e.type == type; };
        return std::ranges::any_of(entries, heard) ||
               std::ranges::any_of(added, [&](const auto& e) { return heard(*e); });
    }
};

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    if (!table_) return;
    table_->alive = false;
    for (auto& entry : table_->entries)
        entry.removed = true;
    for (auto& entry : table_->added)
        entry->removed = true;
}

EventDispatcher::Table& EventDispatcher::table() {
    // Made on first use: most display nodes never get a listener.
    if (!table_) table_ = std::make_shared<Table>();
    return *table_;
}

Token EventDispatcher::addEventListener(const std::string& type, EventListener listener) {
    Table& listeners = table();
    const std::uint64_t id = listeners.nextId++;
    if (listeners.running > 0)
        listeners.added.push_back(
            std::make_unique<Table::Entry>(Table::Entry{id, type, std::move(listener)}));
    else
        listeners.entries.push_back({id, type, std::move(listener)});
    return Token(std::weak_ptr<TokenSource>(table_), id);
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return table_ && table_->listensTo(type);
}

void EventDispatcher::dispatchEvent(Event& event) {
    struct Link {
        EventDispatcher* dispatcher = nullptr;
        // Keeps the object alive to the end (display nodes); its table is looked up when the
        // dispatch reaches it, so a listener added there meanwhile still runs.
        std::shared_ptr<const void> guard;
        // Only for an object without a guard: taken now, it tells whether the object was destroyed.
        std::shared_ptr<Table> table;
    };
    // Chains are short: room for most of them without an allocation.
    std::array<Link, 12> near;
    std::vector<Link> far;
    std::size_t length = 0;
    for (EventDispatcher* d = this; d; d = event.bubbles() ? d->bubbleParent() : nullptr) {
        Link& link = length < near.size() ? near[length] : far.emplace_back();
        ++length;
        link.dispatcher = d;
        link.guard = d->retainForDispatch();
        if (!link.guard) {
            d->table();
            link.table = d->table_;
        }
    }

    event.target_ = this;
    event.propagationStopped_ = event.immediateStopped_ = false;
    for (std::size_t i = 0; i < length; ++i) {
        Link& link = i < near.size() ? near[i] : far[i - near.size()];
        Table* table = link.guard ? link.dispatcher->table_.get() : link.table.get();
        // Nothing listens there, or a plain dispatcher destroyed by a listener further down.
        if (!table || !table->alive) continue;
        event.currentTarget_ = link.dispatcher;
        invokeListeners(*table, event);
        if (event.propagationStopped_) break;
    }
    event.currentTarget_ = nullptr;
}

void EventDispatcher::dispatchEventWith(std::string_view type, bool bubbles, std::any data) {
    // Nothing on the way listens (most adds and changes): no event and no chain to build.
    bool heard = false;
    for (const EventDispatcher* d = this; d && !heard; d = bubbles ? d->bubbleParent() : nullptr)
        heard = d->hasEventListener(type);
    if (!heard) return;
    Event event(std::string(type), bubbles, std::move(data));
    dispatchEvent(event);
}

void EventDispatcher::invokeListeners(Table& table, Event& event) {
    // Listeners may add or remove listeners, or destroy the object (its table lives on meanwhile):
    // those present now run unless removed first.
    struct Running {
        Table& table;
        explicit Running(Table& t) : table(t) { ++table.running; }
        ~Running() {
            if (--table.running == 0) table.settle();
        }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(table);
    const std::size_t present = table.entries.size(), waiting = table.added.size();
    for (std::size_t i = 0; i < present + waiting; ++i) {
        Table::Entry& entry = i < present ? table.entries[i] : *table.added[i - present];
        if (entry.removed || entry.type != event.type()) continue;
        entry.listener(event);
        if (event.immediateStopped_) break;
    }
}

} // namespace engine
