/*
 * Fills a player entry from its row. Id and name are read before anything is written, so a refused
 * row leaves the entry as it was; a missing later column becomes 0.
 */
#include "game/common/vo/JJCVO.h"

#include "game/common/items/Vip.h"
#include "game/manager/ConfigMng.h"
#include "game/net/ReplyFields.h"

bool JJCVO::update(const nlohmann::json& array) {
    if (array.is_null()) {
        id = -1;
        name.reset();
        return true;
    }
    const Reply::Fields fields(array);
    auto newId = fields.integer(0);
    auto newName = fields.text(1);
    if (!newId || !newName) return false;
    id = *newId;
    name = *newName;
    auto vip = ConfigMng::getVip(fields.real(2).value_or(0));
    vipLevel = vip ? vip->level : 0;
    level = fields.integer(3).value_or(0);
    rank = fields.integer(4).value_or(0);
    return true;
}
