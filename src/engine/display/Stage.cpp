/*
 * Adds a size, a background colour and touch cancelling to the root sprite. Setters request a
 * redraw only on a real change, and touch calls pass to the processor when one is attached.
 */
#include "engine/display/Stage.h"

#include "engine/display/EventType.h"
#include "engine/display/Redraw.h"
#include "engine/display/TouchProcessor.h"

namespace engine {

std::shared_ptr<Stage> Stage::create(int width, int height) {
    return std::shared_ptr<Stage>(new Stage(width, height));
}

void Stage::setSize(int width, int height) {
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    requestRedraw();
}

void Stage::setColor(std::uint32_t rgb) {
    // Masked before the comparison, so 0xFF102030 counts as 0x102030 and causes no needless
    // redraw.
    rgb &= 0xFFFFFF;
    if (rgb == color_) return;
    color_ = rgb;
    requestRedraw();
}

void Stage::advanceTime(double elapsedMs) {
    dispatchEventWith(eventType::enterFrame, false, elapsedMs);
}

void Stage::cancelTouches() {
    if (touches_) touches_->cancelTouches();
}

void Stage::subtreeLocked(const DisplayObject& node) {
    if (touches_) touches_->cancelInside(node);
}

// The stage's own rectangle; children reaching beyond it do not widen it.
Rect Stage::getBounds(const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect({0, 0, double(width_), double(height_)});
}

DisplayObject* Stage::hitTest(Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (DisplayObject* hit = Sprite::hitTest(local)) return hit;
    // A null from Sprite::hitTest can also mean the point was clipped away, so the clip is tested
    // again before the stage claims it.
    if (clipRect() && !clipRect()->contains(local)) return nullptr;
    return Rect{0, 0, double(width_), double(height_)}.contains(local) ? this : nullptr;
}

} // namespace engine
