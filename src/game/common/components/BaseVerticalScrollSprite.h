#pragma once

#include "engine/display/Rect.h"
#include "game/com/timer/IntervalTimer.h"
#include "game/common/display/BaseSprite.h"

#include <memory>

namespace engine {
class Gesture;
struct Touch;
} // namespace engine

// Turns a vertical drag on the hit area into a scroll position; a fast release glides on with a
// constant deceleration. At rest the widget is flattened. Positions are canvas pixels, 0 at rest and
// positive when the content moved down.
class BaseVerticalScrollSprite : public BaseSprite {
public:
    static constexpr int SPEED_MULTI = 20;
    static constexpr int TRAN_SPEED_THRETHOLD = 20;
    static constexpr int ACCELERATION = 4;
    static constexpr double TRAN_DELAY = 17;

    ~BaseVerticalScrollSprite() override;

    // Touches are ignored while false.
    bool enable = true;
    // Where a drag may begin, in canvas units.
    engine::Rect rect;

    // Lays out the content for `scrollPosition`; the base leaves the cached form.
    virtual void draw();
    // Plans the glide from `v`.
    virtual void onHighSpeed();
    // Comes to rest: the base draws and flattens.
    virtual void onStop();

    int getScrollPosition() const { return scrollPosition; }
    bool gliding() const { return static_cast<bool>(tran_); }

protected:
    using engine::Sprite::draw;
    explicit BaseVerticalScrollSprite(engine::DisplayObject& hitArea);
    void initialize() override;

    // One glide step.
    void tran();
    // Stops a running glide without coming to rest.
    void stopGlide();
    // How far a glide at the release speed `v` goes: v² / 8, rounded down.
    int glideDistance() const;
    // The glide to `toP` at the release speed `v`: the deceleration and the number of steps.
    void planGlide();

    int scrollPosition = 0;
    engine::DisplayObject& hitArea;
    bool isOn = false;
    double originalT = 0;
    int originalP = 0;
    int toP = 0;
    double originalY = 0;
    double v = 0;
    double a = 0;
    int t = 0;

private:
    void onPress(const engine::Touch& touch);
    void onMove(const engine::Touch& touch);
    void onRelease(const engine::Touch& touch, bool cancelled);

    std::unique_ptr<engine::Gesture> gesture_;
    TimerToken tran_;
    int step_ = 0;
};
