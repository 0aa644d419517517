#pragma once

#include "engine/core/Token.h"

#include <memory>
#include <vector>

namespace engine {

// Installed functions run in the order added, from a copy, so one may remove itself or others
// while they run; a removed one does not run again.
template <typename Fn> class HookList {
public:
    HookList() : entries_(std::make_shared<Entries>()) {}

    Token add(Fn fn) {
        auto entry = std::make_shared<Entry>(Entry{std::move(fn)});
        entries_->push_back(entry);
        return Token([weakList = std::weak_ptr<Entries>(entries_), weakEntry = std::weak_ptr<Entry>(entry)] {
            auto entry = weakEntry.lock();
            if (!entry) return;
            entry->removed = true;
            if (auto list = weakList.lock()) std::erase(*list, entry);
        });
    }
    template <typename Call> void each(const Call& call) const {
        for (auto& entry : std::vector(*entries_))
            if (!entry->removed) call(entry->fn);
    }
    // Stops at the first that returns true.
    template <typename Call> bool any(const Call& call) const {
        for (auto& entry : std::vector(*entries_))
            if (!entry->removed && call(entry->fn)) return true;
        return false;
    }

private:
    struct Entry {
        Fn fn;
        bool removed = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;
    std::shared_ptr<Entries> entries_;
};

} // namespace engine
