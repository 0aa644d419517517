/*
 * Gives battle actions null-tolerant access to slots, the scene and clips, and implements the
 * fixed life cycle they run through. The init method decides once whether an action is drawn;
 * stopAtFrame and remove follow that decision, so game effects run headless too. Clips and the
 * brightness filter are shared pieces that remove gives back before the action's own clean-up.
 */
#include "game/modules/battle/ActionSupport.h"

#include "engine/display/DisplayObject.h"
#include "game/common/components/MyFrameClip.h"
#include "game/manager/MusicMng.h"
#include "game/manager/PoolMng.h"
#include "game/modules/battle/BattleCardShow.h"
#include "game/modules/battle/BattleCardShowRender.h"
#include "game/modules/battle/BattleViews.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/Person.h"

namespace ActionSupport {

double side(const Person& unit) {
    // A factor for horizontal offsets, so one formula serves both sides: 40 * side is 40 on the
    // left and -40 on the right.
    return unit.isLeft ? 1 : -1;
}

BattleCardShowRender* slotOf(const Person* unit) {
    if (!unit) return nullptr;
    // The cast gives null for a unit without content and for content of another type, so callers
    // must check.
    return dynamic_cast<BattleCardShowRender*>(unit->content().get());
}

BattleCardShow* faceOf(const Person* unit) {
    BattleCardShowRender* slot = slotOf(unit);
    return slot ? slot->cardShow().get() : nullptr;
}

engine::Point homeOf(const Person& unit) {
    if (auto slot = unit.content()) return slot->originP();
    // Undoes the offset: a fly point of (130, 90) with an offset of (30, 40) gives (100, 50).
    return {unit.flyPoint.x - Person::FLY_OFFSET.x, unit.flyPoint.y - Person::FLY_OFFSET.y};
}

std::shared_ptr<BattleSceneView> sceneView() {
    auto ctrl = BoutCtrl::current();
    return ctrl ? ctrl->scene() : nullptr;
}

void tint(int level) {
    if (auto ctrl = BoutCtrl::current()) ctrl->role()->setBgQuad(level);
}

ScreenEffectScene* curtain() {
    auto scene = sceneView();
    return scene ? scene->curtainLayer() : nullptr;
}

InterludeAnimationScene* banner() {
    auto scene = sceneView();
    return scene ? scene->bannerLayer() : nullptr;
}

void sound(const std::string& id) {
    if (!id.empty()) MusicMng::playEffect(id);
}

std::shared_ptr<MyFrameClip> makeClip(const std::string& name, bool mirrored) {
    auto made = MyFrameClip::create(name);
    if (mirrored) made->horiReverse();
    return made;
}

void release(std::shared_ptr<MyFrameClip>& clip, Person* unit) {
    if (!clip) return;
    // The unit lets go of the clip before it is disposed of. The reset clears the caller's
    // pointer, so a second release does nothing.
    if (unit) unit->removeMc(clip);
    clip->removeFromParent();
    clip->dispose();
    clip.reset();
}

void release(std::shared_ptr<engine::DisplayObject>& node) {
    if (!node) return;
    node->removeFromParent();
    node.reset();
}

void Brightness::on(const std::shared_ptr<engine::DisplayObject>& node) {
    if (!node) return;
    // Moving to another node clears the old one first and keeps the filter already taken, so one
    // pool object serves the whole time.
    if (auto old = node_.lock(); old && old != node) old->setFilter(engine::ColorFilter::none);
    if (!held_) {
        const auto taken = PoolMng::getObject(PoolMng::BRIGHTNESS_FILTER);
        const auto* filter = std::get_if<engine::ColorFilter>(&taken);
        // Falls back to the plain brightness filter when the pool hands over something else.
        filter_ = filter ? *filter : engine::ColorFilter::brightness;
        held_ = true;
    }
    node_ = node;
    node->setFilter(filter_);
}

void Brightness::off() {
    // Ensures the filter goes back once per taking; it goes back even if the node no longer
    // exists.
    if (!held_) return;
    if (auto node = node_.lock()) node->setFilter(engine::ColorFilter::none);
    node_.reset();
    held_ = false;
    PoolMng::recycle(PoolMng::BRIGHTNESS_FILTER, filter_);
}

} // namespace ActionSupport

void BattleAction::init() {
    drawn_ = layer() != nullptr;
    // Building comes before length, which may depend on the clip made there.
    if (drawn_) build();
    lastFrame = length();
}

void BattleAction::stopAtFrame(int frame) {
    steer(frame);
    if (drawn_) draw(frame);
}

void BattleAction::remove() {
    if (isComplete) return;
    BaseAction::remove();
    releaseClip();
    bright_.off();
    settle();
    if (drawn_) undraw();
}

int BattleAction::clipLength() const {
    // Headless gives 16 frames, a drawn clip of 12 frames gives 24, and a drawn action without a
    // clip gives 0.
    if (!drawn_) return 2 * HEADLESS_CLIP_FRAMES;
    return clip_ ? 2 * clip_->totalFrames : 0;
}

std::shared_ptr<engine::Sprite> BattleAction::layer() {
    auto scene = ActionSupport::sceneView();
    return scene ? scene->effectLayer() : nullptr;
}

bool BattleAction::attachClip() {
    if (!unit_ || !clip_) return false;
    unit_->addMc(clip_);
    attached_ = true;
    return true;
}

void BattleAction::releaseClip() {
    // The unit is passed only if attachClip put the clip there; otherwise the clip is just taken
    // off its parent.
    ActionSupport::release(clip_, attached_ ? unit_.get() : nullptr);
    attached_ = false;
}
