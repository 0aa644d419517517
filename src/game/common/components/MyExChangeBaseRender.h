#pragma once

#include "engine/display/Rect.h"
#include "game/common/display/MyBaseListRender.h"

#include <memory>

// A cell whose content can be dragged onto another cell of its drag-and-swap manager, which does
// all its touch handling. Subclasses say when they can be dragged, what follows the finger and where
// they can be dropped on.
class MyExChangeBaseRender : public MyBaseListRender {
public:
    // Whether the cell can be dragged now; cells say true while they hold a card.
    virtual bool draggable() const { return draggalbe_; }
    // What follows the finger; none by default.
    virtual std::shared_ptr<engine::DisplayObject> moveContent() const { return nullptr; }
    // The drop rectangle in stage pixels; empty while hidden or locked, so it is never chosen.
    virtual engine::Rect rect() const { return rect_; }
    // Marks or unmarks the cell as the drop target.
    virtual void setCollisioned(bool) {}

protected:
    MyExChangeBaseRender() = default;

    bool draggalbe_ = false;
    bool collisioned_ = false;
    engine::Rect rect_;
};
