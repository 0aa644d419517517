#include "game/common/components/HorizontalDraggedList.h"

#include "engine/core/Clock.h"
#include "engine/display/Gesture.h"
#include "engine/display/Stage.h"
#include "engine/display/Touch.h"
#include "game/common/events/MyUIEvent.h"
#include "game/utils/NumUtil.h"

#include <cstdlib>

namespace {

int nowMs() {
    return NumUtil::toInt32(engine::monotonicClock().nowMs());
}

} // namespace

HorizontalDraggedList::HorizontalDraggedList(engine::DisplayObject& hitArea) {
    // A swipe that begins on a button still pages: it follows claimed presses and takes one over
    // once it moves the list.
    gesture_ = std::make_unique<engine::Gesture>(
        hitArea, engine::GestureOptions{engine::StrayRule::sideways, DRAG_START, 0, true});
    gesture_->onPress = [this](const engine::Touch& touch) { began(touch); };
    gesture_->onMove = [this](const engine::Touch& touch) { moved(touch); };
    gesture_->onEnd = [this](engine::GestureEnd end, const engine::Touch& touch) {
        ended(touch, end == engine::GestureEnd::cancelled);
    };
}

HorizontalDraggedList::~HorizontalDraggedList() = default;

void HorizontalDraggedList::setDragged(bool on) {
    if (on == dragged_) return;
    dragged_ = on;
    resetCheck();
}

void HorizontalDraggedList::onVisibleChanged() {
    BaseSprite::onVisibleChanged();
    resetCheck();
}

void HorizontalDraggedList::onTouchableChanged() {
    BaseSprite::onTouchableChanged();
    resetCheck();
}

void HorizontalDraggedList::resetCheck() {
    if (canDrag() || originalX_ == UNSET) return;
    setX(originalP_);
    originalP_ = originalX_ = UNSET;
}

void HorizontalDraggedList::began(const engine::Touch& touch) {
    if (!visible() || !touchable()) return;
    isPrevented = false;
    originalP_ = NumUtil::toInt32(x());
    originalX_ = NumUtil::toInt32(touch.globalX);
    originalT_ = nowMs();
}

void HorizontalDraggedList::moved(const engine::Touch& touch) {
    if (!visible() || !touchable() || originalX_ == UNSET) return;
    if (std::abs(touch.globalX - originalX_) <= DRAG_START) return;
    // Whatever turns the page at the release takes the touch: a button under the finger lets it go.
    gesture_->claim();
    if (!canDrag()) return;
    isPrevented = true;
    const engine::Rect bounds = getBounds(stage());
    if (touch.globalY > bounds.y - DRAG_START && touch.globalY < bounds.bottom() + DRAG_START)
        setX(originalP_ + NumUtil::toInt32(touch.globalX - originalX_));
}

void HorizontalDraggedList::ended(const engine::Touch& touch, bool cancelled) {
    if (originalX_ != UNSET) setX(originalP_);
    // A cancelled touch counts for nothing; the start stays recorded until the next touch.
    if (cancelled || !visible() || !touchable() || originalX_ == UNSET) return;
    // A button kept this press and acted on it: the page stays.
    if (gesture_->claimedElsewhere()) return;
    const int dx = NumUtil::toInt32(touch.globalX - originalX_);
    const long long elapsed = static_cast<long long>(nowMs()) - originalT_;
    bool turn = std::abs(dx) / CANVAS_WIDTH > DISTANCE_THRETHOLD;
    // Same millisecond: no speed to divide out; any travel counts as fast.
    if (!turn) turn = elapsed <= 0 ? dx != 0 : std::abs(dx) / static_cast<double>(elapsed) > SPEED_THRETHOLD;
    if (turn) dispatchEventWith(dx > 0 ? MyUIEvent::TURN_LEFT : MyUIEvent::TURN_RIGHT);
}
