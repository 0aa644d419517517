/*
 * Offers the ways out of a full bag: buying space, selling or feeding cards. Each button passes
 * its layout name to press, which hands over to PocketMng or to a screen link and then starts
 * closing. The links let this dialog reach the sell and feed screens without including them.
 */
#include "game/modules/Alert/PocketFullAlert.h"

#include "engine/display/TextField.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/items/User.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/modules/Alert/SystemAlert.h"
#include "game/modules/pocket/PocketMng.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.6;
constexpr const char* BUTTONS[] = {"closeBtn", "addBtn", "sellBtn", "swallowBtn"};

} // namespace

void PocketFullAlert::initialize() {
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    generateUI("Bag_full.ui");
    for (const char* name : BUTTONS) {
        const std::string button = name;
        buttonTokens_.push_back(onTriggered(get<MyBtn>(name), [this, button] { press(button); }));
    }
    auto label = MyLabel::getMyLabel(290, 176, 610, 230, this, "", 0xFFFFFF, 50);
    // One line, shrunk to the width, rather than a lone word on a second line.
    label->tf()->setWordWrap(false);
    label->setText(LangMng::POCKET_FULL);
}

void PocketFullAlert::press(const std::string& button) {
    auto keep = shared_from_this();
    ScreenLinks& links = ScreenLinks::get();
    if (button == "addBtn") {
        auto user = UserMng::bindUser();
        // At the purchase limit the notice comes up and the early return keeps this dialog open,
        // so selling or feeding can still be chosen. Without a user the check is skipped and
        // unlock is called.
        if (user && user->buyPocketNum >= ConfigMng::MAX_BUY_POCKET_NUM) {
            SystemAlert::Myself()->showAlert(LangMng::MAX_POCKET);
            return;
        }
        PocketMng::unlock();
    } else if (button == "sellBtn") {
        ScreenLinks::tell(links.showSell);
    } else if (button == "swallowBtn") {
        // The tutorial starts the feed screen with no card chosen.
        if (ScreenLinks::ask(links.starGuideDue)) HeroMng::clearAllHerosState(0);
        ScreenLinks::tell(links.showSwallow);
    } else if (button != "closeBtn") {
        // An unknown name does nothing and leaves the dialog up; closeBtn matches no branch and
        // goes straight to the closing below.
        return;
    }
    onDelayClose();
}

bool PocketFullAlert::onReturn() {
    onDelayClose();
    return true;
}
