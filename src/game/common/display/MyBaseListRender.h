#pragma once

#include "game/common/display/BaseSprite.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

class BaseItem;

// A list cell: the item it shows, its touch state and the hooks that lists and touch handling call.
// Its default long press shows the tip of the item under the finger.
class MyBaseListRender : public BaseSprite {
public:
    // A tip that a long press may open. Tips register themselves; while none is registered a long
    // press shows nothing.
    struct Tips {
        // True when this tip shows that kind of item.
        std::function<bool(const BaseItem&)> accepts;
        // Shows the item; `isLeft`: the finger is on the right half, so the tip goes to the left.
        std::function<void(const std::shared_ptr<BaseItem>&, bool isLeft)> show;
        std::function<bool()> isPopUp;
        // Closes the shown tip with its effect.
        std::function<void()> close;
    };
    // Asked in order: the first that accepts an item shows it, the first shown is closed on release.
    static std::vector<Tips>& longPressTips();

    // Start and end x of a slide effect of the paged list.
    int fromX = 0;
    int toX = 0;
    // Global position where the current touch began.
    int ox = 0;
    int oy = 0;
    // False: a tap neither calls onRenderClick nor plays the tap sound; the long press still works.
    bool enable = true;
    // False: no long press is started.
    bool longTouch = true;
    bool hasInited = true;

    // The item the cell shows; subclasses redraw.
    virtual const std::any& data() const { return data_; }
    virtual void setData(std::any value) { data_ = std::move(value); }
    // 0 idle, 1 pressed with the long press pending, 2 long press active (until the next touch).
    virtual int state() const { return state_; }
    virtual void setState(int value) { state_ = value; }
    virtual void draw() { hasInited = true; }
    virtual void onRenderClick() {}
    // v true: the long press began at global (x, y); false: it ended.
    virtual void onLongTouched(bool v, double x = 0, double y = 0);

    // The record held in `data` (as a pointer to its own class or to one of its bases), or null.
    static std::shared_ptr<BaseItem> itemOf(const std::any& data);
    // The record a tip would show for `data`: records that wrap another (awards, line-up entries,
    // arena rewards and exchanges) give the wrapped one.
    static std::shared_ptr<BaseItem> tipItem(const std::any& data);

protected:
    using engine::Sprite::draw;
    MyBaseListRender() = default;

private:
    struct State {
        std::vector<Tips> tips;
    };

    std::any data_;
    int state_ = 0;
};
