#pragma once

#include "engine/core/Token.h"
#include "engine/display/QuadBatch.h"
#include "game/com/timer/IntervalTimer.h"

#include <memory>
#include <string>

namespace engine {
class Gesture;
class Sprite;
class TouchEvent;
class Texture;
} // namespace engine
class Picture;

// An image button drawn from a layout picture record: up, pressed (`over`) and selected (`down`)
// looks, an optional label, toggling and a click sound. One batch, redrawn on every change of look.
// Bubbles `MyUIEvent::TRIGGERED` on a tap and `MyUIEvent::IMG_BTN_CHANGED` on every change of look,
// position or visibility (its button group re-flattens). An enabled button claims its presses (no
// cell or screen around it takes them as taps) and shows the hand cursor while the pointer is over it.
// Its position is its centre (the pivot); `cornerX`/`cornerY` give the top-left corner of the up
// look at the drawn size, whatever the size of its picture.
class MyBtn : public engine::QuadBatch {
public:
    static constexpr double MAX_DRAG_DIST = 20;
    static constexpr int UP = 0;
    static constexpr int SELECTED = 1;
    static constexpr int PRESSED = 2;

    // w or h of -1 takes the record's own size. A record without an up picture draws nothing.
    static std::shared_ptr<MyBtn> create(std::shared_ptr<Picture> record, int w = -1, int h = -1);
    static std::shared_ptr<MyBtn> getMyBtn(std::shared_ptr<Picture> record, engine::Sprite* parent, double x,
                                           double y, int w = -1, int h = -1);
    ~MyBtn() override;

    // A tap flips between states 0 and 1 and shows no pressed look.
    bool isToggled = false;
    bool sndOn = true;

    // The position less the pivot at the up look's scale: the top-left corner as drawn, also when
    // the drawn size differs from the picture's.
    double cornerX() const { return x() - pivotX() * upScaleX_; }
    double cornerY() const { return y() - pivotY() * upScaleY_; }
    void setCorner(double x, double y) { setPosition(x + pivotX() * upScaleX_, y + pivotY() * upScaleY_); }
    void setCornerX(double v) { setCorner(v, cornerY()); }
    void setCornerY(double v) { setCorner(cornerX(), v); }

    // The size the button is drawn at in its up look.
    int btnWidth() const { return w_; }
    int btnHeight() const { return h_; }
    void setBtnWidth(int w);
    void setBtnHeight(int h);

    int state() const { return state_; }
    void setState(int state);
    bool selected() const { return state_ == SELECTED; }
    void setSelected(bool on) { setState(on ? SELECTED : UP); }
    bool enable() const { return enable_; }
    // False greys the button (pooled filter) and ignores touches; true gives the filter back and
    // returns to state 0. Either way the group is told now and six more times every 100 ms.
    void setEnable(bool on);
    // A touch began here and has not been released, strayed or cancelled.
    bool isDown() const { return isDown_; }

    // This button's label becomes that texture at the old label's size; others made from the same
    // record keep theirs.
    void setLabPictureTxtName(const std::string& textureName);
    const std::shared_ptr<Picture>& record() const { return record_; }
    const std::shared_ptr<engine::Texture>& label() const { return label_; }

    void dispose();

protected:
    MyBtn(std::shared_ptr<Picture> record, int w, int h);
    void onPositionChanged() override;
    void onVisibleChanged() override;

private:
    void redraw();
    void drawPicture(const std::shared_ptr<engine::Texture>& texture, double w, double h);
    void changed();
    void startNotice();
    void release(bool triggered);
    void makeGesture();
    void showCursor(const engine::TouchEvent& e);

    std::shared_ptr<Picture> record_;
    std::shared_ptr<engine::Texture> label_;
    int w_ = 0;
    int h_ = 0;
    int state_ = UP;
    bool enable_ = true;
    bool isDown_ = false;
    bool pivoted_ = false;
    // The scale of the up look: the drawn size over the picture's.
    double upScaleX_ = 1;
    double upScaleY_ = 1;
    std::unique_ptr<engine::Gesture> gesture_;
    engine::Token touch_;
    TimerToken notice_;
};
