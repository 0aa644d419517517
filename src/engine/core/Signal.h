#pragma once

#include "engine/core/Token.h"
#include "engine/core/Verify.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Tells whoever listens that something happened, with typed arguments. The owner (a manager's state,
// a screen) keeps the signal; a listener keeps the token `connect` gives, and the connection lasts as
// long as the token. A token that outlives the signal owns nothing.
//
// Emitting is safe against what the listeners do meanwhile: one connected during an emit hears the
// next one, one released during an emit is not called any more (also later in the same emit), and
// the signal may be destroyed by a listener.
template <class... Args> class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    Token connect(Listener listener) {
        const std::uint64_t id = table_->nextId++;
        table_->entries.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return Token(std::weak_ptr<TokenSource>(table_), id);
    }

    void emit(Args... args) const {
        // The listeners as they stand now; each is looked up again before it runs.
        const std::shared_ptr<Table> table = table_;
        const std::vector<Entry> now = table->entries;
        for (const Entry& entry : now)
            if (table->connected(entry.id)) (*entry.listener)(args...);
    }

    // For what must be heard: nobody listening is a programmer error, reported under `name`.
    void emitHeard(const std::string& name, Args... args) const {
        if (ELM_VERIFY(connected(), "SIGNAL: " + name + " has no listener")) emit(std::move(args)...);
    }

    bool connected() const { return !table_->entries.empty(); }

private:
    struct Entry {
        std::uint64_t id;
        // Shared, so a listener that releases itself finishes its run.
        std::shared_ptr<Listener> listener;
    };
    struct Table final : TokenSource {
        std::vector<Entry> entries;
        std::uint64_t nextId = 1;
        void release(std::uint64_t id) override {
            std::erase_if(entries, [id](const Entry& e) { return e.id == id; });
        }
        bool connected(std::uint64_t id) const {
            for (const Entry& e : entries)
                if (e.id == id) return true;
            return false;
        }
        virtual ~Table() = default;
    };
    std::shared_ptr<Table> table_ = std::make_shared<Table>();
};

} // namespace engine
