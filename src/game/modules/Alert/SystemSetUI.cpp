/*
 * Lets the player switch music and sound effects, and leave the game after a confirmation. onStage
 * loads the switches from GameConfig, confirm writes them back, and the back key closes without
 * writing, so changes that were not confirmed are dropped. Quitting goes through the yes callback
 * of Alert to the exitApp signal.
 */
#include "game/modules/Alert/SystemSetUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/configs/GameConfig.h"
#include "game/manager/LangMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/Alert/Alert.h"

#include <functional>

namespace {

constexpr double BACKDROP_ALPHA = 0.7;

} // namespace

SystemSetUI::Signals& SystemSetUI::signals() {
    return GameContext::state<Signals>();
}

void SystemSetUI::confirmQuit() {
    Alert::Myself()->showAlert(Alert::YES_ALERT, LangMng::QUIT_GAME,
                               [] { signals().exitApp.emitHeard("SystemSetUI::exitApp"); });
}

void SystemSetUI::initialize() {
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    generateUI("Setting.ui");
    bgBtn_ = get<MyBtn>("bgBtn");
    effectBtn_ = get<MyBtn>("effectBtn");
    // Both buttons work as switches, whose selected state onStage sets and confirm reads.
    for (const auto& toggle : {bgBtn_, effectBtn_})
        if (toggle) toggle->isToggled = true;
    buttonTokens_.push_back(onTriggered(get<MyBtn>("okBtn"), [this] { confirm(); }));
    // Not every layout offers quitting.
    buttonTokens_.push_back(onTriggered(find<MyBtn>("quitBtn"), [] { confirmQuit(); }));
}

void SystemSetUI::onStage() {
    if (bgBtn_) bgBtn_->setSelected(GameConfig::isBgOn());
    if (effectBtn_) effectBtn_->setSelected(GameConfig::isEffectOn());
    BaseUI::onStage();
}

void SystemSetUI::confirm() {
    // Both values are saved in one call, so a switch that the layout lacks passes its current
    // setting back unchanged.
    GameConfig::save(bgBtn_ ? bgBtn_->selected() : GameConfig::isBgOn(),
                     effectBtn_ ? effectBtn_->selected() : GameConfig::isEffectOn());
    onDelayClose();
}

bool SystemSetUI::onReturn() {
    onDelayClose();
    return true;
}
