#include "game/common/items/Hero.h"

#include <algorithm>

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"
#include "game/manager/ConfigMng.h"
#include "game/utils/NumUtil.h"

Hero::Hero(const Item* item) {
    if (!item) return;
    bId = item->bid;
    isMonster = false;
    parseDesc(item->desc);
}

void Hero::parseDesc(std::string_view desc) {
    using namespace ItemConst;
    forEachField(desc, [this](std::string_view key, const std::string& value) {
        if (key == NAME)
            name = value;
        else if (key == CARD_QULITY)
            quality = toInt(value);
        else if (key == IS_SPECIAL)
            isSpecial = toInt(value) == 1;
        else if (key == HERO_MAJOR)
            major = toInt(value);
        else if (key == HERO_GROWTH)
            heroGrowth_ = toReal(value);
        else if (key == STAR_GROWTH)
            starGrowth_ = toReal(value);
        else if (key == STAR_HP_GROWTH)
            starHPGrowth_ = toReal(value);
        else if (key == ORI_STR)
            oriStr_ = toReal(value);
        else if (key == ORI_INT)
            oriInt_ = toReal(value);
        else if (key == ORI_AGI)
            oriAgi_ = toReal(value);
        else if (key == ORI_NIM)
            oriNim_ = toReal(value);
        else if (key == ORI_HP)
            oriHP_ = toReal(value);
        else if (key == STR_GROWTH)
            strGrowth_ = toReal(value);
        else if (key == INT_GROWTH)
            intGrowth_ = toReal(value);
        else if (key == AGI_GROWTH)
            agiGrowth_ = toReal(value);
        else if (key == NIM_GROWTH)
            nimGrowth_ = toReal(value);
        else if (key == HP_GROWTH)
            HPGrowth_ = toReal(value);
        else if (key == ORI_STAR)
            setStar(toInt(value));
        else if (key == HOLES)
            holes = toInt(value);
        else if (key == SKILL_ID)
            setSkillId(toInt(value));
        else if (key == ROLE)
            setRole(value);
        else if (key == ROLE_NAME)
            nameRole = value;
        else if (key == COUNTRY)
            country = toInt(value);
        else if (key == SPECIAL_EXP)
            specialExp = toInt(value);
        else if (key == SPECIAL_PRICE)
            specialPrice = toInt(value);
        else if (key == MAX_STAR)
            maxStar = toInt(value);
    });
}

void Hero::addProps(const std::shared_ptr<Prop>& prop, bool isAdd) {
    auto it = std::find(props_.begin(), props_.end(), prop);
    if (isAdd && it == props_.end())
        props_.push_back(prop);
    else if (!isAdd && it != props_.end())
        props_.erase(it);
    resetAddAttributes();
}

void Hero::setTotalExp(double value) {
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
    auto attribute = [&](double ori, double growth, int type) {
        double b = major == type ? (growth + L / 10) * heroGrowth_ : growth;
        return NumUtil::toInt32(ori + (L - 1) * ((S - 1) * starGrowth_ + b));
    };
    strength = attribute(oriStr_, strGrowth_, STRENGTH);
    intelligence = attribute(oriInt_, intGrowth_, INTELIGENCE);
    agility = attribute(oriAgi_, agiGrowth_, AGILITY);
    nimbly = attribute(oriNim_, nimGrowth_, NIMBLY);
    double hpB = major == HP_MAJOR ? (HPGrowth_ + L / 2) * heroGrowth_ : HPGrowth_;
    HP = NumUtil::toInt32(oriHP_ + (L - 1) * ((S - 1) * starHPGrowth_ + hpB));
    exp = ConfigMng::getHeroBeSwallowedExp(*this);
    price = ConfigMng::getItemBeSoldSilver(*this);
}

void Hero::update(const nlohmann::json& data) {
    id = NumUtil::toInt32(ItemConst::jsonReal(data, 1));
    setStar(NumUtil::toInt32(ItemConst::jsonReal(data, 2)));
    setTotalExp(ItemConst::jsonReal(data, 3));
    state = NumUtil::toInt32(ItemConst::jsonReal(data, 4));
}

std::shared_ptr<BaseItem> Hero::clone() const {
    auto copy = std::make_shared<Hero>();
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
