/*
 * Runs one drag at a time over a fixed set of cells. `began` notes the touched cell in `cur_` and
 * brings it to the front, `moved` drags its content and marks a target, `longPressed` switches to
 * the long-press state, and `ended` decides between swap, click and the end of a long press. The
 * later handlers first compare `cur_` with their own cell, so a touch that `began` turned down has
 * no effect. `ended` puts the child order back and forgets the cell, the target and the content.
 */
#include "game/common/components/MyExChangeMng.h"

#include "engine/display/Gesture.h"
#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"
#include "game/GameContext.h"
#include "game/common/components/MyExChangeBaseRender.h"
#include "game/manager/MusicMng.h"
#include "game/modules/guide/GuideMng.h"
#include "game/utils/NumUtil.h"

struct MyExChangeMng::Cell {
    std::shared_ptr<MyExChangeBaseRender> render;
    // Declared after `render` and so destroyed before it, while the cell it was made for is still
    // held.
    std::unique_ptr<engine::Gesture> gesture;
};

namespace {

struct GuideState {
    engine::Hook<void()> guideToWar{"MyExChangeMng::guideToWar"};
};

} // namespace

engine::Hook<void()>& MyExChangeMng::guideToWar() {
    // Kept in the game context and not in a manager, so it can be installed before any manager
    // exists.
    return GameContext::state<GuideState>().guideToWar;
}

MyExChangeMng::MyExChangeMng(std::vector<std::shared_ptr<MyExChangeBaseRender>> cells) {
    for (auto& render : cells) {
        if (!render) continue;
        auto cell = std::make_unique<Cell>();
        cell->render = std::move(render);
        cell->gesture = std::make_unique<engine::Gesture>(
            *cell->render,
            engine::GestureOptions{engine::StrayRule::fromStart, MOVE_DISTANCE, LONG_PRESS_MS});
        // The callbacks keep this reference. It stays valid while `cells_` grows, since the vector
        // moves only the pointers and not the cells.
        Cell& c = *cell;
        c.gesture->onPress = [this, &c](const engine::Touch& touch) { began(c, touch); };
        c.gesture->onMove = [this, &c](const engine::Touch& touch) { moved(c, touch); };
        c.gesture->onLongPress = [this, &c](engine::Point at) { longPressed(c, at); };
        // Only a cancel is passed on; `ended` tells a drop from a click by `hasMoved_`.
        c.gesture->onEnd = [this, &c](engine::GestureEnd end, const engine::Touch&) {
            ended(c, end == engine::GestureEnd::cancelled);
        };
        cells_.push_back(std::move(cell));
    }
}

MyExChangeMng::~MyExChangeMng() = default;

void MyExChangeMng::setEnable(bool value) {
    for (auto& cell : cells_)
        cell->render->setTouchable(value);
}

void MyExChangeMng::setRendersState(int state) {
    for (auto& cell : cells_)
        cell->render->setState(state);
}

void MyExChangeMng::began(Cell& cell, const engine::Touch& touch) {
    MyExChangeBaseRender& render = *cell.render;
    // Decided once: a cell that cannot be dragged now gets nothing from this touch.
    if (!render.draggable()) {
        cell.gesture->reset();
        return;
    }
    hasMoved_ = false;
    cur_ = &render;
    target_ = nullptr;
    // In front of its siblings while touched.
    childIndex_ = -1;
    swappedWith_.reset();
    if (engine::Sprite* parent = render.parent()) {
        const int index = parent->getChildIndex(&render);
        const int last = parent->numChildren() - 1;
        // Child 2 of 5 trades places with child 4, and 2 is remembered. A cell that is already
        // last leaves `childIndex_` at -1, and `restorePlace` then does nothing.
        if (index != last) {
            swappedWith_ = parent->childAt(last);
            parent->swapChildrenAt(index, last);
            childIndex_ = index;
        }
    }
    auto content = render.moveContent();
    moved_ = content;
    originP_ = content ? engine::Point{content->x(), content->y()} : engine::Point{};
    render.ox = NumUtil::toInt32(touch.globalX);
    render.oy = NumUtil::toInt32(touch.globalY);
    // For cells with `longTouch`, state 1 means touched and waiting, 2 a long press in progress,
    // and 0 neither.
    if (render.longTouch) render.setState(1);
}

void MyExChangeMng::longPressed(Cell& cell, engine::Point at) {
    MyExChangeBaseRender& render = *cell.render;
    if (cur_ != &render || !render.longTouch || render.state() != 1) return;
    render.setState(2);
    render.onLongTouched(true, at.x, at.y);
}

