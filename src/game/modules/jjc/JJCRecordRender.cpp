/*
 * Fills one row of the arena's challenge records. The fixed art, labels and replay button are laid
 * out once at natural size inside a scaled container, and draw then writes the current record into
 * them and centres the rank line. The row keeps no copy of its record: both draw and the button
 * handler read it from data().
 */
#include "game/modules/jjc/JJCRecordRender.h"

#include "engine/display/Image.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/events/MyUIEvent.h"
#include "game/common/items/Copy.h"
#include "game/common/vo/JJCRecordVO.h"
#include "game/configs/AssetMng.h"
#include "game/manager/JJCMng.h"

#include <chrono>
#include <cmath>

namespace {

// Positions below are in this unscaled space; SCALE 0.75 turns 376 by 600 into the 282 by 450 that
// the list uses as cell size.
constexpr int NATURAL_WIDTH = 376;
constexpr int NATURAL_HEIGHT = 600;
constexpr int LINE_Y = 330;
constexpr int CAP_W = 90;
constexpr int WORD_H = 52;
constexpr int DIGIT_W = 24;

} // namespace

std::string JJCRecordRender::timeText(double time) {
    const auto date = Copy::localDate(time);
    if (!date) return "";
    return std::to_string(date->month) + "月" + std::to_string(date->day) + "日" +
           std::to_string(date->hour) + "时" + std::to_string(date->minute) + "分";
}

void JJCRecordRender::initialize() {
    enable = false;
    content_ = engine::Sprite::create();
    content_->setScale(SCALE);
    addChild(content_);
    AssetMng::getImg("PMH_38", 0, 0, content_.get(), NATURAL_WIDTH, NATURAL_HEIGHT);
    time_ = MyLabel::getMyLabel(18, 90, 340, 64, content_.get(), "", 0xFFFFFF, 50, true);
    name_ = MyLabel::getMyLabel(18, 170, 340, 64, content_.get(), "", COLOR_JJC_CHALLENGER_NAME, 50, true);
    name_->setName("challenger");
    time_->setName("fought");
    AssetMng::getImg("jjc_30", 88, 244, content_.get(), 200, WORD_H);
    AssetMng::getImg("jjc_rec_line", 18, LINE_Y - 6, content_.get(), 340, 64);
    rankLine_ = engine::Sprite::create();
    content_->addChild(rankLine_);
    rankCap_ = AssetMng::getImg("jjc_31", 0, 0, rankLine_.get(), CAP_W, WORD_H);
    change_ = MyNumTF::getMyNumTF(2 * CAP_W, 5, rankLine_.get(), MyNumTF::RED, false);
    button_ = MyBtn::getMyBtn(AssetMng::getPicture("jjc_btn_9"), content_.get(), 0, 0);
    if (button_) {
        button_->setCorner(68, 480);
        // The record is looked up at press time, so a row that has been given another record
        // replays the one it holds now. The pointer form of any_cast yields null for empty or
        // foreign data instead of throwing.
        pressToken_ = button_->addEventListener(MyUIEvent::TRIGGERED, [this](engine::Event& e) {
            e.stopPropagation();
            auto* held = std::any_cast<std::shared_ptr<JJCRecordVO>>(&data());
            if (held && *held) JJCMng::checkVideo((*held)->id);
        });
    }
}

void JJCRecordRender::draw() {
    MyBaseListRender::draw();
    auto* held = std::any_cast<std::shared_ptr<JJCRecordVO>>(&data());
    const auto record = held ? *held : nullptr;
    setVisible(record != nullptr);
    if (!record) return;
    const bool stable = record->rankChange == 0;
    title_ = AssetMng::getImg(std::string(PRE_JJC_TITLE) + (stable ? "1" : "0"), 38, 18, content_.get(), 300,
                              56, title_);
    time_->setText(timeText(record->time));
    name_->setText(record->challenger);
    rankWord_ =
        AssetMng::getImg(stable ? "jjc_32" : "jjc_33", CAP_W, 0, rankLine_.get(), CAP_W, WORD_H, rankWord_);
    change_->setVisible(!stable);
    const std::string places = std::to_string(record->rankChange);
    change_->setText(places);
    // The word images take 180 and each character of the number 24, so the line is centred by its
    // real width. A change of 12 gives 180 + 48 = 228 and x = (376 - 228) / 2 = 74; a held rank
    // gives 180 and x = 98.
    const double width = 2 * CAP_W + (stable ? 0 : DIGIT_W * static_cast<double>(places.size()));
    rankLine_->setPosition((NATURAL_WIDTH - width) / 2, LINE_Y);
}
