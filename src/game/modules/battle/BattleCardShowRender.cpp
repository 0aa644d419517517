/*
 * Shows one battlefield position and switches it between line-up editing, playback and the ghost
 * of a dead card. A unit arrives through setData, which binds it to this slot; the binding comes
 * back through data into show, which fills the card and buffs and picks the state. setShowState
 * then decides which of the card, empty frame, revive frame and ghost are visible, and writes the
 * state to the unit so that it travels with it to another slot. In the edit state a click on a
 * dead card sends a paid revive request, and the reply updates the unit, the slot and the user's
 * silver.
 */
#include "game/modules/battle/BattleCardShowRender.h"

#include "engine/display/Stage.h"
#include "game/common/components/MyFrameClip.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/MyList.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Buff.h"
#include "game/common/items/Monster.h"
#include "game/common/items/User.h"
#include "game/manager/LangMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/AlertKind.h"
#include "game/modules/battle/BattleCardShow.h"
#include "game/modules/battle/BattleConfig.h"
#include "game/modules/battle/BattleScene.h"
#include "game/modules/battle/BuffRender.h"
#include "game/modules/battle/Person.h"
#include "game/modules/battle/RoleScene.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"

#include <algorithm>

class Alert;

namespace {

constexpr int GHOST_INTERVAL = 2;
constexpr double CENTRE_X = 115;
constexpr double CENTRE_Y = 210;
constexpr double COLLIDED_ALPHA = 0.5;

void alertSilver() {
    SceneMng::show<Alert>(AlertKind::OK, LangMng::Battle_SILVER_NOT_ENOUGH);
}

} // namespace

// The price grows with each revival already bought: level 5 after two revivals costs 5 * 10 * 3 =
// 150.
int BattleCardShowRender::revivePrice(int level, int retrieveNum) {
    return level * 10 * (retrieveNum + 1);
}

void BattleCardShowRender::initialize() {
    longTouch = false;
    cardShow_ = BaseSprite::create<BattleCardShow>();
    cardShow_->setScale(SCALE, SCALE);
    cardShow_->setVisible(false);
    addChild(cardShow_);
    emptyFrame_ = MyImage::getMyImage(-3, 45, this, BattleConfig::CARD_BORDER_FRAME, 239, 375);
    emptyFrame_->setVisible(false);
    reviveFrame_ = engine::Sprite::create();
    reviveFrame_->setVisible(false);
    addChild(reviveFrame_);
    MyImage::getMyImage(-4, 45, reviveFrame_.get(), BattleConfig::CARD_RETRIEVE_BORDER_FRAME, 239, 375);
    MyImage::getMyImage(16, 150, reviveFrame_.get(), "War_CardRevive_word", 200, 56);
    MyImage::getMyImage(100, 239, reviveFrame_.get(), "War_CardRevive_coin", 32, 32);
    priceField_ = MyNumTF::getMyNumTF(136, 241, reviveFrame_.get(), MyNumTF::WHITE, false);
    priceField_->setScale(0.7, 0.7);
    priceField_->setAlpha(0.8);
    buffList_ = MyList::getMyList(20, 350, 4, 4, BuffRender::SIZE, BuffRender::SIZE, 1, 3,
                                  MyList::renderOf<BuffRender>(), this, false);
    buffList_->vBottom = true;
    buffList_->setDragged(false);
}

void BattleCardShowRender::setData(std::any value) {
    // The pointer form of any_cast gives null for an empty or differently typed value instead of
    // throwing, so such data clears the slot.
    const auto* held = std::any_cast<std::shared_ptr<Person>>(&value);
    auto unit = held ? *held : nullptr;
    if (unit && unit->content().get() != this) {
        // Binding calls back into data(unit).
        unit->content(std::static_pointer_cast<BattleCardShowRender>(shared_from_this()));
        return;
    }
    show(unit);
}

void BattleCardShowRender::data(const std::shared_ptr<Person>& unit) {
    show(unit);
}

