#pragma once

#include <cstddef>
#include <memory>
#include <vector>

// Holds the state of every manager and screen registry of one run of the game. The managers keep
// their static calls and forward to `GameContext::state<TheirState>()`; a state is created on
// first use. Tests open a `GameContext::Scope`, so each starts from nothing and leaves nothing.
class GameContext {
public:
    GameContext() = default;
    ~GameContext();
    GameContext(const GameContext&) = delete;
    GameContext& operator=(const GameContext&) = delete;

    // The context in use: the innermost open scope's, else the program's own.
    static GameContext& current();

    template <class T> static T& state() { return current().get<T>(); }

    template <class T> T& get() {
        const std::size_t slot = slotOf<T>();
        if (slot >= bySlot_.size()) bySlot_.resize(slot + 1, nullptr);
        if (!bySlot_[slot]) {
            auto owned = std::make_unique<T>();
            bySlot_[slot] = owned.get();
            created_.push_back({slot, Owned(owned.release(), [](void* p) { delete static_cast<T*>(p); })});
        }
        return *static_cast<T*>(bySlot_[slot]);
    }

    // Destroys every state, newest first. A state that a destructor brings back is destroyed too.
    void reset();

    // Makes a fresh context current until it goes, then restores the one before.
    class Scope {
    public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        GameContext& context() { return *context_; }

    private:
        std::unique_ptr<GameContext> context_;
        GameContext* previous_;
    };

private:
    using Owned = std::unique_ptr<void, void (*)(void*)>;
    struct Entry {
        std::size_t slot;
        Owned state;
    };

    static std::size_t nextSlot();
    template <class T> static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }

    std::vector<void*> bySlot_;
    std::vector<Entry> created_;
};
