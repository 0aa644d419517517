/*
 * Draws one storage record as a card and turns a press on its button into a request to the auction
 * manager. initialize builds the fixed parts once inside content_, which is scaled as a whole;
 * draw then refits pictures, texts and visibility to the record the cell currently holds. The
 * record's state decides the title, the labels, the second row and the button text, and press
 * reads that state again before acting.
 */
#include "game/modules/auction/AuctionStorageRender.h"

#include "engine/display/Image.h"
#include "game/common/components/IconLevelShow.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/events/MyUIEvent.h"
#include "game/common/vo/AuctionVO.h"
#include "game/configs/AssetMng.h"
#include "game/manager/AuctionMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/SceneMng.h"
#include "game/utils/StrUtil.h"

class PocketFullAlert;

namespace {

constexpr int LINE_X = 24;
constexpr int LINE_ROWS[] = {282, 336, 390};
constexpr int LABEL_W = 120;
constexpr int LABEL_H = 42;

void showIf(const std::shared_ptr<engine::Image>& image, bool on) {
    if (image) image->setVisible(on);
}

// WON and UNSOLD have labels of their own, SOLD and REFUND share one, and a state not named here
// falls to the default.
const char* buttonLabel(int state) {
    switch (state) {
    case AuctionVO::WON:
        return "PMH_54";
    case AuctionVO::SOLD:
    case AuctionVO::REFUND:
        return "PMH_52";
    case AuctionVO::UNSOLD:
        return "PMH_53";
    default:
        return "PMH_51";
    }
}

} // namespace

void AuctionStorageRender::initialize() {
    enable = false;
    content_ = engine::Sprite::create();
    // Positions below are in unscaled units: the button corner at 83, 448 lands at 66.4, 358.4 of
    // the cell.
    content_->setScale(SCALE);
    addChild(content_);
    AssetMng::getImg("PMH_38", 0, 0, content_.get(), NATURAL_WIDTH, NATURAL_HEIGHT);
    for (std::size_t i = 0; i < plates_.size(); ++i)
        plates_[i] = AssetMng::getImg("pmh_line", LINE_X, LINE_ROWS[i] - 5, content_.get(), 328, 52);
    face_ = IconLevelShow::getIconLevelShow(94, 75, content_.get(), IconLevelShow::PLAIN, false);
    for (std::size_t i = 0; i < 2; ++i)
        prices_[i] = MyNumTF::getMyNumTF(175, LINE_ROWS[i], content_.get(), MyNumTF::YELLOW, false);
    hours_ = MyNumTF::getMyNumTF(175, LINE_ROWS[2], content_.get(), MyNumTF::GREEN, false);
    button_ = MyBtn::getMyBtn(AssetMng::getPicture("pmh_storage_btn"), content_.get(), 0, 0);
    if (button_) {
        button_->setCorner(83, 448);
        pressToken_ = button_->addEventListener(MyUIEvent::TRIGGERED, [this](engine::Event& e) {
            e.stopPropagation();
            press();
        });
    }
}

void AuctionStorageRender::draw() {
    MyBaseListRender::draw();
    // The pointer form of any_cast gives null for an empty cell or another type instead of
    // throwing, so such a cell is hidden below.
    auto* held = std::any_cast<std::shared_ptr<AuctionVO>>(&data());
    const auto record = held ? *held : nullptr;
    setVisible(record != nullptr);
    if (!record) return;
    title_ = AssetMng::getImg("pmh_title_" + std::to_string(record->state), 100, 8, content_.get(), 176, 46,
                              title_);
    face_->setData(record->item());
    // A range test on the state values: reordering them in AuctionVO changes which records show
    // the second row.
    const bool prices = record->state >= AuctionVO::REFUND && record->state <= AuctionVO::ON_SALE;
    const char* first = prices ? "PMH_46" : record->state == AuctionVO::WON ? "PMH_50" : "PMH_49";
    labels_[0] = AssetMng::getImg(first, LINE_X, LINE_ROWS[0], content_.get(), LABEL_W, LABEL_H, labels_[0]);
    prices_[0]->setX(record->state == AuctionVO::SOLD ? 145 : 175);
    prices_[0]->setText(std::to_string(record->price));
    labels_[1] =
        AssetMng::getImg("PMH_47", LINE_X, LINE_ROWS[1], content_.get(), LABEL_W, LABEL_H, labels_[1]);
    showIf(labels_[1], prices);
    showIf(plates_[1], prices);
    prices_[1]->setVisible(prices);
    prices_[1]->setText(std::to_string(record->aPrice));
    timeLabel_ = AssetMng::getImg(record->state == AuctionVO::ON_SALE ? "PMH_44" : "PMH_45", LINE_X,
                                  LINE_ROWS[2], content_.get(), LABEL_W, LABEL_H, timeLabel_);
    // A record without an end shows no time.
    hours_->setVisible(record->time.has_value());
    showIf(timeLabel_, record->time.has_value());
    // Only a present time may be dereferenced, hence the test here besides the hidden text.
    if (record->time) hours_->setText(StrUtil::getLeftTimeStr(*record->time, 1));
    if (button_) button_->setLabPictureTxtName(buttonLabel(record->state));
    // Above the plates drawn later by reused images.
    if (button_) content_->addChild(button_);
}

void AuctionStorageRender::press() {
    auto* held = std::any_cast<std::shared_ptr<AuctionVO>>(&data());
    if (!held || !*held) return;
    const auto& record = *held;
    // Only these two states need room in the bag; the others go on to handData even when it is
    // full.
    if ((record->state == AuctionVO::WON || record->state == AuctionVO::UNSOLD) &&
        ConfigMng::isPocketFull()) {
        SceneMng::show<PocketFullAlert>();
        return;
    }
    AuctionMng::handData(record);
}
