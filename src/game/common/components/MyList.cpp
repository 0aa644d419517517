/*
 * Lays out a fixed grid of cells and refills it for each page of data. setRenderClass builds the
 * cells from the grid sizes, so these must be set first; setDataProvider then gives items to the
 * leading cells, hides the rest and realigns the list. A touch runs through press, then perhaps
 * longPress, and ends in release, sharing touched_ and the cell's state. The slide and zoom
 * effects move the same cells or scale the whole list on timer steps.
 */
#include "game/common/components/MyList.h"

#include "engine/core/Verify.h"
#include "engine/display/Gesture.h"
#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"
#include "game/common/components/MyJump.h"
#include "game/common/display/BaseUI.h"
#include "game/common/display/TouchedBaseSprite.h"
#include "game/common/events/MyUIEvent.h"
#include "game/manager/MusicMng.h"
#include "game/net/DebugMng.h"
#include "game/utils/NumUtil.h"

#include <algorithm>

namespace {

constexpr int CANVAS_PX = 1190;
// The clip around a centred list: 25 px beside it, 35 above and below.
constexpr int CLIP_SIDE = 50;
constexpr int CLIP_TOP = 35;

// The extent of n cells of size `cell` with `gap` between them.
int span(int n, int cell, int gap) {
    // Without the guard, no cells would give a negative extent of one gap. Three cells of 100 with
    // gaps of 10 give 320.
    return n <= 0 ? 0 : cell * n + gap * (n - 1);
}

} // namespace

std::shared_ptr<MyList> MyList::getMyList(int x, int y, int rowCount, int columnCount, int renderWidth,
                                          int renderHeight, int hGap, int vGap, RenderClass renderClass,
                                          engine::Sprite* p, bool isPivotXCenter, bool isPivotYCenter,
                                          bool hCenter, bool vCenter) {
    if (!ELM_VERIFY(p != nullptr, "MyList: a list needs a parent as its swipe area")) return nullptr;
    auto list = BaseSprite::create<MyList>(*p);
    list->setPosition(x, y);
    list->rowCount = std::max(0, rowCount);
    list->columnCount = std::max(0, columnCount);
    list->renderWidth = renderWidth;
    list->renderHeight = renderHeight;
    list->hGap = hGap;
    list->vGap = vGap;
    // Reads the counts, cell sizes and gaps set above; with the default counts of 0 it would make
    // no cells.
    list->setRenderClass(renderClass);
    const int w = span(list->columnCount, renderWidth, hGap);
    const int h = span(list->rowCount, renderHeight, vGap);
    // This first pivot covers the full grid. setDataProvider replaces it with one for the filled
    // cells when an alignment flag is set.
    if (isPivotXCenter) list->setPivotX(w >> 1);
    if (isPivotYCenter) list->setPivotY(h >> 1);
    if (isPivotXCenter && !isPivotYCenter) {
        auto clip = engine::Sprite::create();
        // For w = 600 the clip starts at (1190 - 600 - 50) / 2 = 270 and is 650 wide, so its
        // middle is at 595. Its top follows y because the list's vertical pivot is not centred in
        // this branch.
        clip->setClipRect(engine::Rect{static_cast<double>((CANVAS_PX - w - CLIP_SIDE) >> 1),
                                       static_cast<double>(y - CLIP_TOP), static_cast<double>(w + CLIP_SIDE),
                                       static_cast<double>(h + 2 * CLIP_TOP)});
        p->addChild(clip);
        clip->addChild(list);
    } else {
        p->addChild(list);
    }
    list->hCenter = hCenter;
    list->vCenter = vCenter;
    return list;
}

MyList::MyList(engine::DisplayObject& hitArea) : HorizontalDraggedList(hitArea) {
    // Runs before the swipe area's gesture: the list lies inside it.
    cellGesture_ = std::make_unique<engine::Gesture>(
        *this, engine::GestureOptions{engine::StrayRule::fromStart, TouchedBaseSprite::MOVE_DISTANCE,
                                      TouchedBaseSprite::LONG_PRESS_MS});
    cellGesture_->onPress = [this](const engine::Touch& touch) { press(touch); };
    // A finger that moves too far drops a waiting cell back to state 0, and longPress then ignores
    // it. touched_ stays set, so the end of the touch still reaches release.
    cellGesture_->onStray = [this](const engine::Touch&) {
        auto cell = touched_.lock();
        if (cell && cell->longTouch && cell->state() == 1) cell->setState(0);
    };
    cellGesture_->onLongPress = [this](engine::Point at) { longPress(at); };
    cellGesture_->onEnd = [this](engine::GestureEnd end, const engine::Touch&) {
        release(end == engine::GestureEnd::cancelled);
    };
}

