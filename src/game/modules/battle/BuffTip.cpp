/*
 * Fills and places the single buff tip. initialize builds the plate and the three text fields
 * once, and show rewrites all three before it opens the tip at the given point, so no text of an
 * earlier buff stays.
 */
#include "game/modules/battle/BuffTip.h"

#include "engine/display/TextField.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Buff.h"
#include "game/configs/AssetMng.h"

#include <string>

namespace {

constexpr const char* BG = "buff_tip_bg";
constexpr int TEXT_SIZE = 50;

} // namespace

void BuffTip::initialize() {
    preventDefaultEffect = true;
    // The tip lies near the finger that holds the icon, so it must not take touches itself.
    setTouchable(false);
    AssetMng::getImg(BG, 0, 0, this, WIDTH, HEIGTH);
    name_ = AssetMng::getTF(10, 10, 100, 45, this, "", 0xFFFFFF, TEXT_SIZE, true, "left");
    level_ = MyNumTF::getMyNumTF(150, 12, this, MyNumTF::WHITE, false);
    desc_ = AssetMng::getTF(10, 65, 430, 40, this, "", 0xFFFFFF, TEXT_SIZE, false, "left");
    // Long names and effects shrink into their boxes.
    name_->setAutoScale(true);
    desc_->setAutoScale(true);
}

void BuffTip::show(const Buff& buff, double x, double y) {
    name_->setText(buff.name);
    level_->setText("lv" + std::to_string(buff.level));
    desc_->setText(buff.desc);
    onShow(x, y);
}
