/*
 * Builds a hero from its configuration text and keeps its attributes in step with level and star.
 * parseDesc fills the base values and growth rates; setStar and setLevel pass each real change on
 * to resetAttributes, which works out attributes, exp and price afresh. Server data enters through
 * update, where the total experience goes to ConfigMng to set the level. A clone is copied field
 * by field, without recomputing.
 */
#include "game/common/items/Hero.h"

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"
#include "game/common/items/Prop.h"
#include "game/manager/ConfigMng.h"
#include "game/net/ReplyFields.h"
#include "game/utils/NumUtil.h"

Hero::Hero(const Item* item) {
    if (!item) return;
    bId = item->bid;
    // Monster starts with isMonster true, so a hero has to clear it.
    isMonster = false;
    parseDesc(item->desc);
}

void Hero::parseDesc(std::string_view desc) {
    using namespace ItemConst;
    using F = Field<Hero>;
    // Built on the first call and shared by all heroes. Fields apply in the order of the text, not
    // of this table. ORI_STAR goes through setStar, so a star other than the default 1 also runs
    // resetAttributes during the read.
    static const std::vector<F> fields = {
        F::text(NAME, &Hero::name),
        F::integer(CARD_QULITY, &Hero::quality),
        F::flag(IS_SPECIAL, &Hero::isSpecial),
        F::integer(HERO_MAJOR, &Hero::major),
        F::real(HERO_GROWTH, &Hero::heroGrowth_),
        F::real(STAR_GROWTH, &Hero::starGrowth_),
        F::real(STAR_HP_GROWTH, &Hero::starHPGrowth_),
        F::real(ORI_STR, &Hero::oriStr_),
        F::real(ORI_INT, &Hero::oriInt_),
        F::real(ORI_AGI, &Hero::oriAgi_),
        F::real(ORI_NIM, &Hero::oriNim_),
        F::real(ORI_HP, &Hero::oriHP_),
        F::real(STR_GROWTH, &Hero::strGrowth_),
        F::real(INT_GROWTH, &Hero::intGrowth_),
        F::real(AGI_GROWTH, &Hero::agiGrowth_),
        F::real(NIM_GROWTH, &Hero::nimGrowth_),
        F::real(HP_GROWTH, &Hero::HPGrowth_),
        {ORI_STAR, [](Hero& h, const std::string& v) { h.setStar(toInt(v)); }},
        F::integer(HOLES, &Hero::holes),
        {SKILL_ID, [](Hero& h, const std::string& v) { h.setSkillId(toInt(v)); }},
        F::role(ROLE),
        F::text(ROLE_NAME, &Hero::nameRole),
        F::integer(COUNTRY, &Hero::country),
        F::integer(SPECIAL_EXP, &Hero::specialExp),
        F::integer(SPECIAL_PRICE, &Hero::specialPrice),
        F::integer(MAX_STAR, &Hero::maxStar),
    };
    readFields(desc, *this, fields);
}

void Hero::addProps(const std::shared_ptr<Prop>& prop, bool isAdd) {
    Prop::setListed(props_, prop, isAdd);
    // Runs even when the list did not change. Hero's own version does nothing; an override does
    // the work.
    resetAddAttributes();
}

void Hero::setTotalExp(double value) {
    // totalExp_ starts as NaN, which equals nothing, so the first value gets through, even 0.
    if (value == totalExp_) return;
    totalExp_ = value;
    ConfigMng::setHeroLevel(value, quality, *this);
}

void Hero::setStar(int value) {
    if (value == star_) return;
    star_ = value;
    resetAttributes();
}

void Hero::setLevel(int value) {
    if (value == level_) return;
    level_ = value;
    resetAttributes();
}

void Hero::resetAttributes() {
    const double L = level_;
    const double S = star_;
    // At level 1 the result is just ori. The major attribute grows faster, by a rate that itself
    // rises with the level. With ori 20, growth 2, heroGrowth_ 2, starGrowth_ 0.5, level 10 and
    // star 3, the major one gets b = (2 + 1) * 2 = 6 and 20 + 9 * (1 + 6) = 83; any other gets 20
    // + 9 * (1 + 2) = 47.
    auto attribute = [&](double ori, double growth, int type) {
        double b = major == type ? (growth + L / 10) * heroGrowth_ : growth;
        return NumUtil::toInt32(ori + (L - 1) * ((S - 1) * starGrowth_ + b));
    };
    strength = attribute(oriStr_, strGrowth_, STRENGTH);
    intelligence = attribute(oriInt_, intGrowth_, INTELIGENCE);
    agility = attribute(oriAgi_, agiGrowth_, AGILITY);
    nimbly = attribute(oriNim_, nimGrowth_, NIMBLY);
    // HP follows the same pattern but has its own star growth and gains L / 2 instead of L / 10
    // when it is the major.
    double hpB = major == HP_MAJOR ? (HPGrowth_ + L / 2) * heroGrowth_ : HPGrowth_;
    HP = NumUtil::toInt32(oriHP_ + (L - 1) * ((S - 1) * starHPGrowth_ + hpB));
    exp = ConfigMng::getHeroBeSwallowedExp(*this);
    price = ConfigMng::getItemBeSoldSilver(*this);
}

void Hero::update(const nlohmann::json& data) {
    const Reply::Fields fields(data);
    // Element 0 is not read here; a missing element counts as 0.
    id = fields.integer(1).value_or(0);
    setStar(fields.integer(2).value_or(0));
    setTotalExp(fields.real(3).value_or(0));
    state = fields.integer(4).value_or(0);
}

std::shared_ptr<BaseItem> Hero::clone() const {
    auto copy = std::make_shared<Hero>();
    // Leaves out state and isSpecial, which are therefore copied below. The worn props, the lock
    // and the Add bonuses are not carried over: the copy starts with their defaults.
    copyMonsterInto(*copy);
    copy->holes = holes;
    copy->maxStar = maxStar;
    copy->state = state;
    copy->isSpecial = isSpecial;
    copy->other = other;
    copy->swallow = swallow;
    copy->curExp = curExp;
    copy->nextExp = nextExp;
    copy->price = price;
    copy->exp = exp;
    copy->specialExp = specialExp;
    copy->specialPrice = specialPrice;
    copy->heroGrowth_ = heroGrowth_;
    copy->starGrowth_ = starGrowth_;
    copy->starHPGrowth_ = starHPGrowth_;
    copy->oriStr_ = oriStr_;
    copy->oriInt_ = oriInt_;
    copy->oriAgi_ = oriAgi_;
    copy->oriNim_ = oriNim_;
    copy->oriHP_ = oriHP_;
    copy->strGrowth_ = strGrowth_;
    copy->intGrowth_ = intGrowth_;
    copy->agiGrowth_ = agiGrowth_;
    copy->nimGrowth_ = nimGrowth_;
    copy->HPGrowth_ = HPGrowth_;
    copy->totalExp_ = totalExp_;
    return copy;
}
