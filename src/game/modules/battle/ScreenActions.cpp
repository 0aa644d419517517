/*
 * Plays effect clips and drives whole-screen effects as frame-counted battle actions. build()
 * prepares a clip or layer, draw() sets the picture for a frame number, undraw() clears up, and
 * steer() and settle() handle the battle clock. Clips start hidden and appear, with their sound,
 * at frame 1. Screen layers and the bout controller are looked up when needed, and the work on
 * them is skipped when they are absent.
 */
#include "game/modules/battle/ScreenActions.h"

#include "game/common/components/MyFrameClip.h"
#include "game/common/items/Scene.h"
#include "game/modules/battle/ActionSupport.h"
#include "game/modules/battle/BattleViews.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/InterludeAnimationScene.h"
#include "game/modules/battle/Person.h"
#include "game/modules/battle/ScreenEffectScene.h"

#include <algorithm>
#include <cmath>

using namespace ActionSupport;

namespace {

constexpr int WHITE_FRAMES = 50;
// The curtain gets the last 15 of the 50 white frames: frame 36 is its first, 41 has it closed and
// 47 open again.
constexpr int CURTAIN_FROM = 35;

// Shown with its sound on frame 1, then clip frame (f + 1) / 2 on odd battle frames: each clip
// frame stands for two.
void showEveryOther(MyFrameClip* clip, int frame, const std::string& id) {
    if (!clip) return;
    if (frame == 1) {
        clip->setVisible(true);
        sound(id);
    }
    // Frames 1, 3 and 5 show clip frames 1, 2 and 3; even frames leave the picture standing.
    if (frame % 2 == 1) clip->stopAtFrame((frame + 1) / 2);
}

} // namespace

// ---- EffectAction

EffectAction::EffectAction(Args args) : BattleAction("EffectAction"), args_(std::move(args)) {
    unit_ = args_.unit;
    nameUnits({unit_.get()});
}

void EffectAction::build() {
    clip_ = makeClip(args_.clip, !args_.left);
    if (args_.stretch) clip_->adjust();
    clip_->setVisible(false);
    attachClip();
}

void EffectAction::draw(int frame) {
    showEveryOther(clip_.get(), frame, args_.sound);
}

// ---- GlobalEffectAction

void GlobalEffectAction::build() {
    clip_ = makeClip(args_.clip, !args_.left);
    // Halves the clip's own scale instead of setting a fixed one, so 1.5 becomes 0.75.
    clip_->setEffectScale(clip_->effectScale() / 2);
    clip_->setPosition(args_.at.x, args_.at.y);
    clip_->setVisible(false);
    layer()->addChild(clip_);
}

void GlobalEffectAction::draw(int frame) {
    showEveryOther(clip_.get(), frame, args_.sound);
}

// ---- FlyEffectAction

FlyEffectAction::FlyEffectAction(Args args) : BattleAction("FlyEffectAction"), args_(std::move(args)) {
    nameUnits({args_.from.get(), args_.to.get()});
}

int FlyEffectAction::length() const {
    return std::max(MIN_FRAMES, clipLength());
}

void FlyEffectAction::build() {
    clip_ = makeClip(args_.clip, false);
    clip_->setEffectScale(clip_->effectScale() / 2);
    clip_->adjust();
    // Read once the clip exists, because the length depends on it; the path gets one point per
    // frame.
    const int frames = length();
    const engine::Point a = args_.from ? args_.from->flyPoint : engine::Point{};
    const engine::Point b = args_.to ? args_.to->flyPoint : a;
    clip_->setRotation(std::atan2(b.y - a.y, b.x - a.x));
    // Whole steps, cut toward zero either way; the last point is the target itself.
    const double dx = std::trunc((b.x - a.x) / frames);
    const double dy = std::trunc((b.y - a.y) / frames);
    path_.reserve(static_cast<std::size_t>(frames));
    // From (397.75, 340) to (937.75, 230) in 16 frames the steps are 33 and -6. Point 15 is
    // (892.75, 250), and the last point makes up what the cut steps left over.
    for (int k = 1; k < frames; ++k)
        path_.push_back({a.x + k * dx, a.y + k * dy});
    path_.push_back(b);
    clip_->setVisible(false);
    layer()->addChild(clip_);
}

