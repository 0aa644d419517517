#pragma once

#include "engine/core/Juggler.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Timeouts.h"

#include <memory>

namespace engine {

// What a frame advances besides the display tree: the timeouts (delayed calls) and the juggler
// (tweens and its own delayed calls, kept in a Timeouts queue). Timeouts::shared() and
// Juggler::shared() are the current services' instances.
class FrameServices {
public:
    FrameServices();
    ~FrameServices();
    FrameServices(const FrameServices&) = delete;
    FrameServices& operator=(const FrameServices&) = delete;

    Timeouts& timeouts() { return *timeouts_; }
    Juggler& juggler() { return *juggler_; }

    // The innermost open scope's services, else the program's own.
    static FrameServices& current();

    // Asks a scope to keep the monotonic clock that runs now (tests of real-time loops).
    struct RealTime {};

    // Fresh services and a manual monotonic clock until it goes, then the ones before (tests).
    class Scope {
    public:
        explicit Scope(double startMs = 0);
        explicit Scope(RealTime);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

        FrameServices& services() { return *services_; }
        ManualClock& clock() { return clock_; }

    private:
        std::unique_ptr<FrameServices> services_;
        ManualClock clock_;
        FrameServices* previous_;
        bool ownsClock_;
        Clock* previousClock_;
    };

private:
    std::unique_ptr<Timeouts> timeouts_;
    std::unique_ptr<Juggler> juggler_;
};

} // namespace engine
