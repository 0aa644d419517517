/*
 * Reads one stored challenge row and writes it back in the same column order. All four columns are
 * checked before the record is made, so one unusable column refuses the whole row.
 */
#include "game/common/vo/JJCRecordVO.h"

#include "game/net/ReplyFields.h"

std::shared_ptr<JJCRecordVO> JJCRecordVO::fromArray(const nlohmann::json& array) {
    const Reply::Fields fields(array);
    auto id = fields.integer(0);
    auto challenger = fields.text(1);
    auto change = fields.integer(2);
    auto time = fields.real(3);
    if (!id || !challenger || !change || !time) return nullptr;
    auto record = std::make_shared<JJCRecordVO>();
    record->id = *id;
    record->challenger = *challenger;
    record->rankChange = *change;
    record->time = *time;
    return record;
}

nlohmann::json JJCRecordVO::toArray() const {
    return nlohmann::json::array({id, challenger, rankChange, time});
}
