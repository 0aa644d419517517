/*
 * Drives the bar over the battle: it shows buffs, drops and the bout, sets the playback speed and
 * moves the player on to the next field. The setters write straight into what initialize builds,
 * so they need it to have run. The speed lives in speedLevel_; presses and each showing of the
 * battle may change it, and applySpeed passes it to the current controller and the pictures. A tap
 * on the flashing image runs requestNextField, which may first save the line-up before
 * sendNextField asks for the field, and setGameState takes the image away.
 */
#include "game/modules/battle/BattleTopUI.h"

#include "engine/display/Gesture.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyExChangeMng.h"
#include "game/common/components/MyList.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Buff.h"
#include "game/common/items/Hero.h"
#include "game/common/items/User.h"
#include "game/common/items/Vip.h"
#include "game/manager/HeroMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/AlertKind.h"
#include "game/modules/battle/BattleMng.h"
#include "game/modules/battle/BattleScene.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/BuffRender.h"
#include "game/modules/battle/RoleScene.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"
#include "game/net/ReplyFields.h"

#include <any>
#include <string>

class Alert;

namespace {

constexpr int BUFF_SIZE = BuffRender::SIZE;
// The image's alpha swings between these two values; above FLASH_SLOW_ABOVE it moves in half
// steps, so the bright end lasts longer.
constexpr double FLASH_HIGH = 1;
constexpr double FLASH_LOW = 0.2;
constexpr double FLASH_SLOW_ABOVE = 0.8;

std::string boutText(int n) {
    return std::to_string(n) + "/" + std::to_string(BattleTopUI::MAX_BOUT);
}

// Until setAccelerateBtnsVisible hands over a Vip the level counts as 0, which caps the speed at
// 1.
int vipLevelOf(const std::shared_ptr<Vip>& vip) {
    return vip ? vip->level : 0;
}

} // namespace

BattleTopUI::BattleTopUI() : SingleUI(-1) {}

// Defaulted here because the header only forward-declares engine::Gesture, and destroying the
// unique_ptr to it needs the full type.
BattleTopUI::~BattleTopUI() = default;

int BattleTopUI::speedCap(int vipLevel) {
    return vipLevel > 4 ? 3 : vipLevel > 0 ? 2 : 1;
}

// From level 35 a player without VIP goes 1, 2, 1 and one with any VIP level 1, 2, 3, 1. Below
// level 35 speed 1 yields none, whatever the VIP level.
std::optional<int> BattleTopUI::nextSpeed(int speed, int userLevel, int vipLevel) {
    if (speed == 1) {
        if (userLevel >= SPEED2_LEVEL) return 2;
        return std::nullopt;
    }
    if (speed == 2) return vipLevel > 0 ? 3 : 1;
    return 1;
}

void BattleTopUI::initialize() {
    preventDefaultEffect = true;
    generateUI(UI_CONFIG);
    mulBtn_ = get<MyBtn>("mulBtn");
    nextImg_ = get("nextImg");
    for (int i = 0; i < 3; ++i)
        speeds_[static_cast<std::size_t>(i)] = get("speed" + std::to_string(i + 1));
    for (int i = 0; i < 2; ++i)
        tips_[static_cast<std::size_t>(i)] = get("tip" + std::to_string(i + 1));
    for (const auto& picture : {speeds_[0], speeds_[1], speeds_[2], tips_[0], tips_[1]})
        if (picture) picture->setTouchable(false);
    speedToken_ = onTriggered(mulBtn_, [this] { pressSpeed(); });
    if (nextImg_) {
        nextImg_->setVisible(false);
        nextGesture_ = std::make_unique<engine::Gesture>(
            *nextImg_, engine::GestureOptions{engine::StrayRule::outsideBounds, 20, 0});
        nextGesture_->onEnd = [this](engine::GestureEnd end, const engine::Touch&) {
            if (end == engine::GestureEnd::tap) requestNextField();
        };
    }
    // Not centred on the canvas, so no clip box cuts them off at the sides.
    leftBuffs_ = MyList::getMyList(200, 14, 3, 4, BUFF_SIZE, BUFF_SIZE, 2, 5, MyList::renderOf<BuffRender>(),
                                   this, false);
    rightBuffs_ = MyList::getMyList(990, 14, 3, 4, BUFF_SIZE, BUFF_SIZE, 2, 5, MyList::renderOf<BuffRender>(),
                                    this, false);
    rightBuffs_->hRight = true;
    for (const auto& list : {leftBuffs_, rightBuffs_})
        list->setDragged(false);
    cardField_ = MyNumTF::getMyNumTF(525, 30, this, MyNumTF::YELLOW, false);
    equipField_ = MyNumTF::getMyNumTF(705, 30, this, MyNumTF::YELLOW, false);
    bout_ = MyNumTF::getMyNumTF(155, 642, this, MyNumTF::WHITE, false);
    // The next two calls write to the number fields without a null check, so they must stay after
    // the fields are made.
    setDrops(0);
    setCurBoutNum(1);
    applySpeed();
}

void BattleTopUI::setBuffs(const std::vector<std::shared_ptr<Buff>>& buffs, bool isLeft) {
    buffList(isLeft)->setDataProvider(BuffRender::page(buffs, MAX_BUFFS));
}

// Stores the Vip and redraws nothing; it counts from the next press or showing.
void BattleTopUI::setAccelerateBtnsVisible(const std::shared_ptr<Vip>& vip) {
    vip_ = vip;
}

