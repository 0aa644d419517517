#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/common/items/BaseItem.h"

class BoxGetVO;
class Item;

// An openable box (gift pack) of the bag, with the lines its tip shows.
class Box : public BaseItem {
public:
    static constexpr std::size_t MAX_TIP_LINES = 9;

    Box() = default;
    explicit Box(const Item* item);

    int quality = 0;
    int level = 0;
    int other = 0;
    bool isLocked = false;

    std::string levelShow() const { return "lv" + std::to_string(level); }
    int levelShowColor() const { return 1; }
    // Built on first read from the content lists: one line per item, at most nine, then "......".
    const std::vector<std::shared_ptr<BoxGetVO>>& tipContent();

    std::shared_ptr<BaseItem> clone() const override;

private:
    std::vector<std::string> contentIds_;
    std::vector<std::string> contentMins_;
    std::vector<std::string> contentMaxs_;
    std::vector<std::shared_ptr<BoxGetVO>> tips_;
};
