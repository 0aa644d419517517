#pragma once

#include "game/common/display/BaseSprite.h"
#include "game/modules/battle/BattleViews.h"

#include <array>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
class Quad;
}
class BattleCardShowRender;
class MyExChangeMng;
class Person;

// The card layer: twelve slots, six a side in a triangle with position 1 nearest the middle, the
// tint behind the cards, and one drag-and-swap manager per side for the line-up edit between
// fields.
class RoleScene : public BaseSprite, public RoleSceneView {
public:
    ~RoleScene() override;

    static constexpr int SLOTS = 12;
    static constexpr int SIDE = 6;
    static constexpr int LOCKED_POSITION = 5;

    struct Place {
        double leftX, y, rightX;
    };
    // Position 1 to 6: the slot's corner on each side.
    static constexpr std::array<Place, SIDE> PLACES = {{{340, 235, 740},
                                                        {200, 125, 880},
                                                        {200, 325, 880},
                                                        {60, 35, 1020},
                                                        {60, 235, 1020},
                                                        {60, 435, 1020}}};
    // Drawing order, bottom first: lower rows cover upper ones. Slot 1-6 left, 7-12 right.
    static constexpr std::array<int, SLOTS> DRAW_ORDER = {4, 10, 2, 8, 5, 1, 7, 11, 3, 9, 6, 12};

    // The slot of that position (1 to 6) and side; none for another position.
    std::shared_ptr<BattleSlotView> getRoleContentByState(int position, bool isLeft) override;
    std::shared_ptr<BattleCardShowRender> slotAt(int position, bool isLeft) const;
    // Slot 1 to 12.
    const std::shared_ptr<BattleCardShowRender>& slot(int index) const { return slots_[index - 1]; }
    // [hero instance id, position] of each own unit, in slot order.
    nlohmann::json getOutStateHeros() const;
    void clear(bool reset = false) override;
    void setMyCamp(int camp) override;
    // After a field's units are placed: shows and hides the slots and lists the units that enter.
    std::vector<std::shared_ptr<Person>> reset() override;
    // Bars shown while fighting; by then every unit has entered, so each slot with one shows.
    void setGameState(bool fighting) override;
    void setExchangeState(bool allowed) override;
    void setBgQuad(int level) override;
    // Locks or unlocks position 5 of both sides: locked while the player may field five cards.
    void setFifthLocked(bool locked);

    MyExChangeMng* myExchangeMng() const { return myExchangeMng_; }
    MyExChangeMng* exchangeMng(bool isLeft) const { return isLeft ? left_.get() : right_.get(); }
    int bgLevel() const { return bgLevel_; }
    const std::shared_ptr<engine::Quad>& bgQuad() const { return bgQuad_; }

protected:
    void initialize() override;

private:
    friend class BaseSprite;
    RoleScene() = default;

    std::array<std::shared_ptr<BattleCardShowRender>, SLOTS> slots_;
    std::unique_ptr<MyExChangeMng> left_;
    std::unique_ptr<MyExChangeMng> right_;
    MyExChangeMng* myExchangeMng_ = nullptr;
    std::shared_ptr<engine::Quad> bgQuad_;
    int bgLevel_ = 0;
};
