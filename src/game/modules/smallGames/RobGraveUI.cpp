/*
 * Shows the outcomes of grave robbing and a running clock, both taken from RobGraveMng. The
 * manager owns the state: tick asks it for the time, price and phase and copies them to the texts
 * and buttons, while recordsChanged makes reset redraw the outcomes. The start and stop buttons
 * just call the manager, and their visibility changes at a tick. The timer is registered in
 * onStage and released in onClose.
 */
#include "game/modules/smallGames/RobGraveUI.h"

#include "game/common/components/IconLevelShow.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyTextArea.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/BaseItem.h"
#include "game/configs/AssetMng.h"
#include "game/manager/RobGraveMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/smallGames/SmallGamesChooseUI.h"

class RuleTips;

namespace {

// Inside the layout's record plate and figure plates.
constexpr int TEXT_X = 128;
constexpr int TEXT_Y = 204;
constexpr int TEXT_W = 600;
constexpr int TEXT_H = 276;
constexpr int TIME_X = 800;
constexpr int TIME_Y = 200;
constexpr int PRICE_X = 800;
constexpr int PRICE_Y = 296;
constexpr int ICON_X = 128;
constexpr int ICON_Y = 536;
constexpr int ICON_STEP = 104;
constexpr double ICON_SCALE = 0.5;
constexpr double TICK = 1000;

} // namespace

void RobGraveUI::initialize() {
    AssetMng::loadTmpTextureAtlas("dmcs", true);
    generateUI("game_dmcs.ui");
    tokens_.push_back(RobGraveMng::signals().recordsChanged.connect([this] {
        if (BaseUI::isPopUp()) reset();
    }));
    timeTF_ = MyNumTF::getMyNumTF(TIME_X, TIME_Y, this, MyNumTF::YELLOW, false);
    priceTF_ = MyNumTF::getMyNumTF(PRICE_X, PRICE_Y, this, MyNumTF::YELLOW, false);
    txt_ = MyTextArea::getMyTextArea(this, TEXT_X, TEXT_Y, TEXT_W, TEXT_H, 30, 0xFFFFFF, false, 3);
    // The icons run to the right in steps of 104, so the third one stands at 128 + 208 = 336.
    int x = ICON_X;
    for (const auto& item : RobGraveMng::showItems()) {
        auto icon = IconLevelShow::getIconLevelShow(x, ICON_Y, this);
        icon->setData(item);
        icon->setScale(ICON_SCALE);
        icon->setTouchable(false);
        x += ICON_STEP;
    }
    startBtn_ = get<MyBtn>("startBtn");
    stopBtn_ = get<MyBtn>("stopBtn");
    tokens_.push_back(onTriggered(startBtn_, [] { RobGraveMng::startRob(); }));
    tokens_.push_back(onTriggered(stopBtn_, [] { RobGraveMng::endRob(true); }));
    tokens_.push_back(onTriggered(get<MyBtn>("ruleBtn"), [] { SceneMng::show<RuleTips>("dmcs"); }));
    tokens_.push_back(onTriggered(get<MyBtn>("backBtn"), [this] { back(); }));
}

void RobGraveUI::onStage() {
    BaseUI::onStage();
    reset();
    clock_ = IntervalTimer::Register(
        this, "robGraveClock", [this](TimerUnit&) { tick(); }, TICK);
    // This first call also decides which of the start and stop buttons is visible, which
    // initialize does not set.
    tick();
}

void RobGraveUI::reset() {
    // The signal is connected in initialize before the text area is created, so a call can come
    // without one.
    if (!txt_) return;
    txt_->setHtmlText(RobGraveMng::infoText());
    txt_->setTomaxV();
}

void RobGraveUI::tick() {
    // Taken off its layer without a close (a battle, a new sign-in): nothing to show.
    if (!isPopUp()) return;
    const RobGraveMng::Clock clock = RobGraveMng::tick();
    // Written before the phase check, so the price is renewed at every shown tick, while Unchanged
    // leaves the time and the buttons alone.
    priceTF_->setText(clock.price);
    if (clock.phase == RobGraveMng::Clock::Phase::Unchanged) return;
    // Any other phase that gets here counts as stopped: start is shown, and stop and the price are
    // hidden.
    const bool running = clock.phase == RobGraveMng::Clock::Phase::Running;
    timeTF_->setText(clock.time);
    if (startBtn_) startBtn_->setVisible(!running);
    if (stopBtn_) stopBtn_->setVisible(running);
    priceTF_->setVisible(running);
}

void RobGraveUI::back() {
    SceneMng::addMidUI(SmallGamesChooseUI::Myself());
}

bool RobGraveUI::onReturn() {
    back();
    return true;
}

void RobGraveUI::onClose() {
    // Releasing the token ends the clock; the isPopUp test in tick covers a removal that does not
    // pass through here.
    clock_.reset();
    BaseUI::onClose();
}
