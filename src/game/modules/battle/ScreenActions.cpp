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
constexpr int CURTAIN_FROM = 35;

// Shown with its sound on frame 1, then clip frame (f + 1) / 2 on odd battle frames: each clip
// frame stands for two.
void showEveryOther(MyFrameClip* clip, int frame, const std::string& id) {
    if (!clip) return;
    if (frame == 1) {
        clip->setVisible(true);
        sound(id);
    }
    if (frame % 2 == 1) clip->stopAtFrame((frame + 1) / 2);
}

} // namespace

// ---- EffectAction

void EffectAction::build(ActionArgs& args) {
    unit_ = actionArg<std::shared_ptr<Person>>(args, 0);
    const std::string name = actionArg<std::string>(args, 1);
    const bool stretch = actionArg<bool>(args, 2);
    const bool left = actionArg<bool>(args, 3, true);
    sound_ = actionArg<std::string>(args, 4);
    clip_ = makeClip(name, !left);
    if (stretch) clip_->adjust();
    lastFrame = 2 * clip_->totalFrames;
    clip_->setVisible(false);
    attachClip();
}

void EffectAction::stopAtFrame(int frame) {
    showEveryOther(clip_.get(), frame, sound_);
}

// ---- GlobalEffectAction

void GlobalEffectAction::build(ActionArgs& args) {
    auto layer = actionArg<std::shared_ptr<engine::Sprite>>(args, 0);
    const std::string name = actionArg<std::string>(args, 1);
    const double x = numberArg(args, 2);
    const double y = numberArg(args, 3);
    const bool left = actionArg<bool>(args, 4, true);
    sound_ = actionArg<std::string>(args, 5);
    clip_ = makeClip(name, !left);
    clip_->setEffectScale(clip_->effectScale() / 2);
    clip_->setPosition(x, y);
    clip_->setVisible(false);
    if (layer) layer->addChild(clip_);
    lastFrame = 2 * clip_->totalFrames;
}

void GlobalEffectAction::stopAtFrame(int frame) {
    showEveryOther(clip_.get(), frame, sound_);
}

// ---- FlyEffectAction

void FlyEffectAction::build(ActionArgs& args) {
    auto layer = actionArg<std::shared_ptr<engine::Sprite>>(args, 0);
    const std::string name = actionArg<std::string>(args, 1);
    auto from = actionArg<std::shared_ptr<Person>>(args, 2);
    auto to = actionArg<std::shared_ptr<Person>>(args, 3);
    sound_ = actionArg<std::string>(args, 4);
    clip_ = makeClip(name, false);
    clip_->setEffectScale(clip_->effectScale() / 2);
    clip_->adjust();
    lastFrame = std::max(MIN_FRAMES, 2 * clip_->totalFrames);
    const engine::Point a = from ? from->flyPoint : engine::Point{};
    const engine::Point b = to ? to->flyPoint : a;
    clip_->setRotation(std::atan2(b.y - a.y, b.x - a.x));
    // Whole steps, cut toward zero either way; the last point is the target itself.
    const double dx = std::trunc((b.x - a.x) / lastFrame);
    const double dy = std::trunc((b.y - a.y) / lastFrame);
    path_.reserve(static_cast<std::size_t>(lastFrame));
    for (int k = 1; k < lastFrame; ++k)
        path_.push_back({a.x + k * dx, a.y + k * dy});
    path_.push_back(b);
    clip_->setVisible(false);
    if (layer) layer->addChild(clip_);
}

void FlyEffectAction::stopAtFrame(int frame) {
    if (!clip_ || frame < 1 || frame > static_cast<int>(path_.size())) return;
    if (frame == 1) {
        clip_->setVisible(true);
        sound(sound_);
    }
    clip_->stopAtFrame(frame);
    const engine::Point& at = path_[static_cast<std::size_t>(frame - 1)];
    clip_->setPosition(at.x, at.y);
}

void FlyEffectAction::onRemove() {
    path_.clear();
}

// ---- ShakeScreenAction

void ShakeScreenAction::build(ActionArgs& args) {
    screen_ = actionArg<std::shared_ptr<engine::Sprite>>(args, 0);
    lastFrame = static_cast<int>(OFFSETS.size());
}

void ShakeScreenAction::stopAtFrame(int frame) {
    if (frame < 1 || frame > lastFrame) return;
    const double at = OFFSETS[static_cast<std::size_t>(frame - 1)];
    if (auto screen = screen_.lock()) screen->setPosition(at, at);
}

// ---- ChangeRoleBgAction

void ChangeRoleBgAction::build(ActionArgs&) {
    lastFrame = 5;
    isAdded = true;
}

void ChangeRoleBgAction::stopAtFrame(int frame) {
    BattleLinks::role()->setBgQuad(frame == 1 || frame == 4 ? 2 : 3);
}

void ChangeRoleBgAction::onRemove() {
    BattleLinks::role()->setBgQuad(0);
}

// ---- EndAction

void EndAction::build(ActionArgs&) {
    if (ScreenEffectScene* curtain = BattleLinks::scene()->curtainLayer()) curtain->init();
    lastFrame = WHITE_FRAMES;
    isAdded = true;
}

void EndAction::stopAtFrame(int frame) {
    auto ctrl = BoutCtrl::current();
    if (frame == 1) {
        if (ctrl) ctrl->slow();
        BattleLinks::role()->setBgQuad(4);
    }
    if (frame == 8 && ctrl) ctrl->resume();
    ScreenEffectScene* curtain = BattleLinks::scene()->curtainLayer();
    if (!curtain) return;
    if (frame > CURTAIN_FROM) curtain->setBlack(frame - CURTAIN_FROM);
    curtain->setWhite(frame);
}

void EndAction::onRemove() {
    BattleLinks::role()->setBgQuad(0);
    if (ScreenEffectScene* curtain = BattleLinks::scene()->curtainLayer()) curtain->setVisible(false);
}

// ---- ShutOpenScreenAction

void ShutOpenScreenAction::build(ActionArgs&) {
    if (ScreenEffectScene* curtain = BattleLinks::scene()->curtainLayer()) curtain->init();
    lastFrame = ScreenEffectScene::BLACK_TOTAL_FRAMES;
}

void ShutOpenScreenAction::stopAtFrame(int frame) {
    if (frame == 1)
        if (auto ctrl = BoutCtrl::current()) ctrl->max();
    if (ScreenEffectScene* curtain = BattleLinks::scene()->curtainLayer()) curtain->setBlack(frame);
}

void ShutOpenScreenAction::onRemove() {
    // The banners that follow resume the clock.
    if (ScreenEffectScene* curtain = BattleLinks::scene()->curtainLayer()) curtain->setVisible(false);
}

// ---- InterludeAnimationAction

void InterludeAnimationAction::build(ActionArgs&) {
    lastFrame = InterludeAnimationScene::TOTAL_FRAMES;
    auto scene = BattleLinks::scene();
    if (InterludeAnimationScene* banner = scene->bannerLayer()) {
        const auto fought = scene->scene();
        const int field = scene->curField();
        banner->init(fought && field == fought->fieldNum ? LAST_ROUND : field);
    }
}

void InterludeAnimationAction::stopAtFrame(int frame) {
    if (frame == 1)
        if (auto ctrl = BoutCtrl::current()) ctrl->max();
    if (InterludeAnimationScene* banner = BattleLinks::scene()->bannerLayer()) banner->excute(frame);
}

void InterludeAnimationAction::onRemove() {
    if (auto ctrl = BoutCtrl::current()) ctrl->resume();
    BattleLinks::role()->setGameState(true);
    BattleLinks::top()->setGameState(true);
}
