#include "game/common/vo/JJCRecordVO.h"

#include "game/utils/RichName.h"

std::shared_ptr<JJCRecordVO> JJCRecordVO::fromArray(const nlohmann::json& array) {
    auto id = RichName::intAt(array, 0);
    auto challenger = RichName::textAt(array, 1);
    auto change = RichName::intAt(array, 2);
    auto time = RichName::realAt(array, 3);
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
