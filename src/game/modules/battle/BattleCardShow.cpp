/*
 * Draws a card with its HP and anger bars and animates a change of either bar. setData stores the
 * record, and the reset methods turn its values into bar fractions. For a change, initBarChanging
 * first computes the strip between the old and new value, then changeBar is called with rising
 * progress to shrink that strip and finally hide it. Both kinds share one overlay and one step_,
 * so the latest preparation decides what is shown and how fast it melts. The full-anger glow
 * starts only at the end of a change and stops when anger drops, the bars are hidden or the card
 * leaves the stage.
 */
#include "game/modules/battle/BattleCardShow.h"

#include "engine/display/EventType.h"
#include "engine/display/Quad.h"
#include "game/common/components/CardShow.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/MyQuad.h"
#include "game/common/items/Monster.h"
#include "game/modules/battle/BattleConfig.h"
#include "game/utils/NumUtil.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double HP_RECT_HEIGHT = 32;
constexpr double ANGER_RECT_HEIGHT = 22;
constexpr double ANGER_Y = 36;
constexpr std::uint32_t HP_RECT_COLOR = 0xFF9900;
constexpr std::uint32_t ANGER_RECT_COLOR = 0xFF7038;
constexpr int CLIP_INTERVAL = 2;

// Mages and priests fill their bar with mana; the others with strength.
const char* angerPictureOf(const Monster& record) {
    return record.major == 3 || record.major == 4 ? BattleCardShow::MASTER : BattleCardShow::WARRIOR;
}

} // namespace

void BattleCardShow::initialize() {
    barBack_ = MyImage::getMyImage(3, 0, this, BAR_BACK, 282, 34);
    bloodBar_ = MyImage::getMyImage(3, 0, this, BLOOD_BAR, 282, 34);
    angerPicture_ = WARRIOR;
    angerBar_ = MyImage::getMyImage(14, ANGER_Y, this, angerPicture_, 261, 22);
    overlay_ = engine::Sprite::create();
    overlay_->setVisible(false);
    addChild(overlay_);
    // A rectangle one unit wide, stretched to the width of the change.
    hpRect_ = MyQuad::getMyQuad(1, HP_RECT_HEIGHT, overlay_.get(), 0, 0, HP_RECT_COLOR);
    angerRect_ = MyQuad::getMyQuad(1, ANGER_RECT_HEIGHT, overlay_.get(), 0, ANGER_Y, ANGER_RECT_COLOR);
    bloodFrame_ = MyImage::getMyImage(3, 0, this, BLOOD_FRAME, 282, 34);
    angerFrame_ = MyImage::getMyImage(14, ANGER_Y, this, ANGRY_FRAME, 261, 22);
    card_ = CardShow::getCardShow(10, 68, this, CardShow::BATTLE);
    removedToken_ =
        addEventListener(engine::eventType::removedFromStage, [this](engine::Event&) { stopAngryFull(); });
}

void BattleCardShow::setData(const std::shared_ptr<Monster>& record) {
    if (!record) return;
    record_ = record;
    const char* picture = angerPictureOf(*record);
    // angerPicture_ is a std::string, so this compares the text, and the picture is reloaded only
    // when the new record needs the other bar.
    if (angerPicture_ != picture) {
        angerPicture_ = picture;
        angerBar_->setData(angerPicture_);
    }
    resetBloodBar();
    resetAngryBar();
    card_->setData(record);
}

void BattleCardShow::resetBloodBar() {
    if (!record_) return;
    // No maximum: an empty bar rather than a fraction of nothing.
    bloodBar_->setFraction(record_->HP > 0 ? static_cast<double>(record_->curHP) / record_->HP : 0);
}

// Stops the glow below the maximum but never starts it; starting is left to the end of changeBar.
void BattleCardShow::resetAngryBar() {
    if (!record_) return;
    angerBar_->setFraction(static_cast<double>(record_->angry) / MAX_ANGER);
    if (record_->angry < MAX_ANGER) stopAngryFull();
}