// The default amounts make setDrops(0) a reset. After setDrops(0, 3, 1), setDrops(1) shows 4 and
// 1; the amounts are ignored unless kind is 0.
void BattleTopUI::setDrops(int kind, int cards, int equipment) {
    if (kind == 0) {
        cardDrops_ = cards;
        equipDrops_ = equipment;
    } else if (kind == 1) {
        ++cardDrops_;
    } else {
        ++equipDrops_;
    }
    cardField_->setText(std::to_string(cardDrops_));
    equipField_->setText(std::to_string(equipDrops_));
}

void BattleTopUI::setCurBoutNum(int n) {
    bout_->setText(boutText(n));
}

// Entering and leaving run the same reset, and only the visibility of the buff lists depends on
// inGame. The drop counters are left alone.
void BattleTopUI::setGameState(bool inGame) {
    setCurBoutNum(1);
    BattleMng::clearBuffs();
    setBuffs({}, true);
    setBuffs({}, false);
    leftBuffs_->setVisible(inGame);
    rightBuffs_->setVisible(inGame);
    // A field's units are placed: whatever the request's answer, the next field has come.
    hideGoonBtn();
}

// The cap also falls on a speed chosen earlier: at VIP 2 a 3 comes back as 2, and without VIP a 2
// comes back as 1.
void BattleTopUI::onBattleShown() {
    speedLevel_ = std::min(speedLevel_, speedCap(vipLevelOf(vip_)));
    applySpeed();
    setGameState(false);
}

// With no bound user the level counts as 0, so at speed 1 the press brings up the alert and leaves
// the speed as it is.
void BattleTopUI::pressSpeed() {
    auto user = UserMng::bindUser();
    const auto next = nextSpeed(speedLevel_, user ? user->level() : 0, vipLevelOf(vip_));
    if (!next) {
        SceneMng::show<Alert>(AlertKind::OK, LangMng::ACCELERATE_2);
        return;
    }
    speedLevel_ = *next;
    applySpeed();
}

void BattleTopUI::applySpeed() {
    // The current controller; the bar's first build comes before the battle screen makes it, and
    // every showing of the battle applies the speed again.
    if (auto ctrl = BoutCtrl::current()) ctrl->rate(speedLevel_);
    for (int i = 0; i < 3; ++i)
        if (const auto& picture = speeds_[static_cast<std::size_t>(i)])
            picture->setVisible(speedLevel_ == i + 1);
    if (tips_[0]) tips_[0]->setVisible(speedLevel_ == 1);
    if (tips_[1]) tips_[1]->setVisible(speedLevel_ == 2);
}

void BattleTopUI::showGoonBtn() {
    if (!nextImg_) return;
    nextImg_->setVisible(true);
    nextImg_->setAlpha(FLASH_HIGH);
    flashDir_ = -1;
    // flashStep uses nextImg_ unchecked and relies on the early return above.
    flash_ = IntervalTimer::Register(
        this, "nextField", [this](TimerUnit&) { flashStep(); }, FLASH_MS);
}

void BattleTopUI::hideGoonBtn() {
    if (nextImg_) nextImg_->setVisible(false);
    flash_.reset();
}

// The direction is chosen before the step, so an alpha at or past a limit turns back on this tick.
// From 1 it takes about 10 steps of 0.02 down to 0.8, then about 15 of 0.04 down to 0.2.
void BattleTopUI::flashStep() {
    const double alpha = nextImg_->alpha();
    if (alpha >= FLASH_HIGH) flashDir_ = -1;
    if (alpha <= FLASH_LOW) flashDir_ = 1;
    nextImg_->setAlpha(alpha + flashDir_ * (alpha > FLASH_SLOW_ABOVE ? 0.02 : 0.04));
}

// A changed line-up is sent first, and the next field is asked for only once that has succeeded.
// On any other answer the changed flag and the image stay, so a further tap sends the line-up
// again.
void BattleTopUI::requestNextField() {
    MusicMng::playEffect(MusicMng::BTN);
    const auto& scene = BattleScene::Myself();
    MyExChangeMng* exchange = scene->roleLayer()->myExchangeMng();
    if (BattleMng::myCamp() > 0 && exchange && exchange->changed) {
        const nlohmann::json lineUp = scene->roleLayer()->getOutStateHeros();
        // lineUp is captured by copy because the answer may come after this call has returned; the
        // heroes are updated from what was sent, not from what the card layer holds by then.
        NetMng::sendServerMsg(NetSendCmd::SET_OUT_HEROS_GROUP, lineUp, [lineUp](int state) {
            if (state != NetState::SET_SUCCESS) return;
            // An entry that is not two whole numbers changes no hero.
            for (const auto& hero : HeroMng::getOutHeros())
                for (const auto& pair : lineUp) {
                    // An entry [12, 3] gives the hero with id 12 the state 3. The inner state
                    // hides the answer's state of the same name.
                    const Reply::Fields entry(pair);
                    const auto id = entry.integer(0), state = entry.integer(1);
                    if (entry.size() == 2 && id && state && *id == hero->id) hero->state = *state;
                }
            if (auto* changed = BattleScene::Myself()->roleLayer()->myExchangeMng()) changed->changed = false;
            // The bar of this context, never one captured before.
            Myself()->sendNextField();
        });
        return;
    }
    sendNextField();
}

void BattleTopUI::sendNextField() {
    // Set before the send, so the screen already counts as waiting when the list comes in.
    BattleScene::Myself()->awaitList();
    NetMng::sendServerMsg(NetSendCmd::GET_NEXT_BATTLE_FIELD_INFO, {BattleScene::Myself()->curField()},
                          [](int state) {
                              // If the request fails, the image keeps flashing and can be tapped
                              // again.
                              if (state != NetState::NET_CONNECT_SUCCESS) return;
                              Myself()->hideGoonBtn();
                              BattleScene::Myself()->roleLayer()->setExchangeState(false);
                          });
}
