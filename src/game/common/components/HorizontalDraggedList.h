#pragma once

#include "game/common/display/BaseSprite.h"

#include <climits>
#include <memory>

namespace engine {
class Gesture;
struct Touch;
} // namespace engine

// A list that a sideways swipe on its swipe area pages: it follows the finger while dragging is on
// and, at release, asks for the previous page ("turn left", the finger moved right) or the next
// ("turn right") when the swipe went far or fast enough. Distances are screen pixels as touches
// give them.
class HorizontalDraggedList : public BaseSprite {
public:
    static constexpr double DISTANCE_THRETHOLD = 0.05; // of the 1190 px canvas width
    static constexpr double SPEED_THRETHOLD = 0.35;    // px per ms
    static constexpr double CANVAS_WIDTH = 1190;
    // How far sideways a touch goes before the list follows it, and the band around the list's
    // bounds in which it does.
    static constexpr double DRAG_START = 30;
    static constexpr int UNSET = INT_MAX;

    ~HorizontalDraggedList() override;

    bool dragged() const { return dragged_; }
    void setDragged(bool on);

    // The recorded start of the current touch; UNSET when none.
    int originalP() const { return originalP_; }
    int originalX() const { return originalX_; }

protected:
    // `hitArea` receives the swipes; it must outlive the list or take it with it.
    explicit HorizontalDraggedList(engine::DisplayObject& hitArea);

    void onVisibleChanged() override;
    void onTouchableChanged() override;

    // True once the current touch became a swipe; the subclass suppresses the tap.
    bool isPrevented = false;

private:
    void began(const engine::Touch& touch);
    void moved(const engine::Touch& touch);
    void ended(const engine::Touch& touch, bool cancelled);
    bool canDrag() const { return dragged_ && visible() && touchable(); }
    // Puts the list back and forgets the start when it can no longer be dragged.
    void resetCheck();

    std::unique_ptr<engine::Gesture> gesture_;
    int originalT_ = 0;
    int originalP_ = UNSET;
    int originalX_ = UNSET;
    bool dragged_ = true;
};
