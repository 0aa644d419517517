#include "game/GameContext.h"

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

void GameContext::reset() {
    while (!created_.empty()) {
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
