#include "game/common/items/Vip.h"

#include "game/common/items/Item.h"
#include "game/common/items/ItemConst.h"

Vip::Vip(const Item* item) {
    if (!item) return;
    bId = item->bid;
    using namespace ItemConst;
    forEachField(item->desc, [this](std::string_view key, const std::string& value) {
        const int n = toInt(value);
        if (key == NAME)
            name = value;
        else if (key == EXP)
            curExp = n;
        else if (key == SIXTH)
            is6thOn = n == 1;
        else if (key == POCKET_NUM)
            extraPocketNum = n;
        else if (key == VIGOUR_LIMIT)
            extraTotalVigour = n;
        else if (key == VIGOUR_BUY_NUM)
            extraBuyVigourNum = n;
        else if (key == SPECIAL_COPY_FREE)
            freeSpecialCopyNum = n;
        else if (key == ACCELLERATE2)
            isAcclerate2 = n == 1;
        else if (key == ACCELERATE3)
            isAcclerate3 = n == 1;
        else if (key == LOTTERY10)
            isLottery10 = n == 1;
        else if (key == LOTTERY50)
            isLottery50 = n == 1;
        else if (key == BARATHRUM_FREE)
            freeBarathrumNum = n;
        else if (key == LOTTERY_FREE)
            freeLotteryNum = n;
        else if (key == BARATHRUM10)
            isBarathrum10 = n == 1;
        else if (key == BARATHRUM50)
            isBarathrum50 = n == 1;
        else if (key == BARATHRUM_SUPER)
            isSuperBarathrum = n == 1;
        else if (key == BARATHRUM_SUPER_50)
            isSuperBarathrum50 = n == 1;
    });
}
