/*
 * Draws one formation slot from the RenderHero entry in its data and tells the drag exchange what
 * can be moved and where. hasHero, locked and the drawing each read that entry again through
 * renderHero, so no second copy of the state has to be kept in step. setSlot must come before
 * setData, because setData writes the slot number into the hero.
 */
#include "game/modules/copy/CopyIntoUIRender.h"

#include "engine/display/Image.h"
#include "game/common/components/IconLevelShow.h"
#include "game/common/components/MyBtn.h"
#include "game/common/events/MyUIEvent.h"
#include "game/common/items/Hero.h"
#include "game/common/vo/RenderHero.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/LangMng.h"

namespace {

constexpr double COLLISION_ALPHA = 0.5;
constexpr int UNLOCK_H = 186;

} // namespace

void CopyIntoUIRender::initialize() {
    frame_ = AssetMng::getImg("Main_Icon_frame", 0, 0, this, WIDTH, HEIGHT);
    icon_ = IconLevelShow::getIconLevelShow(0, 0, this, IconLevelShow::PLAIN, false);
    icon_->setVisible(false);
    unlockBtn_ = MyBtn::getMyBtn(AssetMng::getPicture("VIP开启"), this, -2, -1, WIDTH, UNLOCK_H);
    if (unlockBtn_) {
        unlockBtn_->setVisible(false);
        unlockToken_ = unlockBtn_->addEventListener(MyUIEvent::TRIGGERED, [](engine::Event& e) {
            e.stopPropagation();
            ConfigMng::guideGoldBuy(0, LangMng::VIP_MORE_HERO);
        });
    }
}

// The pointer form of any_cast gives null instead of throwing, so a slot with no data or data of
// another type reads as having no entry.
std::shared_ptr<RenderHero> CopyIntoUIRender::renderHero() const {
    auto* held = std::any_cast<std::shared_ptr<RenderHero>>(&data());
    return held ? *held : nullptr;
}

bool CopyIntoUIRender::hasHero() const {
    auto entry = renderHero();
    return entry && entry->hero;
}

bool CopyIntoUIRender::locked() const {
    auto entry = renderHero();
    return entry && entry->isLock;
}

void CopyIntoUIRender::setData(std::any value) {
    MyExChangeBaseRender::setData(std::move(value));
    // Only an actual Hero is given the slot number; an entry without one changes no hero.
    if (auto entry = renderHero(); entry && entry->hero)
        if (auto* hero = dynamic_cast<Hero*>(entry->hero.get())) hero->state = slot_;
    draw();
}

void CopyIntoUIRender::draw() {
    MyExChangeBaseRender::draw();
    const bool held = hasHero();
    if (held) icon_->setData(renderHero()->hero);
    icon_->setVisible(held);
    if (unlockBtn_) unlockBtn_->setVisible(locked());
    if (frame_) frame_->setVisible(!locked());
}

std::shared_ptr<engine::DisplayObject> CopyIntoUIRender::moveContent() const {
    return hasHero() ? icon_ : nullptr;
}

engine::Rect CopyIntoUIRender::rect() const {
    // A hidden or locked slot has no area, while an empty one answers with its frame and so still
    // offers a place for a dragged hero.
    if (!visible() || locked()) return {};
    const auto& area = hasHero() ? std::static_pointer_cast<engine::DisplayObject>(icon_)
                                 : std::static_pointer_cast<engine::DisplayObject>(frame_);
    return area ? area->getBounds(nullptr) : engine::Rect{};
}

void CopyIntoUIRender::setCollisioned(bool on) {
    collisioned_ = on;
    setAlpha(on ? COLLISION_ALPHA : 1);
}
