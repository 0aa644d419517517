#pragma once

// Type names of the UI kit's own events; the events are ordinary display events.
class MyUIEvent {
public:
    // A button was tapped (bubbles).
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* TURN_LEFT = "turn left";
    static constexpr const char* TURN_RIGHT = "turn right";
    static constexpr const char* LIST_ADD_EFFECT_COMPLETE = "list add effect complete";
    static constexpr const char* LIST_REMOVE_EFFECT_COMPLETE = "list remove effect complete";
    static constexpr const char* SELECTED = "selected";
    static constexpr const char* SCROLLED = "scrooled";
    static constexpr const char* TEXT_CHANGED = "text changed";
    static constexpr const char* IMG_BTN_CHANGED = "img btn changed";
    static constexpr const char* UI_ADD_COMPLETE = "ui add complete";
};