void BattleCardShowRender::show(const std::shared_ptr<Person>& unit) {
    // A unit without a target counts as no unit. person_ must change before setShowState runs,
    // since that writes the state into person_ and would otherwise alter the unit that just left.
    person_ = unit && unit->target ? unit : nullptr;
    data_ = person_ ? std::any(person_) : std::any();
    draggalbe_ = person_ != nullptr;
    if (!person_) {
        setBuff({});
        setShowState(EDIT);
        return;
    }
    cardShow_->setData(person_->target);
    setBuff(person_->buffs());
    // A state of -1 means that no slot has set one yet, so it is derived from whether the unit is
    // dead. Any other value is restored as it was.
    if (person_->state != -1)
        setShowState(person_->state);
    else
        setShowState(person_->isDead ? GHOST : PLAY);
}

void BattleCardShowRender::resetBloodBar() {
    cardShow_->resetBloodBar();
}

void BattleCardShowRender::setLocked(bool value) {
    locked_ = value;
    if (locked_ && !person_) {
        emptyFrame_->setVisible(false);
        setRevive(false);
    }
}

// Values other than EDIT and PLAY are treated as GHOST.
void BattleCardShowRender::setShowState(int value) {
    showState_ = value;
    if (person_) person_->state = value;
    if (value == EDIT) {
        stopGhost();
        // No revive frame nor pulse unless a dead card offers it.
        if (!person_) {
            setRevive(false);
            if (!locked_) {
                emptyFrame_->setVisible(true);
                cardShow_->setVisible(false);
                setVisible(true);
            }
        } else if (person_->isDead) {
            // The price is worked out on each entry into the edit state, because the number of
            // revivals may have grown. revive charges this stored price, while the text is redrawn
            // only when the number differs from the last one shown.
            price_ = revivePrice(person_->target->level(), BattleScene::Myself()->retrieveNum());
            if (price_ != shownPrice_) {
                priceField_->setText(std::to_string(price_));
                shownPrice_ = price_;
            }
            setRevive(true);
            cardShow_->setVisible(true);
            emptyFrame_->setVisible(false);
        } else {
            setRevive(false);
            emptyFrame_->setVisible(true);
            cardShow_->setVisible(true);
        }
    } else if (value == PLAY) {
        if (person_ && person_->isDead) {
            // A dead unit cannot be shown in play. The nested call replaces the PLAY just stored
            // in the unit with GHOST and also sets enable, so returning here skips nothing.
            setShowState(GHOST);
            return;
        }
        emptyFrame_->setVisible(false);
        cardShow_->setVisible(person_ != nullptr);
        stopGhost();
        setRevive(false);
    } else {
        emptyFrame_->setVisible(false);
        cardShow_->setVisible(false);
        setRevive(false);
        if (!ghost_) ghost_ = MyFrameClip::create(BattleConfig::CARD_GHOST);
        if (!ghost_->isRunning) ghost_->play(this, CENTRE_X, CENTRE_Y, -1, GHOST_INTERVAL);
    }
    // Only a dead unit makes the slot clickable. This holds for the ghost too, so onRenderClick
    // checks the state again.
    enable = person_ && person_->isDead;
}

void BattleCardShowRender::setRevive(bool on) {
    const bool shown = reviveFrame_->visible();
    // Turning it on twice leaves the running pulse alone. Turning it off when nothing is shown
    // does not touch the card's alpha, so a dimming from setCollisioned survives.
    if (on && !shown) {
        reviveFrame_->setVisible(true);
        cardShow_->setAlpha(PULSE_LOW);
        pulseDir_ = 1;
        pulse_ = IntervalTimer::Register(
            this, "revivePulse", [this](TimerUnit&) { pulseStep(); }, PULSE_MS);
    } else if (!on && (shown || pulse_)) {
        cardShow_->setAlpha(1);
        // pulse_ also tells setCollisioned whether it may set the card's alpha, so it must be
        // empty once the pulse is over.
        pulse_.reset();
        reviveFrame_->setVisible(false);
    }
}

