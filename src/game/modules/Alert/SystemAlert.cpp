/*
 * Shows a short message over a nearly transparent backdrop and starts closing on a tap, the close
 * button or the back key. showAlert writes the label before it calls onShow, and the label is the
 * one place the message is kept.
 */
#include "game/modules/Alert/SystemAlert.h"

#include "engine/core/Juggler.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/text/MyLabel.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"

namespace {

constexpr double SOUND_DELAY = 150;
// Nearly invisible: it only keeps touches from the screen behind.
constexpr double BACKDROP_ALPHA = 0.01;

} // namespace

void SystemAlert::initialize() {
    // The whole dialog is one tap target.
    BaseUI::initialize();
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    generateUI("Sys.ui");
    closeToken_ = closeOn(get<MyBtn>("closeBtn"));
    label_ = MyLabel::getMyLabel(220, 296, 750, 140, this, "", 0xFFFFFF, 50);
}

void SystemAlert::showAlert(const std::string& text) {
    label_->setText(text);
    onShow();
}

// Reads the label instead of a separate copy, so it needs initialize to have created label_ first.
const std::string& SystemAlert::text() const {
    return label_->text();
}

bool SystemAlert::onReturn() {
    onDelayClose();
    return true;
}

void SystemAlert::onRenderClick() {
    onDelayClose();
}

void SystemAlert::onStage() {
    soundToken_ = engine::Juggler::shared().delayCall(SOUND_DELAY,
                                                      [] { MusicMng::playEffect(MusicMng::System_Alert); });
    BaseUI::onStage();
}
