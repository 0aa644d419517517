#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class Session;

// Holds what lives for one run of the game: the state of every manager and screen registry, and
// the session of the signed-in player (game/Session.h). The managers keep their static calls and
// forward to `GameContext::state<TheirState>()`; a state is created on first use. Tests open a
// `GameContext::Scope`, so each starts from nothing and leaves nothing.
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

    // The state if it exists; never creates one.
    template <class T> T* find() {
        const std::size_t slot = slotOf<T>();
        return slot < bySlot_.size() ? static_cast<T*>(bySlot_[slot]) : nullptr;
    }

    // The signed-in player's session, built empty on first use.
    Session& session();
    // Puts an empty session in place and hands back the one it replaces (null when none was built).
    std::unique_ptr<Session> replaceSession();

    // Destroys the session, then every state, newest first. A state that a destructor brings back
    // is destroyed too.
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

    struct SessionDeleter {
        void operator()(Session* session) const;
    };

    std::unique_ptr<Session, SessionDeleter> session_;
    std::vector<void*> bySlot_;
    std::vector<Entry> created_;
};