MyList::~MyList() = default;

void MyList::setRenderClass(const RenderClass& renderClass) {
    for (auto& render : renders_)
        removeChild(render.get());
    renders_.clear();
    if (!renderClass) return;
    // Zero columns give a count of 0, so the divisions by columnCount below are never reached.
    const std::size_t count = static_cast<std::size_t>(rowCount) * static_cast<std::size_t>(columnCount);
    for (std::size_t i = 0; i < count; ++i) {
        auto render = renderClass();
        if (!render) continue;
        // Cells fill row by row: with 3 columns, index 7 lands in column 1 of row 2.
        const int column = static_cast<int>(i % static_cast<std::size_t>(columnCount));
        const int row = static_cast<int>(i / static_cast<std::size_t>(columnCount));
        render->setPosition(column * (renderWidth + hGap), row * (renderHeight + vGap));
        render->setVisible(false);
        addChild(render);
        renders_.push_back(std::move(render));
    }
}

void MyList::setDataProvider(std::vector<std::any> page) {
    // Cells are never added for a long page; the surplus items are dropped so that each item has a
    // cell.
    if (page.size() > renders_.size()) {
        page.resize(renders_.size());
        DebugMng::debug("赋值数组长度超出限定值!", "MyList");
    }
    data_ = std::move(page);
    for (std::size_t i = 0; i < renders_.size(); ++i) {
        auto& render = renders_[i];
        if (i < data_.size()) {
            // The item is set before draw, which shows what the cell holds.
            render->setData(data_[i]);
            render->setVisible(true);
            render->draw();
        } else {
            render->setVisible(false);
        }
    }
    const int n = static_cast<int>(data_.size());
    const int c = std::min(n, columnCount);
    // Rounds up to whole rows: 4 items in 3 columns fill (4 + 2) / 3 = 2 rows, and alignment then
    // uses 3 columns by 2 rows. An empty page has extent 0 both ways.
    const int r = columnCount > 0 ? (n + columnCount - 1) / columnCount : 0;
    const int filledW = span(c, renderWidth, hGap);
    const int filledH = span(r, renderHeight, vGap);
    // hRight wins over hCenter, and vCenter over vBottom. With no flag set on an axis, its pivot
    // stays as it was.
    if (hRight)
        setPivotX(filledW);
    else if (hCenter)
        setPivotX(filledW >> 1);
    if (vCenter)
        setPivotY(filledH >> 1);
    else if (vBottom)
        setPivotY(filledH);
}

void MyList::reDrawRender() {
    // Hidden cells keep the item of an earlier page; they are not drawn.
    for (std::size_t i = 0; i < data_.size() && i < renders_.size(); ++i)
        renders_[i]->draw();
}

int MyList::columnX(std::size_t index) const {
    const int column = columnCount > 0 ? static_cast<int>(index % static_cast<std::size_t>(columnCount)) : 0;
    return column * (renderWidth + hGap);
}

void MyList::showOutInEffect(bool isAdded, const std::shared_ptr<MyJump>& jump) {
    jump_ = jump;
    if (jump) jump->setVisible(false);
    for (std::size_t i = 0; i < renders_.size(); ++i) {
        auto& render = renders_[i];
        const int column = columnCount > 0 ? static_cast<int>(i % static_cast<std::size_t>(columnCount)) : 0;
        // With an odd count the middle column goes left: of 5 columns, 0 to 2 use the left side
        // and 3 and 4 the right.
        const bool left = column < columnCount / 2.0;
        if (isAdded) {
            // Sliding in aims at the grid place whatever the present x, and moves the cell aside
            // at once so that it doesn't show in place before the first step. Sliding out starts
            // from where the cell is now.
            render->toX = columnX(i);
            render->setX(left ? render->toX - SLIDE_DISTANCE : render->toX + SLIDE_DISTANCE);
            render->fromX = NumUtil::toInt32(render->x());
        } else {
            render->fromX = NumUtil::toInt32(render->x());
            render->toX = left ? render->fromX - SLIDE_DISTANCE : render->fromX + SLIDE_DISTANCE;
        }
    }
    auto step = [this, isAdded](TimerUnit& unit) { slideStep(isAdded, unit); };
    if (isAdded)
        addStep_ = IntervalTimer::Register(this, "listAdd", step, ANIMATION_TIME);
    else
        removeStep_ = IntervalTimer::Register(this, "listRemove", step, ANIMATION_TIME);
}