void MyExChangeMng::moved(Cell& cell, const engine::Touch& touch) {
    MyExChangeBaseRender& render = *cell.render;
    // Within 30 px of the start a move is nothing yet.
    if (cur_ != &render || !cell.gesture->strayed()) return;
    hasMoved_ = true;
    // During a long press the content stays put, though the move is still noted.
    if (!(render.longTouch && render.state() == 2)) {
        if (render.draggable()) {
            follow(cell, touch);
            chooseTarget();
        } else {
            // It lost what it carried: nothing to drag, nowhere to drop.
            putContentBack();
            mark(nullptr);
        }
    }
    // A real drag gives up the wait: `longPressed` accepts only state 1.
    if (render.longTouch && render.state() == 1) render.setState(0);
}

void MyExChangeMng::follow(const Cell& cell, const engine::Touch& touch) {
    auto content = moved_.lock();
    const engine::DisplayObject* space = content ? content->parent() : nullptr;
    if (!space) return;
    // Measured in the content's own parent, so it stays under the finger however the cell and the
    // canvas above it are scaled (the battle field draws its slots at half size).
    const engine::Point now = space->globalToLocal({touch.globalX, touch.globalY});
    const engine::Point start = space->globalToLocal(cell.gesture->start());
    // Under a parent drawn at half size, a finger 40 px further right is 80 units in that space,
    // so content that began at x 10 goes to 90. Measuring from the start of the touch, not from
    // the last move, adds up no rounding errors.
    content->setPosition(originP_.x + now.x - start.x, originP_.y + now.y - start.y);
}

void MyExChangeMng::putContentBack() {
    if (auto content = moved_.lock()) content->setPosition(originP_.x, originP_.y);
}

void MyExChangeMng::chooseTarget() {
    const engine::Rect dragged = cur_->rect();
    MyExChangeBaseRender* best = nullptr;
    int bestArea = 0;
    // On equal areas the earlier cell keeps the lead.
    for (auto& cell : cells_) {
        if (cell->render.get() == cur_) continue;
        const engine::Rect overlap = dragged.intersection(cell->render->rect());
        const int area = overlap.isEmpty() ? 0 : NumUtil::toInt32(overlap.width * overlap.height);
        if (area > bestArea) {
            bestArea = area;
            best = cell->render.get();
        }
    }
    // Chosen only when it covers more than a quarter of the dragged rectangle.
    const bool covers = best && dragged.width * dragged.height / bestArea < 4;
    mark(covers ? best : nullptr);
}

void MyExChangeMng::mark(MyExChangeBaseRender* cell) {
    // Cells hear only of changes, not of every move over the same target.
    if (cell == target_) return;
    if (target_) target_->setCollisioned(false);
    target_ = cell;
    if (target_) target_->setCollisioned(true);
}

void MyExChangeMng::restorePlace() {
    if (childIndex_ == -1 || !cur_) return;
    engine::Sprite* parent = cur_->parent();
    auto sibling = swappedWith_.lock();
    // The swap is undone only if the sibling is still a child of the same parent.
    if (parent && sibling && sibling->parent() == parent) {
        parent->swapChildren(cur_, sibling.get());
    } else if (parent) {
        // The sibling has gone: back to the old index as far as the children allow.
        parent->setChildIndex(cur_, std::min(childIndex_, parent->numChildren() - 1));
    }
    childIndex_ = -1;
    swappedWith_.reset();
}

void MyExChangeMng::swapData() {
    // Held aside because the next line overwrites it. Both `cur_` and `target_` must be set here.
    auto data = cur_->data();
    cur_->setData(target_->data());
    target_->setData(std::move(data));
}

void MyExChangeMng::ended(Cell& cell, bool cancelled) {
    MyExChangeBaseRender& render = *cell.render;
    if (cur_ != &render) return;
    // Keeps the cell alive while its own callbacks run.
    auto keep = cell.render;
    restorePlace();
    if (render.longTouch && render.state() == 2) {
        render.onLongTouched(false);
    } else {
        if (hasMoved_) {
            putContentBack();
            // `mark(nullptr)` clears `target_`, so the cell is remembered here and put back for
            // `swapData`, which reads it. The highlight goes away whether or not a swap follows.
            MyExChangeBaseRender* dropOn = target_;
            mark(nullptr);
            // Asked again because the cell may have lost its card during the drag.
            if (dropOn && !cancelled && render.draggable()) {
                target_ = dropOn;
                swapData();
                changed = true;
                MusicMng::playEffect(MusicMng::BTN);
                if (GuideMng::guideStep() == GUIDE_FORMATION) guideToWar()();
            }
        } else if (!cancelled && render.enable) {
            render.onRenderClick();
            MusicMng::playEffect(MusicMng::SELECTED);
        }
        if (render.state() == 1) render.setState(0);
    }
    cur_ = nullptr;
    target_ = nullptr;
    moved_.reset();
}
