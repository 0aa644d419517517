/*
 * Shows a tutorial hint by dimming the stage round a target and adding a word, an arrow and, for a
 * single target, a ring. showGuide() checks the target, place() lays the picture out anew for each
 * hint, and a timer moves ring and arrow until the overlay leaves its layer. The asking screen may
 * have locked touches beforehand; owesUnlock_ records that the overlay must still release them,
 * when its zoom-in completes or when it is removed early.
 */
#include "game/modules/guide/GuideUI.h"

#include "engine/display/EventType.h"
#include "engine/display/Image.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/configs/AssetMng.h"
#include "game/manager/SceneMng.h"
#include "game/net/DebugMng.h"

#include <cmath>
#include <iostream>
#include <numbers>

namespace {

constexpr const char* ATLAS = "guide";
constexpr const char* SOURCE = "GuideUI";
constexpr const char* STEP = "guideStep";
// Ten degrees a tick; at 25 ms a tick the ring makes a full turn in 36 ticks, or 900 ms.
constexpr double RING_TURN = -std::numbers::pi / 18;

// The target is drawn where a player can press it.
const char* unusable(engine::DisplayObject* target) {
    if (!target) return "no target";
    const auto& root = SceneMng::index();
    const engine::DisplayObject* node = target;
    bool shown = true;
    // One hidden ancestor makes the target unusable. Running out of parents before the root means
    // it does not hang on the stage at all.
    for (; node && node != root.get(); node = node->parent())
        shown = shown && node->visible();
    if (!node || !shown) return "target off the stage";
    if (auto* btn = dynamic_cast<MyBtn*>(target); btn && !btn->enable()) return "target disabled";
    if (auto* cell = dynamic_cast<MyBaseListRender*>(target); cell && !cell->enable) return "target disabled";
    return nullptr;
}

} // namespace

void GuideUI::initialize() {
    BaseUI::initialize();
    AssetMng::loadTmpTextureAtlas(ATLAS, true);
    back_ = engine::Sprite::create();
    addChild(back_);
    ring_ = AssetMng::getImg("guide_frame", 0, 0, this, RING_SIZE, RING_SIZE);
    if (ring_) {
        // The pivot is counted in the texture's own size, not in the 256 units the ring is drawn
        // at.
        ring_->setPivot(ring_->texture() ? ring_->texture()->width() / 2 : 0,
                        ring_->texture() ? ring_->texture()->height() / 2 : 0);
        // The ring lies over the hole and would otherwise catch the tap meant for the target.
        ring_->setTouchable(false);
        ring_->setName("guideRing");
    }
    arrow_ = AssetMng::getImg("guide_arrow", 0, 0, this, ARROW_W, ARROW_H);
    if (arrow_) {
        // Dividing by the scale turns drawn units back into the picture's own: at scale 2 the x
        // pivot would be 290 / 2 / 2 = 72.5.
        arrow_->setPivot(ARROW_W / 2 / arrow_->scaleX(), ARROW_H / 2 / arrow_->scaleY());
        arrow_->setTouchable(false);
        arrow_->setName("guideArrow");
    }
    completeToken_ = addEventListener(UI_ADD_COMPLETE, [this](engine::Event&) {
        owesUnlock_ = false;
        SceneMng::lockScreen(false);
    });
    removedToken_ = addEventListener(engine::eventType::removed, [this](engine::Event& e) {
        // Only the overlay's own removal counts, not an event whose target is another node.
        if (e.target() == this) onRemoved();
    });
}

void GuideUI::showGuide(engine::DisplayObject* target, int word, engine::DisplayObject* second) {
    const char* why = unusable(target);
    if (!why && second) why = unusable(second);
    if (why) {
        DebugMng::debug(std::string("tutorial word ") + std::to_string(word) + ": " + why, SOURCE,
                        DebugMng::ERROR);
        closeGuide();
        // The asking screen may have set the lock for this hint; with no overlay to come, it would
        // otherwise stay.
        SceneMng::lockScreen(false);
        return;
    }
    const auto& root = SceneMng::index();
    engine::Rect hole = target->getBounds(root.get());
    if (second) hole = hole.united(second->getBounds(root.get()));
    const auto& ui = Myself();
    // Read before onShow() changes the state. An overlay that is already closing counts as not
    // standing and is shown again.
    const bool moving = ui->isPopUp() && !ui->isClosing();
    ui->place(hole, word, second == nullptr);
    ui->startAnimation();
    // One line a hint, so a check of the running client can follow the tutorial and tap its target.
    std::cerr << "elmstride: tutorial word " << word << " at " << std::lround(hole.x + hole.width / 2) << ","
              << std::lround(hole.y + hole.height / 2) << "\n";
    if (!moving) {
        // Set before onShow(), so that a completion or removal during it finds the debt recorded.
        // A hint that arrives during the zoom-in takes neither branch, as the pending completion
        // releases the lock.
        ui->owesUnlock_ = true;
        ui->onShow();
    } else if (!ui->owesUnlock_) {
        // Already standing: no new zoom-in, so nothing else would release the lock.
        SceneMng::lockScreen(false);
    }
}

