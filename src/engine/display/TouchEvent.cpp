/*
 * Carries touches to listeners and gives them access to a claim kept in the caller's weak pointer,
 * or in the event when none is passed.
 */
#include "engine/display/TouchEvent.h"

#include "engine/display/DisplayObject.h"
#include "engine/display/EventType.h"
#include "engine/display/Sprite.h"

namespace engine {

TouchEvent::TouchEvent(std::vector<Touch> touches, std::weak_ptr<DisplayObject>* claim)
    : Event(eventType::touch, true), touches_(std::move(touches)), claim_(claim ? claim : &ownClaim_) {}

// Null once the claiming node has died; the returned pointer keeps nothing alive.
DisplayObject* TouchEvent::claimant() const {
    return claim_->lock().get();
}

void TouchEvent::claim(DisplayObject& node) {
    *claim_ = node.weak_from_this();
}

const Touch* TouchEvent::getTouch(const DisplayObject* target, std::optional<TouchPhase> phase) const {
    for (const Touch& touch : touches_) {
        if (phase && touch.phase != *phase) continue;
        for (const DisplayObject* n = touch.target; n; n = n->parent())
            if (n == target) return &touch;
    }
    return nullptr;
}

} // namespace engine
