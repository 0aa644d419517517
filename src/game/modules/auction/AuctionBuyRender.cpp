/*
 * Draws one auction record as a list cell with the item's face and buy-out price, and opens the
 * hero or prop tip on a tap. The record comes from the list's data as a shared pointer inside an
 * any; draw and onRenderClick each cast it and accept a cell without one.
 */
#include "game/modules/auction/AuctionBuyRender.h"

#include <algorithm>

#include "game/common/components/IconLevelShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/vo/AuctionVO.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"
#include "game/modules/auction/AuctionHeroTip.h"

namespace {
constexpr double PRICE_SCALE = 0.8;
constexpr double PRICE_Y = 168;
} // namespace

void AuctionBuyRender::initialize() {
    plate_ = AssetMng::getImg("pmh_cell", 0, 0, this, WIDTH, HEIGHT);
    face_ = IconLevelShow::getIconLevelShow(1, 2, this);
    price_ = MyNumTF::getMyNumTF(WIDTH / 2.0, PRICE_Y, this, MyNumTF::YELLOW, true);
}

void AuctionBuyRender::draw() {
    MyBaseListRender::draw();
    // The pointer form of the cast gives null for empty data or another type instead of throwing,
    // and such a cell is hidden.
    auto* held = std::any_cast<std::shared_ptr<AuctionVO>>(&data());
    const auto record = held ? *held : nullptr;
    setVisible(record != nullptr);
    if (!record) return;
    face_->setData(record->item());
    // The scale of the previous draw is undone first, so that the width measured below is the
    // natural one.
    price_->setScale(1);
    price_->setText(std::string(ConfigConst::NUM_APRICE) + std::to_string(record->aPrice));
    // Long prices shrink to stay inside the plate.
    const double natural = price_->width();
    const double scale = natural > 0 ? std::min(PRICE_SCALE, (WIDTH - 8) / natural) : PRICE_SCALE;
    price_->setScale(scale);
}

void AuctionBuyRender::onRenderClick() {
    auto* held = std::any_cast<std::shared_ptr<AuctionVO>>(&data());
    if (!held || !*held) return;
    if ((*held)->hero)
        AuctionHeroTip::Myself()->show(*held);
    else
        AuctionPropTip::Myself()->show(*held);
}
