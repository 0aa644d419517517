#pragma once

#include "engine/core/Timeouts.h"
#include "engine/core/Token.h"
#include "engine/core/Tween.h"

#include <functional>
#include <memory>

namespace engine {

// Delayed calls and tweens, advanced once a frame. A tween is bound to its target by a weak
// reference: when the target is gone the tween and its onComplete are dropped unrun.
class Juggler {
public:
    Juggler();
    ~Juggler();
    Juggler(const Juggler&) = delete;
    Juggler& operator=(const Juggler&) = delete;

    // The current frame services' instance, the one the frame step advances.
    static Juggler& shared();

    void tween(std::weak_ptr<TweenTarget> target, Tween tween);
    // Stops the target's tweens where they are; their onComplete does not run.
    void removeTweens(const TweenTarget* target);
    bool containsTweens(const TweenTarget* target) const;

    // Runs fn once after delayMs, after this frame's tweens; the token cancels it.
    Token delayCall(double delayMs, std::function<void()> fn);

    // The tweens, then the delayed calls that have come due.
    void advanceTime(double elapsedMs);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace engine
