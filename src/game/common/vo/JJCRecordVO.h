#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

// One challenge fought against the player: [id, challenger, rankChange, time]. The id is also the
// key of the record's replay.
class JJCRecordVO {
public:
    int id = 0;
    std::string challenger;
    // 0 when the player's rank held; otherwise the places lost.
    int rankChange = 0;
    // Milliseconds of the Unix epoch.
    double time = 0;

    // None for anything but an array of a whole id, a name, a whole change and a finite time.
    static std::shared_ptr<JJCRecordVO> fromArray(const nlohmann::json& array);
    // The stored form, in the order it was read.
    nlohmann::json toArray() const;
};
