#pragma once

#include "engine/core/Hook.h"
#include "engine/display/Point.h"

#include <memory>
#include <vector>

namespace engine {
class DisplayObject;
class Gesture;
struct Touch;
} // namespace engine

class MyExChangeBaseRender;

// Drag-and-swap over a fixed set of cells: the touched cell's content follows the finger, the cell
// it covers most (by more than a quarter) is marked, and a release there swaps the two cells' data.
// It also gives the cells their taps and long presses. A cell that cannot be dragged when its touch
// begins gets nothing from that touch.
class MyExChangeMng {
public:
    static constexpr double MOVE_DISTANCE = 30;
    static constexpr double LONG_PRESS_MS = 250;
    // The tutorial's formation stage, in which a swap points the hint at the start button.
    static constexpr int GUIDE_FORMATION = 2;

    explicit MyExChangeMng(std::vector<std::shared_ptr<MyExChangeBaseRender>> cells);
    ~MyExChangeMng();
    MyExChangeMng(const MyExChangeMng&) = delete;
    MyExChangeMng& operator=(const MyExChangeMng&) = delete;

    // True after a swap; the owner clears it once the arrangement is sent.
    bool changed = false;

    // Every cell's touchable flag.
    void setEnable(bool value);
    // Every cell's state.
    void setRendersState(int state);

    MyExChangeBaseRender* cur() const { return cur_; }
    MyExChangeBaseRender* target() const { return target_; }
    bool hasMoved() const { return hasMoved_; }

    // Installed by the formation screen: points its tutorial at the start button.
    static engine::Hook<void()>& guideToWar();

private:
    struct Cell;

    void began(Cell& cell, const engine::Touch& touch);
    void moved(Cell& cell, const engine::Touch& touch);
    void longPressed(Cell& cell, engine::Point at);
    void ended(Cell& cell, bool cancelled);
    void follow(const Cell& cell, const engine::Touch& touch);
    void putContentBack();
    void chooseTarget();
    void mark(MyExChangeBaseRender* cell);
    void restorePlace();
    void swapData();

    std::vector<std::unique_ptr<Cell>> cells_;
    MyExChangeBaseRender* cur_ = nullptr;
    MyExChangeBaseRender* target_ = nullptr;
    // The content being moved, as it was when the drag began.
    std::weak_ptr<engine::DisplayObject> moved_;
    engine::Point originP_;
    bool hasMoved_ = false;
    int childIndex_ = -1;
    // The sibling that took the touched cell's place, to give it back.
    std::weak_ptr<engine::DisplayObject> swappedWith_;
};
