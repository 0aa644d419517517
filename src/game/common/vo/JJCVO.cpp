#include "game/common/vo/JJCVO.h"

#include "game/common/items/Vip.h"
#include "game/manager/ConfigMng.h"
#include "game/utils/RichName.h"

bool JJCVO::update(const nlohmann::json& array) {
    if (array.is_null()) {
        id = -1;
        name.reset();
        return true;
    }
    auto newId = RichName::intAt(array, 0);
    auto newName = RichName::textAt(array, 1);
    if (!newId || !newName) return false;
    id = *newId;
    name = *newName;
    auto vip = ConfigMng::getVip(RichName::realAt(array, 2).value_or(0));
    vipLevel = vip ? vip->level : 0;
    level = RichName::intAt(array, 3).value_or(0);
    rank = RichName::intAt(array, 4).value_or(0);
    return true;
}