void BattleCardShowRender::pulseStep() {
    const double alpha = cardShow_->alpha();
    if (alpha <= PULSE_LOW) pulseDir_ = 1;
    if (alpha >= PULSE_HIGH) pulseDir_ = -1;
    cardShow_->setAlpha(alpha + pulseDir_ * PULSE_STEP);
}

void BattleCardShowRender::stopGhost() {
    if (ghost_ && ghost_->isRunning) ghost_->stop();
}

void BattleCardShowRender::setBuff(const std::vector<std::shared_ptr<Buff>>& buffs) {
    buffList_->setDataProvider(BuffRender::page(buffs, MAX_BUFFS));
}

bool BattleCardShowRender::draggable() const {
    return person_ != nullptr;
}

std::shared_ptr<engine::DisplayObject> BattleCardShowRender::moveContent() const {
    return cardShow_;
}

// Gives the drop area in stage coordinates: the card's bounds when a unit is here, otherwise those
// of the empty frame.
engine::Rect BattleCardShowRender::rect() const {
    // Hidden, off the stage or locked and empty: never a drop target.
    const engine::DisplayObject* root = const_cast<BattleCardShowRender*>(this)->stage();
    if (!root || (locked_ && !person_)) return {};
    // A hidden parent hides this slot as well, so the whole chain up to the root is checked.
    for (const engine::DisplayObject* node = this; node; node = node->parent())
        if (!node->visible()) return {};
    const engine::DisplayObject& shown = person_ ? static_cast<const engine::DisplayObject&>(*cardShow_)
                                                 : static_cast<const engine::DisplayObject&>(*emptyFrame_);
    return shown.getBounds(root);
}

void BattleCardShowRender::setCollisioned(bool value) {
    collisioned_ = value;
    const double alpha = value ? COLLIDED_ALPHA : 1;
    // The pulse owns the card's alpha while the revive frame shows.
    if (!pulse_) cardShow_->setAlpha(alpha);
    emptyFrame_->setAlpha(alpha);
    reviveFrame_->setAlpha(alpha);
}

void BattleCardShowRender::onRenderClick() {
    // The EDIT test keeps a click on a ghost during playback from buying a revival.
    if (!enable || !person_ || !person_->isDead || showState_ != EDIT) return;
    revive();
}

void BattleCardShowRender::revive() {
    auto user = UserMng::bindUser();
    if (!user || user->silver < price_) {
        alertSilver();
        return;
    }
    // The balance is fixed when the request is sent: 200 silver and a price of 150 leave 50, which
    // the reply handler passes on after a success.
    silverAfter_ = user->silver - price_;
    auto self = std::static_pointer_cast<BattleCardShowRender>(shared_from_this());
    // The reply may come after the slot or the unit is gone, so the handler holds both weakly and
    // does nothing without the slot. The unit is captured on its own because the slot may show
    // another one by then.
    std::weak_ptr<BattleCardShowRender> weak = self;
    std::weak_ptr<Person> revived = person_;
    NetMng::sendServerMsg(NetSendCmd::RETRIEVE_HERO, {person_->target->targetId}, [weak, revived](int state) {
        auto slot = weak.lock();
        if (!slot) return;
        if (state == NetState::SET_SUCCESS) {
            BattleScene::Myself()->addRevival();
            if (auto unit = revived.lock()) {
                unit->target->HP = 1;
                unit->curHP(1);
            }
            slot->setShowState(EDIT);
            UserMng::update({1, slot->silverAfter_});
        } else {
            alertSilver();
        }
        // Runs after success and failure alike, as long as the slot still exists.
        BattleScene::Myself()->roleLayer()->setExchangeState(true);
    });
}

bool BattleCardShowRender::reviveShown() const {
    return reviveFrame_->visible();
}

bool BattleCardShowRender::emptyFrameShown() const {
    return emptyFrame_->visible();
}

bool BattleCardShowRender::ghostPlaying() const {
    return ghost_ && ghost_->isRunning;
}
