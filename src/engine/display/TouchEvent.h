#pragma once

#include "engine/core/Event.h"
#include "engine/display/Touch.h"

#include <optional>
#include <vector>

namespace engine {

// Dispatched (bubbling) on a touch's target whenever the touch changes.
class TouchEvent : public Event {
public:
    explicit TouchEvent(std::vector<Touch> touches);

    const std::vector<Touch>& touches() const { return touches_; }
    // The first touch whose target is `target` or inside it (in the given phase), or nullptr.
    const Touch* getTouch(const DisplayObject* target, std::optional<TouchPhase> phase = std::nullopt) const;
    bool interactsWith(const DisplayObject* target) const { return getTouch(target) != nullptr; }

private:
    std::vector<Touch> touches_;
};

} // namespace engine
