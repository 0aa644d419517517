/*
 * Shows one equipment or soul record as a panel of texts, numbers and two marks. The elements are
 * built once in initialize; each show refills them and ends with present, which caches the filled
 * layer.
 */
#include "game/modules/tips/PropTips.h"

#include "engine/display/Image.h"
#include "engine/display/TextField.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Prop.h"
#include "game/configs/ConfigConst.h"

namespace {

constexpr int VALUE_X = 392;
constexpr int FIRST_ROW = 296;
constexpr int ROW = 40;
constexpr int EQUIP_MARK = 4;
constexpr int SOUL_MARK = 5;

} // namespace

void PropTips::registerLongPress() {
    registerLongPressTip<PropTips, Prop>();
}

void PropTips::initialize() {
    // The panel takes no touches, so closing it is left to the back key or to the long press
    // registration, which calls onDelayClose.
    setTouchable(false);
    buildLayout("tips2.ui");
    name_ = nameField(256, 128);
    level_ = number(VALUE_X, 200, MyNumTF::WHITE);
    exp_ = number(VALUE_X, 248, MyNumTF::WHITE);
    // Row i sits at 296 + 40 * i, so the fifth is at 456, above the feed and price row at 512.
    for (int i = 0; i < ATTRIBUTES; ++i)
        attributes_[static_cast<std::size_t>(i)] = number(VALUE_X, FIRST_ROW + i * ROW, MyNumTF::WHITE);
    special_ = MyLabel::getMyLabel(568, 248, 370, 200, content_.get(), "", 0xFFFFFF, 33, true, "left", "top");
    special_->setAutoScale(false);
    feed_ = number(VALUE_X, 512, MyNumTF::WHITE);
    price_ = number(704, 512, MyNumTF::WHITE);
}

void PropTips::show(const std::shared_ptr<Prop>& prop, bool) {
    if (!prop) return;
    setName(*name_, prop->name, prop->quality);
    level_->setText(std::to_string(prop->level()));
    // Every type other than EQUIP gets the soul mark.
    type_ = picture(ConfigConst::PRE_TIP_TYPE +
                        std::to_string(prop->type == Prop::EQUIP ? EQUIP_MARK : SOUL_MARK),
                    776, 136, 74, 40, type_);
    quality_ =
        picture(ConfigConst::PRE_TIP_QUALITY + std::to_string(prop->quality), 864, 136, 38, 42, quality_);
    exp_->setText(expLine(prop->curExp, prop->nextExp));
    special_->setText(prop->specialDesc());
    // Only a soul has its attributes reset here, and this must come before values copies them
    // below; other types show the fields as the record holds them.
    if (prop->type == Prop::SOUL) prop->resetAttributes();
    feed_->setText(std::to_string(prop->exp));
    price_->setText(std::to_string(prop->price.value_or(0)));
    // The order here decides which row a value lands in, from strength at the top to HP at the
    // bottom.
    const std::array<int, ATTRIBUTES> values = {prop->strength, prop->intelligence, prop->nimbly,
                                                prop->agility, prop->HP};
    for (std::size_t i = 0; i < values.size(); ++i)
        attributes_[i]->setText(std::to_string(values[i]));
    present();
}
