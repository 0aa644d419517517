/*
 * Sells a fixed amount of silver for gold and keeps the dialog's two figures in step with the
 * purchase count. The layout and the subscriptions are set up once in initialize, and onStage
 * refreshes the texts at each showing. The yes button runs buy, which works out the resulting
 * totals, sends the request and leaves those totals with the reply handler. The user record is
 * written in bought alone, after a success reply.
 */
#include "game/modules/shop/BuySilverUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/RequestOutcome.h"
#include "game/common/display/RoadArt.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/MusicMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/manager/UserMng.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"
#include "game/net/NetState.h"

namespace {

constexpr double BACKDROP_ALPHA = 0.6;
constexpr double NUM_X = 610;
constexpr double AMOUNT_Y = 198;
constexpr double PRICE_Y = 330;
constexpr const char* BUY_SOUND = "10";
constexpr int SILVER_FIELD = 1;
constexpr int GOLD_FIELD = 2;
constexpr int COUNT_FIELD = 14;

} // namespace

void BuySilverUI::connect() {
    ScreenLinks& links = ScreenLinks::get();
    links.showBuySilver = [] { Myself()->onShow(); };
    links.buySilverShown = [] { return isPopUp(); };
}

void BuySilverUI::initialize() {
    loadRoadArt();
    AssetMng::loadTmpTextureAtlas("services", true);
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    generateUI("Buy2.ui");
    amount_ = MyNumTF::getMyNumTF(NUM_X, AMOUNT_Y, this, MyNumTF::YELLOW, true, true);
    price_ = MyNumTF::getMyNumTF(NUM_X, PRICE_Y, this, MyNumTF::YELLOW, true, true);
    tokens_.push_back(onTriggered(get<MyBtn>("yesBtn"), [this] { buy(); }));
    tokens_.push_back(closeOn(get<MyBtn>("cancelBtn")));
    // A hidden dialog skips the refresh, since onStage does it at the next showing.
    tokens_.push_back(UserMng::signals().silverPurchasesChanged.connect([this] {
        if (isPopUp()) reset();
    }));
}

void BuySilverUI::onStage() {
    BaseUI::onStage();
    reset();
}

void BuySilverUI::reset() {
    amount_->setText(std::to_string(GET_SILVER_NUM));
    price_->setText(std::to_string(ConfigMng::getBuySilverCost()));
}

void BuySilverUI::buy() {
    auto user = UserMng::bindUser();
    if (!user) return;
    // The price of the purchase count now, never the label's text.
    const int price = ConfigMng::getBuySilverCost();
    // Gold equal to the price is enough: 50 gold at a price of 50 goes on to the request and
    // leaves 0.
    if (price > user->gold) {
        onDelayClose();
        ConfigMng::guideGoldBuy(price);
        return;
    }
    const int count = user->buySilverNum + 1;
    // These are new totals, not differences: 500 silver, 80 gold, a price of 20 and 2 purchases so
    // far give 10500, 60 and 3. The user is held weakly, so a pending reply does not keep a
    // replaced record alive.
    const Bought values{user->silver + GET_SILVER_NUM, user->gold - price, count, user};
    // The handler captures the values by copy and calls a static method, so it holds no pointer to
    // the dialog.
    NetMng::sendServerMsg(NetSendCmd::BUY_SILVER, {count}, [values](int state) { bought(values, state); });
    MusicMng::playEffect(BUY_SOUND);
}

void BuySilverUI::bought(const Bought& values, int state) {
    if (state == NetState::SET_FAILED) {
        RequestOutcome::tellMismatch();
        return;
    }
    // A later sign-in replaced the record: the purchase was not its.
    if (state != NetState::SET_SUCCESS || values.user.lock() != UserMng::bindUser() || !UserMng::bindUser())
        return;
    UserMng::update({SILVER_FIELD, values.silver});
    UserMng::update({GOLD_FIELD, values.gold});
    UserMng::update({COUNT_FIELD, values.count});
    // The next price shows at once, not only at the next refresh.
    if (isPopUp()) Myself()->reset();
}

bool BuySilverUI::onReturn() {
    onDelayClose();
    return true;
}
