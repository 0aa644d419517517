#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Hook.h"
#include "game/GameContext.h"
#include "game/common/items/BaseItem.h"

class Item;
class Scene;

// A dungeon: a chain of scenes. Built when the configuration is read and shared; never copied.
class Copy : public BaseItem {
public:
    static constexpr const char* RENDER_BG = "FB_card_";
    static constexpr int NORMAL_STORY = 1;
    static constexpr int SPECIAL_STORY = 2;
    static constexpr int ACTIVITY = 3;
    static constexpr int SMALL_GAME = 4;

    // The device's offset from UTC in milliseconds at a moment, by which schedules read the server
    // clock as a local date; tests fix it.
    static std::function<std::int64_t(double utcMs)>& localOffset();
    // A moment of the server clock as the device's calendar reads it (through `localOffset`).
    struct LocalDate {
        int year = 0;
        int month = 0; // 1 to 12
        int day = 0;
        int hour = 0;
        int minute = 0;
    };
    // None for a time that is no number or lies beyond the calendar's range.
    static std::optional<LocalDate> localDate(double serverMs);
    // Whether a dungeon is the furthest one the player reached of its type; the dungeon manager
    // installs it.
    static engine::Hook<bool(const Copy&, int type)>& isTheLastOne() { return hooks().isTheLastOne; }

    Copy() = default;
    explicit Copy(const Item* item);

    int requiredLevel = 0;
    int type = 0;
    int sort = 0;
    int nextTimeType = 0;
    int nextTime = 0;
    double openTime = std::numeric_limits<double>::quiet_NaN();
    double endTime = 0;
    int activeType = 0;

    bool isOpen() const;
    std::string renderRole() const { return RENDER_BG + role().value_or(""); }
    bool enable() const { return enable_; }
    const std::string& state() const { return state_; }
    int stateLabColor() const { return stateLabColor_; }
    // The scene templates in scene order, built on first read.
    std::vector<std::shared_ptr<Scene>> scenes();
    bool hasScene(int sceneBId) const;

    // resetEnable then resetState. A list that sorts by `enable` or `activeType` runs
    // resetEnable on every dungeon, sorts, then resetState, so the furthest dungeon is marked in
    // the order shown.
    void reset();
    void resetEnable();
    void resetState();

private:
    std::vector<std::string> sceneIds_;
    // Weak: the item table owns the scenes, which name their dungeon back.
    std::vector<std::weak_ptr<Scene>> scenes_;
    bool scenesBuilt_ = false;
    bool enable_ = false;
    std::string state_;
    int stateLabColor_ = 0;
    double target_ = 0;

    struct Hooks {
        std::function<std::int64_t(double)> localOffset;
        engine::Hook<bool(const Copy&, int)> isTheLastOne{"Copy::isTheLastOne"};
        Hooks();
    };
    static Hooks& hooks() { return GameContext::state<Hooks>(); }
};
