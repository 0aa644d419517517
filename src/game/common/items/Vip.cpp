/*
 * Reads the privileges of one VIP level from its configuration row.
 */
#include "game/common/items/Vip.h"

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"

// A null item leaves every field at its default, so the record grants nothing.
Vip::Vip(const Item* item) {
    if (!item) return;
    bId = item->bid;
    using namespace ItemConst;
    using F = Field<Vip>;
    // One table, built on first use, serves all VIP records; each entry ties a configuration key
    // to the member it fills. No entry fills level or nextExp, so both are still 0 when the
    // constructor returns.
    static const std::vector<F> fields = {
        F::text(NAME, &Vip::name),
        F::integer(EXP, &Vip::curExp),
        F::flag(SIXTH, &Vip::is6thOn),
        F::integer(POCKET_NUM, &Vip::extraPocketNum),
        F::integer(VIGOUR_LIMIT, &Vip::extraTotalVigour),
        F::integer(VIGOUR_BUY_NUM, &Vip::extraBuyVigourNum),
        F::integer(SPECIAL_COPY_FREE, &Vip::freeSpecialCopyNum),
        F::flag(ACCELLERATE2, &Vip::isAcclerate2),
        F::flag(ACCELERATE3, &Vip::isAcclerate3),
        F::flag(LOTTERY10, &Vip::isLottery10),
        F::flag(LOTTERY50, &Vip::isLottery50),
        F::integer(BARATHRUM_FREE, &Vip::freeBarathrumNum),
        F::integer(LOTTERY_FREE, &Vip::freeLotteryNum),
        F::flag(BARATHRUM10, &Vip::isBarathrum10),
        F::flag(BARATHRUM50, &Vip::isBarathrum50),
        F::flag(BARATHRUM_SUPER, &Vip::isSuperBarathrum),
        F::flag(BARATHRUM_SUPER_50, &Vip::isSuperBarathrum50),
    };
    readFields(item->desc, *this, fields);
}
