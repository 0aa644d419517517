/*
 * Plays the opening of a round: the round picture slides in and out, the ready picture drops in
 * and fades, and the go picture fades in, then widens away. init puts the three pictures at their
 * starting places, and excute moves them by fixed steps. As the steps add up, init must come first
 * and frames must follow once each, in order.
 */
#include "game/modules/battle/InterludeAnimationScene.h"

#include "engine/display/Image.h"
#include "game/configs/AssetMng.h"

#include <string>

namespace {

constexpr double ROUND_STEP = 190;
constexpr double READY_STEP = 64;
constexpr double FADE_STEP = 0.2;
constexpr double GO_WIDEN = 0.04;

// A picture centred on its middle.
std::shared_ptr<engine::Image> centred(const std::string& name, int w, int h, engine::Sprite* parent,
                                       std::shared_ptr<engine::Image> img = nullptr) {
    img = AssetMng::getImg(name, 0, 0, parent, w, h, std::move(img));
    if (img) {
        // The pivot counts in unscaled units, so the scale is divided out: 712 wide at scale 2
        // gives 178.
        img->setPivotX(img->width() / img->scaleX() / 2);
        img->setPivotY(img->height() / img->scaleY() / 2);
    }
    return img;
}

} // namespace

void InterludeAnimationScene::initialize() {
    setTouchable(false);
}

void InterludeAnimationScene::init(int round) {
    // The battle screen hides the layer when it clears.
    setVisible(true);
    // The round picture is fetched again just when the number changes; the other two are kept
    // between rounds.
    if (!roundImg_ || round != round_)
        roundImg_ = centred(ROUND + std::to_string(round), 712, 148, this, roundImg_);
    round_ = round;
    if (!ready_) ready_ = centred(READY, 702, 160, this);
    if (!go_) go_ = centred(GO, 664, 304, this);
    if (roundImg_) {
        roundImg_->setVisible(true);
        roundImg_->setPosition(-355, 190);
    }
    if (ready_) {
        ready_->setVisible(false);
        ready_->setPosition(595, -102);
        ready_->setAlpha(1);
    }
    if (go_) {
        go_->setVisible(false);
        go_->setPosition(595, 350);
        go_->setAlpha(0);
        go_->setScaleX(1);
    }
}

void InterludeAnimationScene::excute(int frame) {
    if (roundImg_ && ((frame >= 1 && frame <= 5) || (frame >= 26 && frame <= 30)))
        roundImg_->setX(roundImg_->x() + ROUND_STEP);
    if (ready_ && frame >= 31 && frame <= 35) {
        if (frame == 31) {
            if (roundImg_) roundImg_->setVisible(false);
            ready_->setVisible(true);
        }
        // Five steps of 64 bring y from -102 to 218.
        ready_->setY(ready_->y() + READY_STEP);
    }
    if (ready_ && frame >= 56 && frame <= 60) ready_->setAlpha(ready_->alpha() - FADE_STEP);
    if (go_ && frame >= 61 && frame <= 65) {
        if (frame == 61) {
            if (ready_) ready_->setVisible(false);
            go_->setVisible(true);
        }
        go_->setAlpha(go_->alpha() + FADE_STEP);
    }
    if (go_ && frame >= 86 && frame <= 90) {
        go_->setAlpha(go_->alpha() - FADE_STEP);
        // Widens from 1 to 1.2 about the centred pivot, which is why init resets the scale.
        go_->setScaleX(go_->scaleX() + GO_WIDEN);
        if (frame == TOTAL_FRAMES) go_->setVisible(false);
    }
}
