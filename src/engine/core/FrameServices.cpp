#include "engine/core/FrameServices.h"

namespace engine {
namespace {

FrameServices*& installed() {
    static FrameServices* services = nullptr;
    return services;
}

} // namespace

FrameServices::FrameServices()
    : timeouts_(std::make_unique<Timeouts>()), juggler_(std::make_unique<Juggler>()) {}
FrameServices::~FrameServices() = default;

FrameServices& FrameServices::current() {
    static FrameServices program;
    FrameServices* scoped = installed();
    return scoped ? *scoped : program;
}

FrameServices::Scope::Scope(double startMs)
    : services_(std::make_unique<FrameServices>()), clock_(startMs), previous_(installed()), ownsClock_(true),
      previousClock_(setMonotonicClock(&clock_)) {
    installed() = services_.get();
}

FrameServices::Scope::Scope(RealTime)
    : services_(std::make_unique<FrameServices>()), previous_(installed()), ownsClock_(false),
      previousClock_(nullptr) {
    installed() = services_.get();
}

FrameServices::Scope::~Scope() {
    installed() = previous_;
    if (ownsClock_) setMonotonicClock(previousClock_);
}

} // namespace engine
