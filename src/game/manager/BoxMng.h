#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include <nlohmann/json.hpp>

class Box;

// The player's boxes.
class BoxMng {
public:
    // Binds replies 12 and 21.
    static void init();
    static void setMyBoxes(const nlohmann::json& data);
    // [mode, list]: mode 1 server elements, any other mode but 2 instance ids to remove.
    static void update(const nlohmann::json& data);
    // Mode 2: ready records (a battle's drops).
    static void update(const std::vector<std::shared_ptr<Box>>& records);
    static std::vector<std::shared_ptr<Box>> getBoxesByType(int kind = 0);

private:
    struct State {
        bool built = false;
        std::vector<std::shared_ptr<Box>> list;
        std::unordered_map<int, std::shared_ptr<Box>> index;
    };
    static State& state();
    static void add(const nlohmann::json& element, bool notice);
    static void append(const std::shared_ptr<Box>& box, bool notice);
};
