#pragma once

#include "engine/core/Timeouts.h"
#include "engine/core/Token.h"
#include "engine/display/Point.h"

#include <functional>
#include <memory>

namespace engine {

class DisplayObject;
class Event;
class TouchEvent;
struct Touch;

// How far a press may move before it strays.
enum class StrayRule {
    fromStart,     // more than `strayDistance` from where it began along either axis
    sideways,      // more than `strayDistance` from where it began along x
    outsideBounds, // at least `strayDistance` outside the node's stage bounds on any side
};

struct GestureOptions {
    StrayRule stray = StrayRule::fromStart;
    // In stage pixels.
    double strayDistance = 30;
    // How long a press must be held, without straying, to become a long press; 0 or less: never.
    double longPressMs = 0;
    // False: a touch that another node has claimed as it began (an enabled button inside) is no
    // press of this gesture. True: every press is followed (a list's swipe, which may take it over).
    bool followsClaimed = false;
};

// How a press ended, reported once per press.
enum class GestureEnd {
    tap,       // released without straying or a long press
    longPress, // released after the long press was reported
    stray,     // released after straying, without a long press
    cancelled, // the touch was cancelled, whatever came before
};

// One press on a node (touches on it or inside it), told apart as a tap, a long press or a stray:
// buttons, long-pressed cells, lists and drag cells build on it with their own distances and times.
// It listens to the node's touch events and owns its long-press timeout; both end with it. Handlers
// may destroy the gesture.
//
// A handler may claim the touch for the node (see TouchEvent::claim): the gestures around it that
// do not follow claimed touches then take no press from it. A claimed press taken over by another
// node strays at once and ends as a stray.
class Gesture {
public:
    Gesture(DisplayObject& node, GestureOptions options, Timeouts& timeouts = Timeouts::shared());
    // For an owner that listens to the node's touches itself (and may make the gesture only at the
    // first touch): no listener of its own; the owner hands it every touch event through `handle`.
    struct Fed {};
    Gesture(DisplayObject& node, GestureOptions options, Fed, Timeouts& timeouts = Timeouts::shared());
    ~Gesture();
    Gesture(const Gesture&) = delete;
    Gesture& operator=(const Gesture&) = delete;

    // The touch began on the node.
    std::function<void(const Touch&)> onPress;
    // Every move of a press, after onStray when this move strays.
    std::function<void(const Touch&)> onMove;
    // Once a press, on the move that strays; a pending long press is dropped.
    std::function<void(const Touch&)> onStray;
    // The press was held `longPressMs` without straying; the touch's latest global position.
    std::function<void(Point)> onLongPress;
    // The release or the cancel; `touch` is the touch of that phase.
    std::function<void(GestureEnd, const Touch&)> onEnd;

    GestureOptions& options() { return options_; }
    bool pressed() const { return pressed_; }
    bool strayed() const { return strayed_; }
    bool longPressed() const { return longPressed_; }
    // Global positions where the press began and where it is now.
    Point start() const { return start_; }
    Point position() const { return position_; }
    // Forgets the press in progress without reporting anything; its release is then ignored.
    void reset();
    // From a handler: claims the touch being handled for this gesture's node.
    void claim();
    // From a handler: another node has claimed the touch being handled.
    bool claimedElsewhere() const;
    // A touch event heard on the node (for a gesture made `Fed`); it may destroy the gesture.
    void handle(Event& event);

private:
    void handleTouch(const Touch& touch);
    bool straysAt(Point global) const;
    // This press's claim went to another node.
    bool lostClaim() const { return claimed_ && claimedElsewhere(); }

    DisplayObject& node_;
    GestureOptions options_;
    Timeouts& timeouts_;
    Token listener_;
    Token longPressTimeout_;
    // Expires with the gesture, so a handler that destroys it stops the dispatch here.
    std::shared_ptr<int> alive_ = std::make_shared<int>();
    bool pressed_ = false;
    bool strayed_ = false;
    bool longPressed_ = false;
    bool claimed_ = false;
    // The event being handled, for claims.
    TouchEvent* event_ = nullptr;
    Point start_;
    Point position_;
};

} // namespace engine
