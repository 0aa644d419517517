/*
 * Keeps the player's record in step with the server and derives limits and bonuses from it. A
 * reply passes through update(), which uses the level and VIP setters so that the values looked up
 * from them change too. The limit methods read the VIP record those setters leave behind, and the
 * attribute bonuses come from the worn pieces alone, so a reply does not touch them.
 */
#include "game/common/items/User.h"

#include <algorithm>

#include "game/common/items/Prop.h"
#include "game/common/items/Vip.h"
#include "game/manager/ConfigMng.h"
#include "game/net/ReplyFields.h"

void User::setLevel(int value) {
    level_ = value;
    nextExp = ConfigMng::getCurLevelExp(value);
}

void User::setVipNum(int value) {
    vipNum_ = value;
    vip = ConfigMng::getVip(value);
    // Without a VIP record the player fields 5 heroes.
    numHeros = vip && vip->is6thOn ? 6 : 5;
}

int User::maxPocketNum() const {
    // Two purchases and a VIP extra of 6 give 24 + 24 + 6 = 54 places.
    return 24 + 12 * buyPocketNum + (vip ? vip->extraPocketNum : 0);
}

int User::maxBuyVigourNum() const {
    return 1 + (vip ? vip->extraBuyVigourNum : 0);
}

int User::leftFreeLotteryNum() const {
    // One free draw plus 2 from VIP, with 1 used, leaves 2.
    return 1 + (vip ? vip->freeLotteryNum : 0) - freeLotteryNum;
}

int User::leftFreeBarathrumNum() const {
    return 1 + (vip ? vip->freeBarathrumNum : 0) - freeBarathrumNum;
}

void User::addProps(const std::shared_ptr<Prop>& prop, bool isAdd) {
    Prop::setListed(props_, prop, isAdd);
    resetAddAttributes();
}

void User::resetAddAttributes() {
    // The sums are rebuilt from zero, so calling this repeatedly does not add a piece twice.
    // Whoever changes the list through props() or alters a worn piece must call it again.
    strAdd = intAdd = nimAdd = agiAdd = HPAdd = 0;
    for (const auto& prop : props_) {
        strAdd += prop->strength;
        intAdd += prop->intelligence;
        nimAdd += prop->nimbly;
        agiAdd += prop->agility;
        HPAdd += prop->HP;
    }
}

void User::update(const nlohmann::json& data) {
    // A field of the wrong kind takes the value a new record has.
    const Reply::Fields fields(data);
    auto real = [&](std::size_t i) { return fields.real(i).value_or(0); };
    auto integer = [&](std::size_t i) { return fields.integer(i).value_or(0); };
    auto text = [&](std::size_t i) { return fields.text(i).value_or(""); };
    name = text(0);
    silver = real(1);
    gold = real(2);
    totalVigour = integer(4);
    curVigour = std::min(integer(3), totalVigour);
    // Full vigour has no next point, so the time is -1 whatever position 5 holds; a time that is
    // not a number also gives -1.
    nextVigourTime = integer(3) == totalVigour ? -1 : fields.real(5).value_or(-1);
    curExp = real(6);
    setLevel(integer(7));
    setVipNum(integer(8));
    strength = integer(9);
    intelligence = integer(10);
    agility = integer(11);
    nimbly = integer(12);
    inPlace = text(13);
    buySilverNum = integer(14);
    buyPocketNum = integer(15);
    buyVigourNum = integer(16);
    freeLotteryNum = integer(17);
    freeBarathrumNum = integer(18);
    lotteryNum = integer(19);
    barathrumNum = integer(20);
    freeSpcialCopyNum = integer(21);
    specialCopyNum = integer(22);
    baraLevel = integer(23);
    isLastCopyPassed = integer(24);
    JJCRank = integer(25);
    honour = integer(26);
    JJCNum = integer(27);
    buyJJCNum = integer(28);
    isJJCRewardGotten = integer(29);
    lastJJCRank = integer(30);
    curRobGraveTime = fields.real(31).value_or(-1);
    goldStopRobGraveCount = integer(32);
}
