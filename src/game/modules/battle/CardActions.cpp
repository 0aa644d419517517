/*
 * Plays the card animations of a battle frame by frame, from attacks and deaths to flying numbers
 * and drops. An action takes its unit and settings in the constructor, makes its nodes in build
 * and moves them in draw. Many steps add to the current position, rotation or alpha, so frames
 * must come once each and in order. undraw takes nodes down or puts the card slot back, while
 * settle hands the outcome of deaths and drops to BoutCtrl. Card slots are looked up through
 * slotOf and may be absent.
 */
#include "game/modules/battle/CardActions.h"

#include "game/common/components/MyFrameClip.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Hero.h"
#include "game/manager/ItemMng.h"
#include "game/modules/battle/BattleCardShow.h"
#include "game/modules/battle/BattleCardShowRender.h"
#include "game/modules/battle/BattleConfig.h"
#include "game/modules/battle/BattleViews.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/Person.h"
#include "game/net/DebugMng.h"
#include "game/utils/MathUtils.h"

#include <cmath>

using namespace ActionSupport;

namespace {

constexpr double SLOT_W = BattleCardShowRender::WIDTH;
constexpr double SLOT_H = BattleCardShowRender::HEIGHT;
constexpr double DRAWN = BattleCardShowRender::DRAWN_SCALE;

// The slot back at its home, upright, unsheared and turning about its top-left corner.
void homeSlot(BattleCardShowRender& slot) {
    const engine::Point home = slot.originP();
    // Pivot and position go back together, because a home position is meant for a top-left pivot.
    // Scale and alpha are left alone; DeadAction::undraw, which follows a change of both, resets
    // them itself.
    slot.setPivot(0, 0);
    slot.setPosition(home.x, home.y);
    slot.setShearX(0);
    slot.setRotation(0);
}

std::shared_ptr<engine::DisplayObject> faceNode(const Person* unit) {
    BattleCardShowRender* slot = slotOf(unit);
    return slot ? slot->cardShow() : nullptr;
}

} // namespace

// ---- CardAction

CardAction::CardAction(Args args)
    : BattleAction("CardAction(" + std::to_string(args.move) + ")"), kind_(args.move) {
    unit_ = std::move(args.unit);
    sound_ = std::move(args.sound);
    // args.unit is empty after the move above, so the pointer is taken from unit_.
    nameUnits({unit_.get()});
}

int CardAction::length() const {
    // The range check guards the table index; a move outside 1 to 5 gets length 0.
    return kind_ >= 1 && kind_ <= 5 ? BattleConfig::ACTION_LAST_FRAMES[static_cast<std::size_t>(kind_)] : 0;
}

void CardAction::rotateBy(double degrees) {
    if (BattleCardShowRender* slot = slotOf(unit_.get()))
        slot->setRotation(slot->rotation() + radians(degrees));
}

void CardAction::draw(int frame) {
    if (frame < 1 || frame > lastFrame) return;
    if (frame == 1) sound(sound_);
    BattleCardShowRender* slot = slotOf(unit_.get());
    if (!slot) return;
    const double s = side(*unit_);
    const bool turns = kind_ == BattleConfig::ACTION_STR_ATTACK ||
                       kind_ == BattleConfig::ACTION_BENORMAL_ATTACKED ||
                       kind_ == BattleConfig::ACTION_BESKILL_ATTACKED;
    if (frame == 1 && turns) {
        // Turns about its bottom corner on its own side, staying where it is drawn.
        slot->setPivotY(SLOT_H);
        // Moving the pivot alone would make the card jump, so the position moves by the same
        // distance at drawn scale.
        slot->setY(slot->y() + SLOT_H * DRAWN);
        if (!unit_->isLeft) {
            slot->setPivotX(SLOT_W);
            slot->setX(slot->x() + SLOT_W * DRAWN);
        }
    }
    switch (kind_) {
    case BattleConfig::ACTION_STR_ATTACK:
        if (frame <= 5) {
            // Five frames of -3 lean the card back to -15 degrees, times the side. Frame 6 then
            // sets 5 outright, frames 7 and 8 raise it to 15, and later frames take off 5 each,
            // reaching upright at frame 11.
            rotateBy(-3 * s);
        } else if (frame == 6) {
            slot->setRotation(radians(5 * s));
        } else {
            if (frame == 7) {
                // The lunge tips over the other bottom corner.
                const bool toRight = unit_->isLeft;
                slot->setPivotX(toRight ? SLOT_W : 0);
                slot->setX(slot->x() + (toRight ? 1 : -1) * SLOT_W * DRAWN);
            }
            rotateBy(frame <= 8 ? 5 * s : -5 * s);
        }
        break;
    case BattleConfig::ACTION_INT_ATTACK: {
        // The angle table has six entries, so this move must not last longer than six frames. The
        // angle 0 on frame 3 stands the card upright between the two leans.
        const double k = std::tan(radians(CAST_ANGLES[static_cast<std::size_t>(frame - 1)] * s));
        slot->setShearX(k);
        // x is worked out from the home each time, not added up. It is pulled back by the shear's
        // shift at the card's full height, which keeps the bottom edge in place while the top
        // swings.
        slot->setX(slot->originP().x - k * SLOT_H * slot->scaleY());
        break;
    }
    case BattleConfig::ACTION_BENORMAL_ATTACKED:
    case BattleConfig::ACTION_BESKILL_ATTACKED:
        // Two frames knock the card to -35 degrees, times the side; four frames of 8.75 bring it
        // back to 0.
        rotateBy(frame <= 2 ? -17.5 * s : 8.75 * s);
        break;
    case BattleConfig::ACTION_MISS:
        // Two steps of 10 carry the card 20 aside, then the return steps grow: 5 on frame 3, 10 on
        // frame 4. undraw sets the exact home position afterwards.
        slot->setX(slot->x() + (frame <= 2 ? -10 * s : 5 * (frame - 2) * s));
        break;
    default:
        break;
    }
}

