/*
 * Builds the hero form of the bidding tip once and refills the same parts for each hero shown.
 * fill() calls resetAttributes() before it reads the kind, skill and attributes, so keep that call
 * first. The carried list and the lock pictures cover the same five positions, so both are
 * refreshed together.
 */
#include "game/modules/auction/AuctionHeroTip.h"

#include "game/common/components/MyList.h"
#include "game/common/components/SmallIconListRender.h"
#include "game/common/components/text/MyLabel.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/common/items/Skill.h"
#include "game/configs/ConfigConst.h"

namespace {
// Any major other than the two named here counts as kind 3, so no value is refused.
int kindOf(int major) {
    return major == Hero::HP_MAJOR ? 1 : major == Hero::INTELIGENCE ? 2 : 3;
}
} // namespace

void AuctionHeroTip::initialize() {
    AuctionBaseTip::initialize();
    star_ = number(145, 170);
    desc_ = MyLabel::getMyLabel(px(128), py(277), 730, 100, this, "", 0xFFFFFF, 30, false, "left", "top");
    desc_->setAutoScale(false);
    carried_ =
        MyList::getMyList(px(129), py(394), 1, HOLES, SmallIconListRender::WIDTH, SmallIconListRender::HEIGHT,
                          10, 10, MyList::renderOf<SmallIconListRender>(), this, false, false);
    carried_->setDragged(false);
    for (int i = 0; i < HOLES; ++i) {
        auto& lock = locks_[static_cast<std::size_t>(i)];
        lock = find("lock" + std::to_string(i));
        // Over the carried props.
        if (lock && lock->parent()) lock->parent()->addChild(lock);
    }
}

void AuctionHeroTip::fill(BaseItem& item) {
    // A reference cast: an item that is not a Hero throws std::bad_cast.
    auto& hero = dynamic_cast<Hero&>(item);
    hero.resetAttributes();
    star_->setText(std::to_string(hero.star()) + "P");
    setKind(ConfigConst::PRE_TIP_TYPE + std::to_string(kindOf(hero.major)));
    auto skill = hero.skill();
    desc_->setText(skill ? skill->name + ": " + skill->desc : "");
    setAttributes({hero.strength, hero.agility, hero.intelligence, hero.nimbly, hero.HP});
    std::vector<std::any> page;
    for (const auto& prop : hero.props())
        if (prop) page.emplace_back(prop);
    carried_->setDataProvider(std::move(page));
    // Locks show from index holes on: with 2 holes, locks 0 and 1 hide and 2 to 4 show.
    for (int i = 0; i < HOLES; ++i)
        if (auto& lock = locks_[static_cast<std::size_t>(i)]) lock->setVisible(i >= hero.holes);
}