void BattleCardShow::showBloodAndAngry(bool flag) {
    for (const auto& part : {barBack_, bloodBar_, angerBar_, bloodFrame_, angerFrame_})
        part->setVisible(flag);
    if (!flag) {
        stopAngryFull();
        overlay_->setVisible(false);
    }
}

void BattleCardShow::initBarChanging(double current, double next, int kind) {
    if (kind == HP) {
        const double most = record_ ? record_->HP : 0;
        // The strip spans the gap between both values, so it starts at the smaller one whether the
        // bar falls or rises.
        const double least = std::min(current, next);
        // With a maximum of 1000, a fall from 500 to 250 gives a width of 0.25 * 280 = 70, an x of
        // 70 + 4 - 1 = 73 and a step of 70 / 15, cut to 4.
        hpWidth_ = most > 0 ? NumUtil::toInt32(std::abs(current - next) / most * HP_BAR_WIDTH) : 0;
        hpX_ = most > 0 ? std::max(4, NumUtil::toInt32(least / most * HP_BAR_WIDTH + 4) - 1) : 4;
        step_ = NumUtil::toInt32(hpWidth_ / static_cast<double>(CHANGE_TIME));
    } else {
        // Anger gained past the maximum adds no width: from 50 to 120 counts as 50 to 100, giving
        // a width of 130, an x of 144 and a step of 8.
        next = std::min(next, static_cast<double>(MAX_ANGER));
        const double least = std::min(current, next);
        angerWidth_ = NumUtil::toInt32(std::abs(current - next) / MAX_ANGER * ANGER_BAR_WIDTH);
        angerX_ = NumUtil::toInt32(least / MAX_ANGER * ANGER_BAR_WIDTH + 14);
        step_ = NumUtil::toInt32(angerWidth_ / static_cast<double>(CHANGE_TIME));
    }
    hpRect_->setVisible(kind == HP);
    angerRect_->setVisible(kind != HP);
    placeRect(kind);
    // The strip stays hidden until changeBar gets progress 1, so preparing a change early shows
    // nothing.
    overlay_->setVisible(false);
}

void BattleCardShow::placeRect(int kind) {
    const auto& rect = kind == HP ? hpRect_ : angerRect_;
    rect->setX(rectX(kind));
    // The rectangle is one unit wide, so its scale equals its width. The lower limit of 0 keeps a
    // negative width from mirroring it.
    rect->setScaleX(std::max(0, rectWidth(kind)));
}

void BattleCardShow::changeBar(int progress, bool decreasing, int kind) {
    // The anger bar stands at its new value under the overlay that melts away (and again at the
    // end, should the change have been cut short).
    if (kind == ANGER && (progress == 1 || progress >= CHANGE_TIME)) resetAngryBar();
    // Fourteen steps run here and progress 15 hides the rest. A width of 70 with step 4 is down to
    // 14 by then, the remainder of the rounded step. A caller that skips progress 1 never shows
    // the overlay.
    if (progress < CHANGE_TIME) {
        if (progress == 1) overlay_->setVisible(true);
        int& width = kind == HP ? hpWidth_ : angerWidth_;
        int& x = kind == HP ? hpX_ : angerX_;
        width -= step_;
        // A fall melts toward the new value from the right; a rise from the left.
        if (!decreasing) x += step_;
        placeRect(kind);
        return;
    }
    // Runs at the end of an HP change as well. The visibility test keeps the glow off a card whose
    // bars are hidden.
    if (record_ && record_->angry >= MAX_ANGER && angerBar_->visible()) {
        if (!angryFull_) angryFull_ = MyFrameClip::create(BattleConfig::ANGRY_FULL, false);
        if (!angryFull_->isRunning) angryFull_->play(this, 14, ANGER_Y, -1, CLIP_INTERVAL);
    }
    overlay_->setVisible(false);
}

void BattleCardShow::stopAngryFull() {
    if (angryFull_ && angryFull_->isRunning) angryFull_->stop();
}

bool BattleCardShow::overlayShown() const {
    return overlay_->visible();
}

bool BattleCardShow::rectShown(int kind) const {
    return (kind == HP ? hpRect_ : angerRect_)->visible();
}

bool BattleCardShow::angryFullPlaying() const {
    return angryFull_ && angryFull_->isRunning;
}
