#include "game/common/display/TouchedBaseSprite.h"

#include "engine/display/EventType.h"
#include "engine/display/Gesture.h"
#include "engine/display/Touch.h"
#include "game/common/components/CardShow.h"
#include "game/common/components/FaceRecord.h"
#include "game/manager/MusicMng.h"
#include "game/utils/NumUtil.h"

TouchedBaseSprite::TouchedBaseSprite() = default;
TouchedBaseSprite::~TouchedBaseSprite() = default;

void TouchedBaseSprite::initialize() {
    // The gesture is made at the first touch (most cells and screens are built far more often than
    // touched). It owns the long-press timeout: that goes with the cell, and a touch cancelled (the
    // cell left the stage, the screen was locked) drops it.
    touch_ = addEventListener(engine::eventType::touch, [this](engine::Event& e) {
        if (!gesture_) makeGesture();
        gesture_->handle(e);
    });
}

void TouchedBaseSprite::makeGesture() {
    gesture_ = std::make_unique<engine::Gesture>(
        *this, engine::GestureOptions{engine::StrayRule::fromStart, MOVE_DISTANCE, LONG_PRESS_MS},
        engine::Gesture::Fed{});
    gesture_->onPress = [this](const engine::Touch& touch) { onPress(touch.globalX, touch.globalY); };
    gesture_->onStray = [this](const engine::Touch&) {
        if (longTouch && state() == 1) setState(0);
    };
    gesture_->onLongPress = [this](engine::Point at) { onLongPress(at.x, at.y); };
    gesture_->onEnd = [this](engine::GestureEnd end, const engine::Touch&) {
        onRelease(end == engine::GestureEnd::cancelled);
    };
}

void TouchedBaseSprite::draw() {
    MyBaseListRender::draw();
    if (!card) card = CardShow::getCardShow(0, 0, this);
    card->setData(FaceRecord::of(data()));
}

void TouchedBaseSprite::onPress(double x, double y) {
    ox = NumUtil::toInt32(x);
    oy = NumUtil::toInt32(y);
    // A new touch ends the state a long press left.
    setState(longTouch ? 1 : 0);
}

void TouchedBaseSprite::onLongPress(double x, double y) {
    if (!longTouch || state() != 1) return;
    auto keep = shared_from_this();
    setState(2);
    onLongTouched(true, x, y);
}

void TouchedBaseSprite::onRelease(bool cancelled) {
    auto keep = shared_from_this();
    if (state() == 2) {
        // The finger left the tip: close it, whether released or cancelled; no tap.
        onLongTouched(false);
        return;
    }
    setState(0);
    if (cancelled || !enable) return;
    onRenderClick();
    MusicMng::playEffect(MusicMng::SELECTED);
}