void MyList::slideStep(bool isAdded, TimerUnit& unit) {
    const int steps = isAdded ? ADD_MOVE_TIME : REMOVE_MOVE_TIME;
    const int n = unit.currentCount;
    // Step 16 of a slide in, or step 8 of a slide out, puts the cells exactly on toX; the step
    // after it ends the effect.
    if (n <= steps) {
        for (auto& render : renders_)
            render->setX(render->fromX + (render->toX - render->fromX) * n / steps);
        return;
    }
    showJump();
    // A completion handler may release the list, so this reference holds it until the dispatch
    // returns.
    auto keep = shared_from_this();
    (isAdded ? addStep_ : removeStep_).reset();
    dispatchEventWith(isAdded ? MyUIEvent::LIST_ADD_EFFECT_COMPLETE : MyUIEvent::LIST_REMOVE_EFFECT_COMPLETE);
}

void MyList::showJump() {
    if (auto jump = jump_.lock()) jump->setVisible(true);
}

void MyList::showZoomEffect() {
    // An earlier slide out leaves the cells off their places; they are put back before the list
    // grows.
    for (std::size_t i = 0; i < renders_.size(); ++i)
        renders_[i]->setX(columnX(i));
    zoomStep_ = IntervalTimer::Register(
        this, "listZoom",
        [this](TimerUnit& unit) {
            // Scale follows the step count: step 3 gives 0.3, and step 10 gives full size and ends
            // the timer.
            setScale(unit.currentCount / static_cast<double>(ZOOM_STEPS));
            if (unit.currentCount >= ZOOM_STEPS) zoomStep_.reset();
        },
        ANIMATION_TIME);
    zoomStep_->exec(true);
}

void MyList::press(const engine::Touch& touch) {
    // A touch that meets no cell must not act on the cell of an earlier touch.
    touched_.reset();
    // The nearest cell above what was touched; a screen is no cell.
    for (auto* node = touch.target; node && node != this; node = node->parent()) {
        auto* cell = dynamic_cast<MyBaseListRender*>(node);
        if (!cell) continue;
        // A screen, or a cell that handles its own touches, is not routed here.
        if (dynamic_cast<BaseUI*>(cell) || dynamic_cast<TouchedBaseSprite*>(cell)) return;
        touched_ = std::static_pointer_cast<MyBaseListRender>(cell->shared_from_this());
        break;
    }
    auto cell = touched_.lock();
    if (!cell) return;
    cell->ox = NumUtil::toInt32(touch.globalX);
    cell->oy = NumUtil::toInt32(touch.globalY);
    // State 1 means waiting for a long press and 2 means one is under way. Cells without longTouch
    // skip both.
    if (cell->longTouch) cell->setState(1);
}

void MyList::longPress(engine::Point at) {
    auto cell = touched_.lock();
    if (!cell || !cell->longTouch || cell->state() != 1) return;
    // A prevented touch returns to state 0, so release does not report the end of a long press
    // that never began.
    if (isPrevented) {
        cell->setState(0);
        return;
    }
    cell->setState(2);
    cell->onLongTouched(true, at.x, at.y);
}

void MyList::release(bool cancelled) {
    // Cleared before any cell callback runs, so the finished touch leaves no cell behind.
    auto cell = std::exchange(touched_, {}).lock();
    if (!cell) return;
    auto keep = shared_from_this();
    // A long press ends with its own callback and never counts as a tap.
    if (cell->state() == 2) {
        cell->onLongTouched(false);
        return;
    }
    cell->setState(0);
    if (cancelled) return;
    // The flag swallows this one tap and is cleared for the next.
    if (isPrevented) {
        isPrevented = false;
        return;
    }
    if (!cell->enable) return;
    cell->onRenderClick();
    // Looked up after the click callback, which therefore still sees the previous selectedIndex. A
    // cell nested in another is not in renders_ and leaves the index unchanged.
    auto it = std::find(renders_.begin(), renders_.end(), cell);
    if (it != renders_.end()) selectedIndex_ = static_cast<int>(it - renders_.begin());
    MusicMng::playEffect(MusicMng::SELECTED);
}