void CardAction::undraw() {
    if (BattleCardShowRender* slot = slotOf(unit_.get())) homeSlot(*slot);
}

// ---- DeadAction

DeadAction::DeadAction(Args args) : BattleAction("DeadAction"), lastBlow_(args.lastBlow) {
    unit_ = std::move(args.unit);
    nameUnits({unit_.get()});
}

void DeadAction::build() {
    clip_ = makeClip(BattleConfig::CARD_DEAD, unit_ && !unit_->isLeft);
}

void DeadAction::draw(int frame) {
    BattleCardShow* face = faceOf(unit_.get());
    BattleCardShowRender* slot = slotOf(unit_.get());
    // Alpha climbs from 1/23 on frame 1 to full on frame 23, just as the first flash starts.
    if (frame <= 23 && face) face->setAlpha(frame / 23.0);
    if (frame == 20) sound(lastBlow_ ? SOUND_LAST_BLOW : SOUND);
    if (frame == 23 || frame == 27) bright_.on(faceNode(unit_.get()));
    if (frame == 25) bright_.off();
    if (frame == 29) {
        bright_.off();
        if (slot) {
            // Grows about its centre from here on.
            slot->setPivot(115, 210);
            slot->setPosition(slot->x() + 57, slot->y() + 105);
        }
        if (attachClip()) clip_->stopAtFrame(1);
    }
    if (frame >= 30 && frame <= 32) {
        // Frames 30 to 32 show clip frames 2 to 4, following clip frame 1 set on frame 29.
        // Meanwhile the face's alpha falls to 0.7, 0.4 and 0.1 and the slot grows to 1.3, 1.5 and
        // 1.7 times its drawn scale.
        if (clip_) clip_->stopAtFrame(frame - 28);
        if (face) face->setAlpha(1 - 0.3 * (frame - 29));
        if (slot) slot->setScale(DRAWN * (1.1 + 0.2 * (frame - 29)));
    }
}

void DeadAction::settle() {
    BoutCtrl::deathEnded(unit_);
}

void DeadAction::undraw() {
    if (BattleCardShowRender* slot = slotOf(unit_.get())) {
        homeSlot(*slot);
        slot->setScale(DRAWN);
        // The last frame leaves the face at alpha 0.1; without this reset the ghost of an own card
        // would be barely visible.
        slot->cardShow()->setAlpha(1);
        if (unit_->isMine)
            slot->setShowState(BattleCardShowRender::GHOST);
        else
            slot->setVisible(false);
    }
}

// ---- PersonBornAction

PersonBornAction::PersonBornAction(Args args) : BattleAction("PersonBornAction") {
    unit_ = std::move(args.unit);
    nameUnits({unit_.get()});
}

void PersonBornAction::build() {
    if (BattleCardShowRender* slot = slotOf(unit_.get())) {
        // Hidden from the moment of building, so the card does not show before frame 1 makes the
        // slot visible and the fade-in begins.
        slot->setVisible(false);
        slot->cardShow()->setAlpha(0);
    }
    clip_ = makeClip(BattleConfig::CARD_BORN, unit_ && !unit_->isLeft);
}

