#pragma once

#include "engine/core/MakeShared.h"
#include "engine/display/Sprite.h"

#include <memory>
#include <utility>

// A container built in two phases: the object exists first, then its `initialize` runs, before
// anything else can reach it. Never a virtual call from a constructor.
class BaseSprite : public engine::Sprite {
public:
    // The class must befriend BaseSprite when its constructor is not public.
    template <class T, class... Args> static std::shared_ptr<T> create(Args&&... args) {
        auto made = engine::makeShared<T>([&](void* at) { ::new (at) T(std::forward<Args>(args)...); });
        construct(*made);
        return made;
    }

protected:
    BaseSprite() = default;

    // Builds the content; the base does nothing.
    virtual void initialize() {}
    // Runs right after `initialize`: a base of the chain finishes its own set-up here, knowing what
    // `initialize` decided.
    virtual void initialized() {}

    // The second phase, for factories of the subclasses.
    static void construct(BaseSprite& sprite) {
        sprite.initialize();
        sprite.initialized();
    }
};
