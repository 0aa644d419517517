/*
 * Fills the bidding tip for a prop, reusing the one description label made in initialize().
 */
#include "game/modules/auction/AuctionPropTip.h"

#include "game/common/components/text/MyLabel.h"
#include "game/common/items/Prop.h"
#include "game/configs/ConfigConst.h"

void AuctionPropTip::initialize() {
    AuctionBaseTip::initialize();
    desc_ = MyLabel::getMyLabel(px(110), py(294), 580, 200, this, "", 0xFFFFFF, 35, false, "left", "top");
    desc_->setAutoScale(false);
}

void AuctionPropTip::fill(BaseItem& item) {
    // Throws std::bad_cast if the item is not a Prop.
    auto& prop = dynamic_cast<Prop&>(item);
    prop.resetAttributes();
    // Kinds 4 and 5 follow the hero tip's 1 to 3.
    setKind(ConfigConst::PRE_TIP_TYPE + std::string(prop.type == Prop::EQUIP ? "4" : "5"));
    desc_->setText(prop.specialDesc());
    setAttributes({prop.strength, prop.agility, prop.intelligence, prop.nimbly, prop.HP});
}
