/*
 * Shows one gold package with its picture, gold and price, and sends a purchase request from its
 * button. initialize() builds the parts once and draw() refills them for the package the cell
 * holds. The tap handler looks the package up again when it runs, so a cell given new data
 * requests the current one.
 */
#include "game/modules/shop/BuyGoldUIRender.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyImage.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/display/DataArt.h"
#include "game/common/events/MyUIEvent.h"
#include "game/common/items/AppItem.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"
#include "game/net/NetMng.h"
#include "game/net/NetSendCmd.h"

namespace {

constexpr const char* SOURCE = "BuyGoldUIRender";
constexpr double NUM_X = 273;

} // namespace

void BuyGoldUIRender::initialize() {
    // Taps belong to the buy button, so the cell's own tap and long press are off.
    enable = false;
    longTouch = false;
    frame_ = MyImage::getMyImage(0, 0, this, ConfigConst::RECHARGE_ICON_BG, WIDTH, HEIGHT);
    box_ = MyImage::getMyImage(86, 95, this, "", 208, 208);
    MyImage::getMyImage(60, 313, this, "buy_gold_cap", 120, 40);
    MyImage::getMyImage(60, 364, this, "buy_rmb_cap", 120, 40);
    gold_ = MyNumTF::getMyNumTF(NUM_X, 312, this, MyNumTF::YELLOW);
    rmb_ = MyNumTF::getMyNumTF(NUM_X, 363, this, MyNumTF::YELLOW);
    buy_ = MyBtn::getMyBtn(AssetMng::getPicture(ConfigConst::BTN_BUY), this, 0, 0);
    if (!buy_) return;
    buy_->setCorner(84, 450);
    tap_ = buy_->addEventListener(MyUIEvent::TRIGGERED, [this](engine::Event& e) {
        e.stopPropagation();
        // The package is named by its gold; the gold itself comes only from a confirmed payment.
        if (auto package = item()) NetMng::sendServerMsg(NetSendCmd::BUY_GOLD, {package->gold});
    });
}

// The cast needs exactly the shared_ptr<AppItem> that BuyGoldUI::itemAt() supplies; any other
// content, or none, gives null.
std::shared_ptr<AppItem> BuyGoldUIRender::item() const {
    auto* held = std::any_cast<std::shared_ptr<AppItem>>(&data());
    return held ? *held : nullptr;
}

void BuyGoldUIRender::draw() {
    MyBaseListRender::draw();
    auto package = item();
    // Set in both directions, so a cell hidden for lack of a package reappears once it gets one.
    setVisible(package != nullptr);
    if (!package) return;
    showDataArt(*box_, ConfigConst::PRE_RECHARGE_ICON + package->role, SOURCE);
    gold_->setText(std::to_string(package->gold));
    rmb_->setText(std::to_string(package->rmb));
}
