/*
 * Shows one exchange offer and turns its button into a request. initialize() builds the parts
 * under one scaled sprite, draw() fills them from the row's data, and press() reads that data
 * again, so it acts on the offer the row holds at that moment.
 */
#include "game/modules/jjc/JJCExchangeRender.h"

#include "game/common/components/CardShow.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/events/MyUIEvent.h"
#include "game/common/items/JJCExchange.h"
#include "game/common/items/User.h"
#include "game/configs/AssetMng.h"
#include "game/manager/JJCMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/Notices.h"
#include "game/manager/UserMng.h"

void JJCExchangeRender::initialize() {
    enable = false;
    content_ = engine::Sprite::create();
    content_->setScale(SCALE);
    addChild(content_);
    AssetMng::getImg("jjc_ex_bg", 0, 0, content_.get(), 300, 620);
    face_ = CardShow::getCardShow(14, 14, content_.get());
    cost_ = MyNumTF::getMyNumTF(150, 478, content_.get(), MyNumTF::YELLOW, true);
    button_ = MyBtn::getMyBtn(AssetMng::getPicture("jjc_btn_7"), content_.get(), 0, 0);
    if (button_) {
        button_->setCorner(30, 526);
        pressToken_ = button_->addEventListener(MyUIEvent::TRIGGERED, [this](engine::Event& e) {
            // The press is handled here and must not travel on to the row's parents.
            e.stopPropagation();
            press();
        });
    }
}

void JJCExchangeRender::draw() {
    MyBaseListRender::draw();
    // The pointer form of any_cast gives null for empty data or another type instead of throwing,
    // so such a row is hidden.
    auto* held = std::any_cast<std::shared_ptr<JJCExchange>>(&data());
    const auto exchange = held ? *held : nullptr;
    setVisible(exchange != nullptr);
    if (!exchange) return;
    if (auto target = exchange->target()) face_->setData(target);
    cost_->setText("Y" + std::to_string(exchange->honour));
}

void JJCExchangeRender::press() {
    auto* held = std::any_cast<std::shared_ptr<JJCExchange>>(&data());
    auto user = UserMng::bindUser();
    if (!held || !*held || !user) return;
    // Honour equal to the cost is enough; only less is refused, and then no request goes out.
    if (user->honour < (*held)->honour) {
        Notices::signals().told.emit(std::string(LangMng::HONOUR_NOT_ENOUHG));
        return;
    }
    JJCMng::exchange((*held)->bId, (*held)->honour);
}
