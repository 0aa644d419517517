/*
 * Follows one press on a node from touch to release and reports it through the handlers. An event
 * enters at handle, which keeps it in event_ so that claims can reach it, and goes on to
 * handleTouch, which moves the press through its phases. The flags pressed_, strayed_,
 * longPressed_ and claimed_ carry the press between events and are cleared together by reset. A
 * handler may destroy the gesture, so code that needs a member after one first checks a weak copy
 * of alive_.
 */
#include "engine/display/Gesture.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/EventType.h"
#include "engine/display/TouchEvent.h"

#include <cmath>
#include <utility>

namespace engine {
namespace {

// Runs a copy of the handler (it may replace itself or destroy its gesture); false once the gesture
// is gone.
template <typename Fn, typename... Args>
bool call(const Fn& handler, const std::weak_ptr<int>& alive, Args&&... args) {
    if (handler) {
        Fn copy = handler;
        copy(std::forward<Args>(args)...);
    }
    return !alive.expired();
}

} // namespace

Gesture::Gesture(DisplayObject& node, GestureOptions options, Timeouts& timeouts)
    : Gesture(node, options, Fed{}, timeouts) {
    listener_ = node_.addEventListener(eventType::touch, [this](Event& event) { handle(event); });
}

Gesture::Gesture(DisplayObject& node, GestureOptions options, Fed, Timeouts& timeouts)
    : node_(node), options_(options), timeouts_(timeouts) {}

void Gesture::handle(Event& event) {
    auto& touches = static_cast<TouchEvent&>(event);
    const Touch* touch = touches.getTouch(&node_);
    if (!touch) return;
    // Restored after: a handler may dispatch another touch event to this node.
    TouchEvent* outer = std::exchange(event_, &touches);
    // Held locally, because alive_ itself cannot be read once a handler has destroyed the gesture.
    const std::weak_ptr<int> alive = alive_;
    handleTouch(*touch);
    if (!alive.expired()) event_ = outer;
}

void Gesture::claim() {
    // Outside a dispatch event_ is null and a claim does nothing.
    if (!event_) return;
    event_->claim(node_);
    claimed_ = true;
}

bool Gesture::claimedElsewhere() const {
    const DisplayObject* claimant = event_ ? event_->claimant() : nullptr;
    return claimant && claimant != &node_;
}

Gesture::~Gesture() = default;

void Gesture::reset() {
    pressed_ = strayed_ = longPressed_ = claimed_ = false;
    longPressTimeout_.reset();
}

bool Gesture::straysAt(Point p) const {
    const double d = options_.strayDistance;
    switch (options_.stray) {
    case StrayRule::fromStart:
        return std::abs(p.x - start_.x) > d || std::abs(p.y - start_.y) > d;
    case StrayRule::sideways:
        return std::abs(p.x - start_.x) > d;
    case StrayRule::outsideBounds: {
        // With a distance of 30 and bounds from x 100 to 200, x = 70 strays and x = 71 does not;
        // the two rules above need strictly more than the distance.
        const Rect b = node_.getBounds(nullptr);
        return p.x <= b.x - d || p.y <= b.y - d || p.x >= b.right() + d || p.y >= b.bottom() + d;
    }
    }
    return false;
}

void Gesture::handleTouch(const Touch& touch) {
    const std::weak_ptr<int> alive = alive_;
    const Point at{touch.globalX, touch.globalY};
    switch (touch.phase) {
    case TouchPhase::hover:
        return;
    case TouchPhase::began:
        reset();
        // reset has already cleared pressed_, so the moves and release of a refused touch are
        // ignored.
        if (!options_.followsClaimed && claimedElsewhere()) return;
        pressed_ = true;
        start_ = position_ = at;
        if (options_.longPressMs > 0)
            longPressTimeout_ = timeouts_.set(options_.longPressMs, [this, alive] {
                longPressed_ = true;
                call(onLongPress, alive, position_);
            });
        call(onPress, alive, touch);
        return;
    case TouchPhase::moved:
        if (!pressed_) return;
        position_ = at;
        // Losing the claim strays the press even if the finger has hardly moved.
        if (!strayed_ && (lostClaim() || straysAt(at))) {
            strayed_ = true;
            longPressTimeout_.reset();
            if (!call(onStray, alive, touch)) return;
        }
        call(onMove, alive, touch);
        return;
    case TouchPhase::ended:
    case TouchPhase::cancelled: {
        if (!pressed_) return;
        // The order decides: a press reported as long and then dragged away still ends as
        // longPress, and a cancel overrides both.
        const GestureEnd end = touch.phase == TouchPhase::cancelled ? GestureEnd::cancelled
                               : longPressed_                       ? GestureEnd::longPress
                               : strayed_ || lostClaim()            ? GestureEnd::stray
                                                                    : GestureEnd::tap;
        position_ = at;
        // Must follow the choice of end, which reads these flags, and precede onEnd, after which
        // the gesture may be gone.
        reset();
        call(onEnd, alive, end, touch);
        return;
    }
    }
}

} // namespace engine
