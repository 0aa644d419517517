/*
 * Sells one extra challenge at a price that rises with each purchase. yes() checks the gold, sends
 * the new purchase count, and changes the user's data only when the reply reports success. The
 * popup does not close on success; its price and an arena screen showing challenges are refreshed
 * instead.
 */
#include "game/modules/jjc/JJCBuyChallengeUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/jjc/JJCUI.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.6;
constexpr int FIGURE_X = 656;
constexpr int PRICE_Y = 255;
constexpr int NUM_Y = 335;

} // namespace

// The step is multiplied by the number of the coming purchase: 10 after none, 30 after two.
// Without a signed-in user it is the first price, 10.
int JJCBuyChallengeUI::price() {
    auto user = UserMng::bindUser();
    return ((user ? user->buyJJCNum : 0) + 1) * PRICE_STEP;
}

void JJCBuyChallengeUI::initialize() {
    AssetMng::loadTmpTextureAtlas(JJCUI::ATLAS, true);
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    generateUI("JJC_buy.ui");
    priceTF_ = MyNumTF::getMyNumTF(FIGURE_X, PRICE_Y, this, MyNumTF::YELLOW, true);
    numTF_ = MyNumTF::getMyNumTF(FIGURE_X, NUM_Y, this, MyNumTF::WHITE, true);
    numTF_->setText("1");
    tokens_.push_back(onTriggered(get<MyBtn>("yesBtn"), [this] { yes(); }));
    tokens_.push_back(closeOn(get<MyBtn>("cancelBtn")));
}

void JJCBuyChallengeUI::onStage() {
    BaseUI::onStage();
    // The price follows the user's purchase count, so it is written on each entry to the stage and
    // not once in initialize().
    priceTF_->setText(std::to_string(price()));
}

void JJCBuyChallengeUI::yes() {
    auto user = UserMng::bindUser();
    if (!user) return;
    const int cost = price();
    // Gold equal to the cost is enough. With less, this popup closes before the gold purchase is
    // offered.
    if (cost > user->gold) {
        onClose();
        ConfigMng::guideGoldBuy(cost);
        return;
    }
    // The request carries the new total of purchases, not an increment: after two purchases it
    // sends 3.
    const int count = user->buyJJCNum + 1;
    const double goldAfter = user->gold - cost;
    std::weak_ptr<User> asked = user;
    NetMng::sendServerMsg(NetSendCmd::BUY_JJC_CHANLENGE_TIME, {count}, [asked, count, goldAfter](int result) {
        // A later sign-in replaced the record: the purchase was not its.
        if (!asked.lock() || asked.lock() != UserMng::bindUser()) return;
        if (result == NetState::SET_SUCCESS) {
            UserMng::update({2, goldAfter});
            UserMng::update({28, count});
            Notices::signals().told.emit(std::string(LangMng::BUY_SUCCESS));
            // The callback does not capture `this`, so the popup may be gone by now. Asking
            // isPopUp() first keeps a late reply from touching a closed screen.
            if (isPopUp()) Myself()->priceTF()->setText(std::to_string(price()));
            if (JJCUI::isPopUp() && JJCUI::Myself()->UIState() == JJCUI::CHALLENGE)
                JJCUI::Myself()->setUIState(JJCUI::CHALLENGE);
        } else if (result == NetState::SET_FAILED) {
            RequestOutcome::tellMismatch();
        }
    });
}

bool JJCBuyChallengeUI::onReturn() {
    onDelayClose();
    return true;
}
