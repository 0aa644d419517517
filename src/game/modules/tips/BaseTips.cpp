/*
 * Builds the shared parts of the read-only tip panels and opens them. A subclass calls buildLayout
 * first, because number, nameField and picture all put their element into the content layer
 * created there. Each show then refills the elements and ends with present, which caches the layer
 * and brings the tip up.
 */
#include "game/modules/tips/BaseTips.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/configs/AssetMng.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/MusicMng.h"
#include "game/utils/NumUtil.h"

namespace {

constexpr int NAME_WIDTH = 400;
constexpr int NAME_HEIGHT = 56;
constexpr int NAME_SIZE = 50;

} // namespace

bool BaseTips::onReturn() {
    onDelayClose();
    return true;
}

void BaseTips::buildLayout(const std::string& layout) {
    content_ = engine::Sprite::create();
    content_->setTouchable(false);
    // Children added before the layout stay where they are: with one such child, first is 1 and
    // the loop keeps moving child 1 until only child 0 is left.
    const int first = numChildren();
    generateUI(layout);
    // Everything the layout built goes into the one cached layer.
    while (numChildren() > first)
        content_->addChild(childAt(first));
    addChild(content_);
}

std::shared_ptr<MyNumTF> BaseTips::number(int x, int y, int type) {
    // The 42 px glyph cells centred on the 40 px caption rows.
    return MyNumTF::getMyNumTF(x, y - 1, content_.get(), type, false, false);
}

std::shared_ptr<engine::TextField> BaseTips::nameField(int x, int y) {
    return AssetMng::getTF(x, y, NAME_WIDTH, NAME_HEIGHT, content_.get(), "", 0xFFFFFF, NAME_SIZE, true,
                           "left");
}

void BaseTips::setName(engine::TextField& field, const std::string& name, int quality) {
    const auto& colors = ConfigConst::COLOR_QUALITY;
    // Quality counts from 1 and the table from 0, so quality 3 takes colors[2]; 0 or a value past
    // the table takes colors[0].
    const bool known = quality >= 1 && quality <= static_cast<int>(colors.size());
    field.setColor(known ? colors[static_cast<std::size_t>(quality - 1)] : colors[0]);
    field.setText(name);
}

std::shared_ptr<engine::Image> BaseTips::picture(const std::string& texture, int x, int y, int w, int h,
                                                 std::shared_ptr<engine::Image> shown) {
    return AssetMng::getImg(texture, x, y, content_.get(), w, h, std::move(shown));
}

std::string BaseTips::expLine(double cur, double next) {
    // std::to_string on a double would print six decimals, hence the integer step.
    return std::to_string(NumUtil::toInt32(cur)) + "/" + std::to_string(NumUtil::toInt32(next));
}

void BaseTips::showBonus(MyNumTF& value, engine::DisplayObject* mark, int bonus) {
    const bool shown = bonus > 0;
    // A bonus of 0 or less leaves the old text in the hidden number; the next positive one
    // overwrites it.
    value.setVisible(shown);
    if (shown) value.setText(std::to_string(bonus));
    if (mark) mark->setVisible(shown);
}

void BaseTips::present() {
    // Comes after the last setter of a show, so that the cache holds the new values.
    content_->flatten();
    onShow();
}

void BaseTips::onStage() {
    if (sound_) MusicMng::playEffect(MusicMng::BTN);
    BaseUI::onStage();
}