void GuideUI::closeGuide() {
    if (isPopUp()) Myself()->onClose();
}

void GuideUI::place(const engine::Rect& hole, int word, bool single) {
    constexpr double W = SceneMng::stageWidth, H = SceneMng::stageHeight;
    hole_ = hole;
    // The strips meet without overlapping, so the dimming is even. A hole at 100,200 of 50 by 40
    // gives one strip down to y 200, one from x 0 to 100 and one from x 150, both 40 high, and one
    // from y 240 down.
    dims_ = {{0, 0, W, hole.y},
             {0, hole.y, hole.x, hole.height},
             {hole.right(), hole.y, W - hole.right(), hole.height},
             {0, hole.bottom(), W, H - hole.bottom()}};
    back_->unflatten();
    back_->removeChildren();
    for (const auto& r : dims_)
        if (!r.isEmpty()) MyQuad::getMyQuad(r.width, r.height, back_.get(), r.x, r.y, 0x000000, DIM_ALPHA);

    const double cx = hole.x + hole.width / 2, cy = hole.y + hole.height / 2;
    // The word goes to the half of the stage away from the target, so it does not cover a small
    // one.
    const double wordY = cy > H / 2 ? WORD_TOP : WORD_BOTTOM;
    wordFrame_ = AssetMng::getImg("guide_frame1", WORD_X, wordY, back_.get(), WORD_W, WORD_H);
    word_ = nullptr;
    // Words count from 0 and pictures from 1: word 0 is guide_word_1 and word 44 is guide_word_45.
    // A number outside that range leaves the frame empty and is logged.
    if (word >= 0 && word < WORDS)
        word_ = AssetMng::getImg("guide_word_" + std::to_string(word + 1), WORD_X, wordY, back_.get(), WORD_W,
                                 WORD_H);
    else
        DebugMng::debug("tutorial word " + std::to_string(word) + " does not exist", SOURCE, DebugMng::ERROR);
    back_->flatten();

    if (ring_) {
        ring_->setPosition(cx, cy);
        ring_->setRotation(0);
        ring_->setVisible(single);
    }
    mirrored_ = cx > W / 2;
    // 128 + 145 + 10 = 283 units from the hole's centre to the arrow's, on the left for a target
    // in the right half and on the right otherwise.
    const double distance = RING_SIZE / 2 + ARROW_W / 2 + ARROW_GAP;
    arrowX_ = mirrored_ ? cx - distance : cx + distance;
    if (arrow_) {
        // The mirrored arrow is its own picture: a mirrored quad is drawn with a seam by the
        // software renderer.
        AssetMng::getImg(mirrored_ ? "guide_arrow_r" : "guide_arrow", 0, 0, nullptr, ARROW_W, ARROW_H,
                         arrow_);
        // Worked out again because the other picture may bring another scale.
        arrow_->setPivot(ARROW_W / 2 / arrow_->scaleX(), ARROW_H / 2 / arrow_->scaleY());
        arrow_->setPosition(arrowX_, cy);
    }
}

void GuideUI::startAnimation() {
    step_ = IntervalTimer::Register(
        this, STEP,
        [this](TimerUnit& unit) {
            if (ring_) ring_->setRotation(ring_->rotation() + RING_TURN);
            const int c = unit.currentCount % BOB_TICKS;
            // Over 24 ticks c runs 0 to 23 and the offset goes 0, 2, up to 22, then 22 back to 0,
            // one bob in 600 ms. arrowX_ is read at each tick, so a moved hint needs no new timer
            // for its place.
            if (arrow_) arrow_->setX(arrowX_ + 2 * (c < BOB_TICKS / 2 ? c : BOB_TICKS - 1 - c));
        },
        STEP_MS);
}

void GuideUI::onRemoved() {
    step_.reset();
    cancelEffects();
    // Taken away before it stood: the lock the hint's screen set would stay for good.
    if (std::exchange(owesUnlock_, false)) SceneMng::lockScreen(false);
}

bool GuideUI::onReturn() {
    // The back key does nothing while a step is shown.
    return isPopUp();
}

void GuideUI::destroy() {
    // Holds the overlay alive to the end of this method, even if the clean-up drops the last other
    // reference.
    auto keep = shared_from_this();
    step_.reset();
    completeToken_.reset();
    removedToken_.reset();
    AssetMng::disposeTmpTextureAtlas(ATLAS);
    BaseUI::destroy();
}
