#include "engine/core/Juggler.h"

#include "engine/core/FrameServices.h"

#include <algorithm>
#include <vector>

namespace engine {

struct Juggler::State {
    struct Animation {
        std::weak_ptr<TweenTarget> target;
        const TweenTarget* key;
        Tween tween;
        std::vector<double> from;
        double elapsed = 0;
        bool started = false;
        bool removed = false;
    };
    std::vector<std::shared_ptr<Animation>> animations;
    Timeouts calls;
};

Juggler::Juggler() : state_(std::make_shared<State>()) {}
Juggler::~Juggler() = default;

Juggler& Juggler::shared() {
    return FrameServices::current().juggler();
}

void Juggler::tween(std::weak_ptr<TweenTarget> target, Tween tween) {
    auto locked = target.lock();
    if (!locked) return;
    state_->animations.push_back(std::make_shared<State::Animation>(
        State::Animation{std::move(target), locked.get(), std::move(tween)}));
}

void Juggler::removeTweens(const TweenTarget* target) {
    for (auto& a : state_->animations)
        if (a->key == target) a->removed = true;
    std::erase_if(state_->animations, [](const auto& a) { return a->removed; });
}

bool Juggler::containsTweens(const TweenTarget* target) const {
    return std::ranges::any_of(state_->animations,
                               [&](const auto& a) { return a->key == target && !a->removed; });
}

Token Juggler::delayCall(double delayMs, std::function<void()> fn) {
    return state_->calls.set(delayMs, std::move(fn));
}

void Juggler::advanceTime(double elapsedMs) {
    auto state = state_; // a callback may destroy this juggler
    const double dt = std::max(0.0, elapsedMs);

    // A copy: callbacks may add or remove tweens; the new ones start next frame.
    auto animations = state->animations;
    for (auto& a : animations) {
        if (a->removed) continue;
        auto target = a->target.lock();
        if (!target) {
            a->removed = true;
            continue;
        }
        a->elapsed += dt;
        const Tween& t = a->tween;
        if (a->elapsed < t.delayMs) continue;
        if (!a->started) {
            a->started = true;
            for (auto& [property, value] : t.to)
                a->from.push_back(target->tweenValue(property));
        }
        const double ratio = t.durationMs > 0 ? (a->elapsed - t.delayMs) / t.durationMs : 1;
        const bool done = ratio >= 1;
        const double k = done ? 1 : applyTransition(t.transition, ratio);
        for (std::size_t i = 0; i < t.to.size(); ++i)
            target->setTweenValue(t.to[i].first,
                                  done ? t.to[i].second : a->from[i] + (t.to[i].second - a->from[i]) * k);
        if (done) {
            a->removed = true;
            if (t.onComplete) {
                auto onComplete = t.onComplete;
                onComplete();
            }
        }
    }
    std::erase_if(state->animations, [](const auto& a) { return a->removed; });
    state->calls.advance(dt);
}

} // namespace engine
