/*
 * Follows one pointer from press to release and sends each step as a TouchEvent, mostly through
 * dispatch, which also records the last position. A press fixes the hit node as the target until
 * release or cancel; while nothing is held, moves go to the node under the pointer. Nodes are
 * remembered by weak pointers, so one can die between events, and the held state is cleared before
 * the closing event goes out.
 */
#include "engine/display/TouchProcessor.h"

#include "engine/display/EventType.h"
#include "engine/display/Stage.h"
#include "engine/display/TouchEvent.h"

namespace engine {
namespace {

std::shared_ptr<DisplayObject> hit(Stage& stage, double x, double y) {
    DisplayObject* node = stage.hitTest(stage.globalToLocal({x, y}));
    return node ? node->shared_from_this() : nullptr;
}

} // namespace

TouchProcessor::TouchProcessor(Stage& stage) : stage_(stage) {
    stage_.touches_ = this;
}

TouchProcessor::~TouchProcessor() {
    // The stage may point to a newer processor by now, which must stay registered.
    if (stage_.touches_ == this) stage_.touches_ = nullptr;
}

void TouchProcessor::pointerDown(double x, double y) {
    if (down_) return;
    down_ = true;
    claim_.reset();
    auto target = hit(stage_, x, y);
    captured_ = target;
    hovered_.reset();
    if (target)
        capturedLeaves_ =
            target->addEventListener(eventType::removedFromStage, [this](Event&) { cancelTouches(); });
    dispatch(target, TouchPhase::began, x, y);
}

void TouchProcessor::pointerMove(double x, double y) {
    if (down_) {
        dispatch(captured_.lock(), TouchPhase::moved, x, y);
        return;
    }
    auto target = hit(stage_, x, y);
    auto previous = hovered_.lock();
    hovered_ = target;
    // The node left behind hears once more, with a touch that no longer targets it.
    if (previous && previous != target) {
        Touch touch{0, TouchPhase::hover, x, y, lastX_, lastY_, target.get()};
        TouchEvent event({touch});
        previous->dispatchEvent(event);
    }
    dispatch(target, TouchPhase::hover, x, y);
}

void TouchProcessor::pointerUp(double x, double y) {
    if (!down_) return;
    down_ = false;
    // Locked before the members are reset, so the node lives through the dispatch even if a
    // listener drops it.
    auto target = captured_.lock();
    captured_.reset();
    capturedLeaves_.reset();
    dispatch(target, TouchPhase::ended, x, y);
}

void TouchProcessor::cancelTouches() {
    if (!down_) return;
    // Reset first: a listener of the cancel may press, lock or remove again.
    down_ = false;
    auto target = captured_.lock();
    captured_.reset();
    hovered_.reset();
    capturedLeaves_.reset();
    dispatch(target, TouchPhase::cancelled, lastX_, lastY_);
}

void TouchProcessor::cancelInside(const DisplayObject& node) {
    auto target = captured_.lock();
    for (const DisplayObject* n = target.get(); n; n = n->parent())
        if (n == &node) return cancelTouches();
}

void TouchProcessor::dispatch(const std::shared_ptr<DisplayObject>& target, TouchPhase phase, double x,
                              double y) {
    // Recorded even when no node was hit, so the next event's previous position is right. A press
    // reports its own position as the previous one: after a hover at (10, 10), a press at (50, 50)
    // shows no movement.
    const double previousX = lastX_, previousY = lastY_;
    lastX_ = x;
    lastY_ = y;
    if (!target) return;
    Touch touch{0,
                phase,
                x,
                y,
                phase == TouchPhase::began ? x : previousX,
                phase == TouchPhase::began ? y : previousY,
                target.get()};
    TouchEvent event({touch}, phase == TouchPhase::hover ? nullptr : &claim_);
    target->dispatchEvent(event);
}

} // namespace engine
