/*
 * Turns a grave-robbing row into an outcome, and the outcome into a line of markup or a row again.
 * fromArray settles the signs and looks the item up once; toString then chooses its opening by the
 * id's absolute value and the direction.
 */
#include "game/common/vo/RobGraveVO.h"

#include "game/common/items/BaseItem.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/ItemMng.h"
#include "game/manager/LangMng.h"
#include "game/net/ReplyFields.h"
#include "game/utils/RichName.h"

#include <cstdint>
#include <cstdlib>

namespace {

// A silver gain up to and including this amount has an opening of its own; 1001 takes the general
// one for gains.
constexpr int SMALL_SILVER = 1000;

} // namespace

std::shared_ptr<RobGraveVO> RobGraveVO::fromArray(const nlohmann::json& array) {
    const Reply::Fields fields(array);
    auto start = fields.real(0);
    auto item = fields.integer(1);
    auto amount = fields.integer(2);
    // Both signs flip, so neither may be the one value without a positive twin.
    if (!start || !item || !amount || *item == INT32_MIN || *amount == INT32_MIN) return nullptr;
    // Item 5 with amount -3 becomes item -5 with amount 3, a loss of three, so num is not negative
    // afterwards.
    if (*amount < 0) {
        *amount = -*amount;
        *item = -*item;
    }
    auto vo = std::make_shared<RobGraveVO>();
    vo->startTime = *start;
    vo->num = *amount;
    vo->itemId_ = *item;
    if (*item != NOTHING) {
        vo->isDecrease = *item > 0 ? 1 : -1;
        vo->target = ItemMng::getItemByBId<BaseItem>(std::abs(*item), false);
    }
    return vo;
}

std::string RobGraveVO::toString() const {
    const auto& tips = LangMng::ROB_GRAVE_TIP;
    if (isDecrease == 0)
        return std::string(tips[7]) + RichName::coloured(ConfigConst::COLOR_CHAT_USER, "") + "<br>";
    const int id = std::abs(itemId_);
    const bool gain = isDecrease > 0;
    // A loss says lost, whatever was lost.
    const char* opening = gain ? tips[6] : tips[10];
    if (id == ConfigConst::GOLD)
        opening = gain ? tips[0] : tips[8];
    else if (id == ConfigConst::VIGOUR)
        opening = gain ? tips[2] : tips[1];
    else if (id == ConfigConst::HONOUR)
        opening = gain ? tips[3] : tips[9];
    else if (id == ConfigConst::SILVER)
        opening = !gain ? tips[5] : num <= SMALL_SILVER ? tips[4] : tips[6];
    std::string found;
    int quality = 0;
    // With an unknown id the name stays empty and the quality 0, but the line keeps its opening.
    if (target) {
        found = RichName::plain(target->name) + ConfigConst::STAR + std::to_string(num);
        quality = RichName::qualityOf(*target);
    }
    return std::string(opening) + RichName::coloured(RichName::qualityColor(quality), found) + "<br>";
}

nlohmann::json RobGraveVO::toArray() const {
    return {startTime, itemId_, num};
}
