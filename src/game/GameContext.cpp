#include "game/GameContext.h"

#include "game/Session.h"

namespace {

GameContext* active = nullptr;

} // namespace

GameContext::~GameContext() {
    reset();
}

GameContext& GameContext::current() {
    static GameContext program;
    return active ? *active : program;
}

std::size_t GameContext::nextSlot() {
    static std::size_t next = 0;
    return next++;
}

void GameContext::SessionDeleter::operator()(Session* session) const {
    delete session;
}

Session& GameContext::session() {
    if (!session_) session_.reset(new Session());
    return *session_;
}

std::unique_ptr<Session> GameContext::replaceSession() {
    std::unique_ptr<Session> ended(session_.release());
    session_.reset(new Session());
    return ended;
}

void GameContext::reset() {
    // The player's session goes before the run's states it may lean on.
    while (session_ || !created_.empty()) {
        if (session_) {
            std::unique_ptr<Session> ended(session_.release());
            ended.reset();
            continue;
        }
        Entry entry = std::move(created_.back());
        created_.pop_back();
        bySlot_[entry.slot] = nullptr;
        entry.state.reset();
    }
}

GameContext::Scope::Scope() : context_(std::make_unique<GameContext>()), previous_(active) {
    active = context_.get();
}

GameContext::Scope::~Scope() {
    // Teardown code that reaches for a manager still finds this context, not the previous one.
    context_->reset();
    active = previous_;
}