void FlyEffectAction::draw(int frame) {
    // After undraw() the path is empty, so a late draw stops here.
    if (!clip_ || frame < 1 || frame > static_cast<int>(path_.size())) return;
    if (frame == 1) {
        clip_->setVisible(true);
        sound(args_.sound);
    }
    clip_->stopAtFrame(frame);
    const engine::Point& at = path_[static_cast<std::size_t>(frame - 1)];
    clip_->setPosition(at.x, at.y);
}

void FlyEffectAction::undraw() {
    path_.clear();
}

// ---- ShakeScreenAction

void ShakeScreenAction::build() {
    if (auto scene = sceneView()) screen_ = scene->sceneSprite();
}

void ShakeScreenAction::draw(int frame) {
    if (frame < 1 || frame > lastFrame) return;
    // Both axes take the same offset, as an absolute position. The closing 0 puts the screen back
    // at its origin without an undraw().
    const double at = OFFSETS[static_cast<std::size_t>(frame - 1)];
    if (auto screen = screen_.lock()) screen->setPosition(at, at);
}

// ---- ChangeRoleBgAction

int ChangeRoleBgAction::length() const {
    return 5;
}

void ChangeRoleBgAction::draw(int frame) {
    // Runs red, white, white, red, white over the five frames.
    tint(frame == 1 || frame == 4 ? 2 : 3);
}

void ChangeRoleBgAction::undraw() {
    tint(0);
}

// ---- EndAction

int EndAction::length() const {
    return WHITE_FRAMES;
}

void EndAction::steer(int frame) {
    auto ctrl = BoutCtrl::current();
    if (frame == 1 && ctrl) ctrl->slow();
    // Slow motion covers frames 1 to 7.
    if (frame == 8 && ctrl) ctrl->resume();
}

void EndAction::build() {
    if (ScreenEffectScene* layer = curtain()) layer->init();
    isAdded = true;
}

void EndAction::draw(int frame) {
    if (frame == 1) tint(4);
    ScreenEffectScene* layer = curtain();
    if (!layer) return;
    if (frame > CURTAIN_FROM) layer->setBlack(frame - CURTAIN_FROM);
    layer->setWhite(frame);
}

void EndAction::undraw() {
    tint(0);
    // setBlack() leaves the layer visible after opening, and the white is at full strength by the
    // last frame, so the layer has to be hidden here.
    if (ScreenEffectScene* layer = curtain()) layer->setVisible(false);
}

// ---- ShutOpenScreenAction

int ShutOpenScreenAction::length() const {
    return ScreenEffectScene::BLACK_TOTAL_FRAMES;
}

void ShutOpenScreenAction::steer(int frame) {
    if (frame == 1)
        if (auto ctrl = BoutCtrl::current()) ctrl->max();
}

void ShutOpenScreenAction::build() {
    if (ScreenEffectScene* layer = curtain()) layer->init();
}

void ShutOpenScreenAction::draw(int frame) {
    if (ScreenEffectScene* layer = curtain()) layer->setBlack(frame);
}

void ShutOpenScreenAction::undraw() {
    // The banners that follow resume the clock.
    if (ScreenEffectScene* layer = curtain()) layer->setVisible(false);
}

// ---- InterludeAnimationAction

int InterludeAnimationAction::length() const {
    return InterludeAnimationScene::TOTAL_FRAMES;
}

void InterludeAnimationAction::steer(int frame) {
    if (frame == 1)
        if (auto ctrl = BoutCtrl::current()) ctrl->max();
}

void InterludeAnimationAction::build() {
    auto scene = sceneView();
    if (InterludeAnimationScene* layer = scene ? scene->bannerLayer() : nullptr) {
        const auto fought = scene->scene();
        const int field = scene->curField();
        // The last field gets the round 3 picture whatever its number: in a scene of two fields,
        // field 1 shows 1 and field 2 shows 3.
        layer->init(fought && field == fought->fieldNum ? LAST_ROUND : field);
    }
}

void InterludeAnimationAction::draw(int frame) {
    if (InterludeAnimationScene* layer = banner()) layer->excute(frame);
}

void InterludeAnimationAction::settle() {
    auto ctrl = BoutCtrl::current();
    if (!ctrl) return;
    ctrl->resume();
    // Besides the bars, this shows the slots that RoleScene::reset() left alone for entering
    // units.
    ctrl->role()->setGameState(true);
    ctrl->top()->setGameState(true);
}