void PersonBornAction::draw(int frame) {
    if (frame == 1) {
        if (BattleCardShowRender* slot = slotOf(unit_.get())) slot->setVisible(true);
        attachClip();
    }
    if (frame <= 14) {
        if (clip_) clip_->stopAtFrame(frame);
        if (BattleCardShow* face = faceOf(unit_.get())) face->setAlpha(frame / 14.0);
    }
    if (frame == 15) releaseClip();
    if (frame == 15 || frame == 19) bright_.on(faceNode(unit_.get()));
    // The second flash ends on frame 21, the action's last, so playing it to the end leaves no
    // flash on.
    if (frame == 17 || frame == 21) bright_.off();
}

// ---- BarAction

BarAction::BarAction(Args args)
    : BattleAction("BarAction(" + std::to_string(args.bar) + ")"), args_(std::move(args)) {
    // The base class is built before args_, so its name still reads args.bar before the move; from
    // here on the arguments live in args_.
    nameUnits({args_.unit.get()});
}

int BarAction::length() const {
    return BattleCardShow::CHANGE_TIME;
}

void BarAction::build() {
    if (BattleCardShowRender* slot = slotOf(args_.unit.get())) {
        face_ = slot->cardShow();
        slot->cardShow()->initBarChanging(args_.before, args_.after, args_.bar);
    }
}

void BarAction::draw(int frame) {
    // The face is held weakly, so the action does not keep a card alive and skips the step once
    // the card is gone. The flag is true when the bar falls.
    if (auto face = face_.lock()) face->changeBar(frame, args_.after < args_.before, args_.bar);
}

void BarAction::undraw() {
    // Sends a frame one past length(), a value outside the action's own script.
    if (auto face = face_.lock())
        face->changeBar(BattleCardShow::CHANGE_TIME + 1, args_.after < args_.before, args_.bar);
}

// ---- FlyNumAction

FlyNumAction::FlyNumAction(Args args) : BattleAction("FlyNumAction"), args_(std::move(args)) {
    nameUnits({args_.unit.get()});
}

void FlyNumAction::build() {
    const auto layer = BattleAction::layer();
    const int kind = args_.kind;
    const engine::Point p = args_.unit ? args_.unit->flyPoint : engine::Point{};
    const int rise = MathUtils::random(70, 20);
    if (kind == BattleConfig::NUM_MISS) {
        auto word = MyImage::getMyImage(p.x - 65, p.y - rise, layer.get(), BattleConfig::MISS, 220, 79);
        // Half of 220 by 79, rounded up, so the word scales about its middle.
        word->setPivot(110, 40);
        node_ = word;
    } else {
        const bool heal = kind == BattleConfig::NUM_HEAL;
        auto number = MyNumTF::getMyNumTF(p.x - 50, p.y - rise, layer.get(),
                                          heal ? MyNumTF::BATTLE_ADD : MyNumTF::BATTLE_MIN, true, true);
        // The sign comes from the kind, so amount must be a plain magnitude: 120 shows as "+120"
        // for a heal and "-120" otherwise.
        number->setText((heal ? "+" : "-") + std::to_string(args_.amount));
        number->setName("flyNumber");
        node_ = number;
    }
    node_->setVisible(false);
}

void FlyNumAction::draw(int frame) {
    if (!node_ || frame < 1 || frame > lastFrame) return;
    // Tied to the first frame drawn and not to frame 1, so the bar is reset once even if drawing
    // starts later.
    if (!visible_) {
        visible_ = true;
        node_->setVisible(true);
        // The controller has already applied the change the number tells of.
        if (auto slot = args_.unit ? args_.unit->content() : nullptr) slot->resetBloodBar();
    }
    const bool critical = args_.kind == BattleConfig::NUM_DAMAGE && args_.size > 1;
    if (frame == 6 && critical) sound(MathUtils::random(2) == 0 ? HURT : HURT_2);
    const auto i = static_cast<std::size_t>(frame - 1);
    // The size multiplies the pop: size 2 on frame 3 gives 2 * 1.5 = 3. Frame 14 reads the last
    // entry, alpha 0.
    node_->setScale(args_.size * SCALES[i]);
    node_->setAlpha(ALPHAS[i]);
}

void FlyNumAction::undraw() {
    release(node_);
}

// ---- FlyNameAction

void FlyNameAction::build() {
    picture_ = MyImage::getMyImage(0, 122, layer().get(), PREFIX + args_.name, 296, static_cast<int>(HEIGHT));
    picture_->setVisible(false);
}

