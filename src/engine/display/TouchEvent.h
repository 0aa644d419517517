#pragma once

#include "engine/core/Event.h"
#include "engine/display/Touch.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {

// Dispatched (bubbling) on a touch's target whenever the touch changes.
class TouchEvent : public Event {
public:
    // `claim` is where the touch's claim is kept across its phases (the processor's); without one it
    // lasts for this event only.
    explicit TouchEvent(std::vector<Touch> touches, std::weak_ptr<DisplayObject>* claim = nullptr);

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch whose target is `target` or inside it (in the given phase), or nullptr.
    const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }

    // The node that has claimed the held touch, or nullptr. A node that acts on a press (an enabled
    // button) claims it as it begins, so the taps and long presses around it leave it alone; a swipe
    // that moves its list takes it over, and the button then lets the press go.
    DisplayObject* claimant() const;
    void claim(DisplayObject& node);

private:
    std::vector<Touch> touches_;
    std::weak_ptr<DisplayObject> ownClaim_;
    std::weak_ptr<DisplayObject>* claim_;
};

} // namespace engine
