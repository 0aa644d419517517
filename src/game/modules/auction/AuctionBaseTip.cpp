/*
 * Fills a detail tip from an auction record and starts a bid, a buy-out or a cancellation from it.
 * initialize lays out the common fields; show writes the record into them and leaves the item's
 * own part to the subclass's fill. The record's state decides which buttons are visible. Before
 * bid or cancel acts, current looks the record up again in AuctionMng, since the one on display
 * may have been replaced or removed in the meantime.
 */
#include "game/modules/auction/AuctionBaseTip.h"

#include <algorithm>

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/common/components/IconLevelShow.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyQuad.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/User.h"
#include "game/common/vo/AuctionVO.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/auction/AuctionUI.h"
#include "game/utils/StrUtil.h"

namespace {
constexpr double BACKDROP_ALPHA = 0.75;
constexpr std::uint32_t WHITE = 0xFFFFFF;
} // namespace

void AuctionBaseTip::initialize() {
    AssetMng::loadTmpTextureAtlas(AuctionUI::ATLAS);
    MyQuad::backdrop(this, BACKDROP_ALPHA);
    generateUI(layout_);
    name_ = AssetMng::getTF(px(145), py(20), 380, 50, this, "", WHITE, 50, true, "left");
    level_ = number(145, 70);
    // Each row sits 50 below the one before: y is 20, 70, 120, 170 and 220, to which py adds OY.
    for (int i = 0; i < ATTRIBUTES; ++i)
        attributes_[static_cast<std::size_t>(i)] = number(625, 20 + 50 * i);
    for (int i = 0; i < ATTRIBUTES; ++i)
        if (auto add = find("add" + std::to_string(i))) add->setVisible(false);
    seller_ = AssetMng::getTF(px(150), py(550), 330, 42, this, "", WHITE, 50, true, "left");
    time_ = AssetMng::getTF(px(190), py(604), 280, 42, this, "", WHITE, 50, true, "left");
    price_ = number(640, 550);
    aPrice_ = number(640, 604);
    face_ = IconLevelShow::getIconLevelShow(px(916), py(100), this, IconLevelShow::PLAIN, false);
    paiBtn_ = get<MyBtn>("paiBtn");
    buyBtn_ = get<MyBtn>("buyBtn");
    pricedBtn_ = get<MyBtn>("pricedBtn");
    cancleBtn_ = get<MyBtn>("cancleBtn");
    // It marks a listing the player has already bid on, so it is disabled and gets no handler
    // below.
    if (pricedBtn_) pricedBtn_->setEnable(false);
    tokens_.push_back(closeOn(get<MyBtn>("closeBtn")));
    tokens_.push_back(onTriggered(paiBtn_, [this] { bid(false); }));
    tokens_.push_back(onTriggered(buyBtn_, [this] { bid(true); }));
    tokens_.push_back(onTriggered(cancleBtn_, [this] { cancel(); }));
}

std::shared_ptr<MyNumTF> AuctionBaseTip::number(int x, int y) {
    return MyNumTF::getMyNumTF(px(x), py(y), this, MyNumTF::WHITE, false);
}

// Hands the picture from the last call back to getImg and keeps the result; show treats quality_
// the same way.
void AuctionBaseTip::setKind(const std::string& texture) {
    kind_ = AssetMng::getImg(texture, px(145), py(220), this, 74, 40, kind_);
}

void AuctionBaseTip::setAttributes(const std::array<int, ATTRIBUTES>& values) {
    for (std::size_t i = 0; i < values.size(); ++i)
        attributes_[i]->setText(std::to_string(values[i]));
}

void AuctionBaseTip::show(const std::shared_ptr<AuctionVO>& record) {
    auto item = record ? record->item() : nullptr;
    // A record without an item changes nothing: the tip keeps its earlier contents and is not
    // brought up.
    if (!item) return;
    record_ = record;
    // An item without a hero is taken to be a prop, here and for the level below.
    const int quality = record->hero ? record->hero->quality : record->prop->quality;
    const auto& colors = ConfigConst::COLOR_QUALITY;
    // Qualities count from 1 and the colour list from 0, so quality 3 takes colors[2]; 0 or a
    // number past the list falls back to white.
    const bool known = quality >= 1 && quality <= static_cast<int>(colors.size());
    name_->setColor(known ? colors[static_cast<std::size_t>(quality - 1)] : WHITE);
    name_->setText(item->name);
    level_->setText(std::to_string(record->hero ? record->hero->level() : record->prop->level()));
    quality_ = AssetMng::getImg(ConfigConst::PRE_TIP_QUALITY + std::to_string(quality), px(145), py(120),
                                this, 32, 40, quality_);
    fill(*item);
    face_->setData(item);
    seller_->setText(record->seller);
    time_->setText(record->time ? StrUtil::getLeftTimeStr(*record->time, 2) : "");
    price_->setText(std::to_string(record->price));
    aPrice_->setText(std::to_string(record->aPrice));
    // A listing shows buyBtn with paiBtn, or with pricedBtn once the player has bid. A record in
    // state BID shows cancleBtn alone, and any other state shows none of the four.
    const bool listing = record->state == AuctionVO::LISTING;
    const bool bidding = listing && AuctionMng::getIsMyAuctioned(record->id);
    paiBtn_->setVisible(listing && !bidding);
    pricedBtn_->setVisible(bidding);
    buyBtn_->setVisible(listing);
    cancleBtn_->setVisible(record->state == AuctionVO::BID);
    // A tip that is already up is only refilled.
    if (!isPopUp()) onShow();
}

// A listing is matched by id among the search results. One of the player's own records must match
// in state too, so a bid whose state has changed since the tip was filled counts as gone.
std::shared_ptr<AuctionVO> AuctionBaseTip::current() const {
    if (!record_) return nullptr;
    if (record_->state == AuctionVO::LISTING) {
        for (const auto& listing : AuctionMng::buyData())
            if (listing->id == record_->id) return listing;
        return nullptr;
    }
    for (const auto& own : AuctionMng::getAuctionInfo(1))
        if (own->id == record_->id && own->state == record_->state) return own;
    return nullptr;
}

void AuctionBaseTip::bid(bool buyOut) {
    auto record = current();
    auto user = UserMng::bindUser();
    if (!record || !user) {
        onDelayClose();
        return;
    }
    const int price = buyOut ? record->aPrice : record->price;
    // Gold equal to the price is enough: at a price of 500, a player with 499 gets the purchase
    // guide and the tip stays open, while one with 500 goes on to buy. The price comes from the
    // fresh record, not from the text on display.
    if (user->gold < price) {
        ConfigMng::guideGoldBuy(price);
        return;
    }
    AuctionMng::buy(record, price);
}

void AuctionBaseTip::cancel() {
    auto record = current();
    // A record that is gone closes the tip and nothing is sent to AuctionMng.
    if (!record) {
        onDelayClose();
        return;
    }
    AuctionMng::handData(record);
}

bool AuctionBaseTip::onReturn() {
    onDelayClose();
    return true;
}