void FlyNameAction::draw(int frame) {
    const bool left = args_.left;
    if (!picture_) return;
    picture_->setVisible(true);
    if (frame <= 5) {
        // Leans into its sweep, its bottom edge on the sweep's line.
        const double k = std::tan(radians(7.0 * frame * (left ? -1 : 1)));
        picture_->setShearX(k);
        // By frame 5 the banner reaches 467 from the left or 466 from the right, so the jump to
        // 466 on frame 6 is hardly seen.
        const double x = left ? -293 + 190.0 * (frame - 1) : 1066 - 150.0 * (frame - 1);
        picture_->setX(x - HEIGHT * k);
        if (frame == 1) {
            sound(SOUND);
            if (args_.darken) tint(1);
        }
    } else if (frame == 6) {
        picture_->setX(466);
        picture_->setShearX(0);
    } else if (frame >= 15 && frame <= 18) {
        if (frame % 2 == 1)
            bright_.on(picture_);
        else
            bright_.off();
        if (frame == 16 && args_.darken) tint(0);
    } else if (frame >= 21) {
        // Five frames widen the banner by 0.2 in all and lower its alpha from 1 to about 0.1,
        // before undraw removes it.
        picture_->setScale(picture_->scaleX() + 0.04);
        picture_->setAlpha(picture_->alpha() - 0.18);
    }
}

void FlyNameAction::undraw() {
    if (picture_) picture_->removeFromParent();
    picture_.reset();
}

// ---- DropThingsAction

DropThingsAction::DropThingsAction(Args args) : BattleAction("DropThingsAction") {
    unit_ = std::move(args.unit);
    nameUnits({unit_.get()});
    auto item = ItemMng::getItemByBId(args.item, false);
    if (!item || !unit_) {
        DebugMng::debug("no drop item " + std::to_string(args.item) + ", skipped", "DropThingsAction");
        return;
    }
    // kind_ stays 0 when the item or the unit is missing, and then length, build and settle all do
    // nothing.
    kind_ = std::dynamic_pointer_cast<Hero>(item) ? 1 : 2;
}

void DropThingsAction::build() {
    if (kind_ == 0) return;
    const auto layer = BattleAction::layer();
    target_ = kind_ == 1 ? CARD_TARGET : EQUIP_TARGET;
    const engine::Point home = homeOf(*unit_);
    const int dx = kind_ == 1 ? MathUtils::random(0, -50) : MathUtils::random(50, 0);
    const int dy = kind_ == 1 ? MathUtils::random(0, -50) : MathUtils::random(50, 0);
    picture_ = MyImage::getMyImage(home.x + 57 + dx, home.y + 105 + dy, layer.get(),
                                   kind_ == 1 ? BattleConfig::DROP_HERO : BattleConfig::DROP_EQUIP, 110, 180);
    picture_->setPivot(55, 90);
    picture_->setVisible(false);
    clip_ = makeClip(BattleConfig::THINGS_DROP, !unit_->isLeft);
    clip_->setVisible(false);
    layer->addChild(clip_);
}

void DropThingsAction::draw(int frame) {
    if (frame <= 50 && picture_) {
        if (frame == 1) picture_->setVisible(true);
        if (frame <= 20) {
            // A small hop that lands where it started.
            picture_->setY(picture_->y() + (frame <= 5 || frame >= 16 ? -1 : 1));
        } else {
            // Thirty frames lift the picture by 60 while it spins; the last four lower its alpha
            // to about 0.2.
            picture_->setY(picture_->y() - 2);
            picture_->setRotation(picture_->rotation() + radians(180.0 / 7));
            if (frame >= 47) picture_->setAlpha(picture_->alpha() - 0.2);
        }
        return;
    }
    if (frame == 51 && picture_) {
        // The flight starts where the spin ended, so the position must be read before the picture
        // is dropped. Later frames depend on start_ from this one.
        start_ = {std::trunc(picture_->x()), std::trunc(picture_->y())};
        picture_->removeFromParent();
        picture_.reset();
        if (clip_) clip_->setVisible(true);
    }
    if (frame >= 51 && clip_) {
        // Runs from 1/11 on frame 51 to 1 on frame 61, which puts the clip exactly on its target.
        const double t = (frame - 50) / 11.0;
        clip_->stopAtFrame(frame - 50);
        clip_->setPosition(start_.x + (target_.x - start_.x) * t, start_.y + (target_.y - start_.y) * t);
    }
}

void DropThingsAction::settle() {
    if (kind_ == 0) return;
    if (auto ctrl = BoutCtrl::current()) ctrl->top()->setDrops(kind_);
}

void DropThingsAction::undraw() {
    if (picture_) picture_->removeFromParent();
    picture_.reset();
}
