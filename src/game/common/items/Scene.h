#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/common/items/BaseItem.h"

class Copy;
class Item;
class Monster;

// One scene of a dungeon: a run of battle fields against configured monsters.
class Scene : public BaseItem {
public:
    static constexpr int NORMAL_STORY = 1;
    static constexpr int SPECIAL_STORY = 2;
    static constexpr int ACTIVITY = 3;
    static constexpr std::size_t MAX_DROPS = 15;

    Scene() = default;
    explicit Scene(const Item* item);

    int sort = 0;
    int requiredVigour = 0;
    int fieldNum = 0;
    std::string map;

    bool isJJC() const { return bId == 5999; }
    bool isBesiegeCity() const { return bId == 5998; }
    bool locked() const { return id == 0; }

    std::shared_ptr<Monster> boss();
    // The items the scene's monsters drop, first 15; the same whichever of boss or drops is read first.
    std::vector<std::shared_ptr<BaseItem>> drops();
    std::shared_ptr<Copy> copy();

    void reset();
    // A scene array of the server: [configuration id, instance id, tries used].
    void update(const nlohmann::json& data);

    std::shared_ptr<BaseItem> clone() const override;

private:
    void buildMonsters();

    std::string monsterText_;
    bool monstersBuilt_ = false;
    // Weak: the item table owns every prototype, and scenes and dungeons name each other.
    std::vector<std::weak_ptr<Monster>> monsters_;
    std::weak_ptr<Monster> boss_;
    bool dropsBuilt_ = false;
    std::vector<std::weak_ptr<BaseItem>> drops_;
    std::weak_ptr<Copy> copy_;
};
