#include "game/common/components/BaseVerticalScrollSprite.h"

#include "engine/core/Clock.h"
#include "engine/display/Gesture.h"
#include "engine/display/Touch.h"
#include "game/manager/SceneMng.h"
#include "game/utils/NumUtil.h"

#include <cmath>
#include <limits>

BaseVerticalScrollSprite::BaseVerticalScrollSprite(engine::DisplayObject& hitArea) : hitArea(hitArea) {}
BaseVerticalScrollSprite::~BaseVerticalScrollSprite() = default;

void BaseVerticalScrollSprite::initialize() {
    // A scroll never strays and has no long press: only its press, moves and end matter.
    gesture_ = std::make_unique<engine::Gesture>(
        hitArea,
        engine::GestureOptions{engine::StrayRule::fromStart, std::numeric_limits<double>::infinity(), 0});
    gesture_->onPress = [this](const engine::Touch& touch) { onPress(touch); };
    gesture_->onMove = [this](const engine::Touch& touch) { onMove(touch); };
    gesture_->onEnd = [this](engine::GestureEnd end, const engine::Touch& touch) {
        onRelease(touch, end == engine::GestureEnd::cancelled);
    };
}

void BaseVerticalScrollSprite::draw() {
    if (isFlattened()) unflatten();
}

void BaseVerticalScrollSprite::onStop() {
    draw();
    flatten();
}

void BaseVerticalScrollSprite::onPress(const engine::Touch& touch) {
    isOn = false;
    if (!enable || !visible() || !touchable()) return;
    // The canvas may sit inside bands at the sides (or top and bottom): measure from its corner.
    double offsetX = 0, offsetY = 0;
    if (const auto& root = SceneMng::index()) {
        offsetX = root->x();
        offsetY = root->y();
    }
    const engine::Point at{(touch.globalX - offsetX) / SceneMng::SCALEX(),
                           (touch.globalY - offsetY) / SceneMng::SCALEY()};
    if (!rect.contains(at)) return;
    stopGlide();
    isOn = true;
    originalT = engine::monotonicClock().nowMs();
    originalP = scrollPosition;
    originalY = touch.globalY;
}

void BaseVerticalScrollSprite::onMove(const engine::Touch& touch) {
    if (!isOn) return;
    scrollPosition = originalP + NumUtil::toInt32((touch.globalY - originalY) / SceneMng::SCALEY());
    draw();
}

void BaseVerticalScrollSprite::onRelease(const engine::Touch& touch, bool cancelled) {
    if (!isOn) return;
    isOn = false;
    auto keep = shared_from_this();
    // A release in the same millisecond as the press tells no speed: the content stays put.
    const double elapsed = engine::monotonicClock().nowMs() - originalT;
    v = elapsed > 0 ? (touch.globalY - originalY) / SceneMng::SCALEY() / elapsed * SPEED_MULTI : 0;
    if (cancelled || !std::isfinite(v) || std::abs(v) < TRAN_SPEED_THRETHOLD) {
        onStop();
        return;
    }
    originalP = scrollPosition;
    onHighSpeed();
    step_ = 0;
    tran_ = IntervalTimer::Register(
        this, "tran", [this](TimerUnit&) { tran(); }, TRAN_DELAY);
}

int BaseVerticalScrollSprite::glideDistance() const {
    return std::abs(NumUtil::toInt32(v * v / 4) >> 1);
}

void BaseVerticalScrollSprite::onHighSpeed() {
    const int d = glideDistance();
    toP = scrollPosition + (v > 0 ? d : -d);
    planGlide();
}

void BaseVerticalScrollSprite::planGlide() {
    const int distance = toP - scrollPosition;
    if (distance == 0) {
        // Nowhere to go: the glide ends at its first step.
        a = 0;
        t = 0;
        return;
    }
    a = std::abs(v * v / distance / 2);
    t = NumUtil::toInt32(std::abs(v / a));
    if (v > 0) a = -a;
}

void BaseVerticalScrollSprite::tran() {
    ++step_;
    if (step_ >= t) {
        auto keep = shared_from_this();
        tran_.reset();
        scrollPosition = toP;
        onStop();
        return;
    }
    const double n = step_;
    scrollPosition = originalP + NumUtil::toInt32(v * n + a * n * n / 2);
    draw();
}

void BaseVerticalScrollSprite::stopGlide() {
    tran_.reset();
}
