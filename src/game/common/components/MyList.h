#pragma once

#include "game/com/timer/IntervalTimer.h"
#include "game/common/components/HorizontalDraggedList.h"
#include "game/common/display/MyBaseListRender.h"

#include <any>
#include <functional>
#include <memory>
#include <vector>

class MyJump;

// The paged grid: rows times columns cells made once and reused for every page, a page of data
// filling them, alignment on the filled cells, taps and long presses routed to the cell under the
// finger, and the slide and zoom effects of a paged screen. Its swipe area is its parent.
class MyList : public HorizontalDraggedList {
public:
    static constexpr int ADD_MOVE_TIME = 16;
    static constexpr int REMOVE_MOVE_TIME = 8;
    static constexpr double ANIMATION_TIME = 17;
    // How far a sliding cell starts or ends from its place: half the canvas.
    static constexpr int SLIDE_DISTANCE = 595;
    static constexpr int ZOOM_STEPS = 10;

    using RenderClass = std::function<std::shared_ptr<MyBaseListRender>()>;
    // The cell class: a subclass of MyBaseListRender built without arguments.
    template <class Render> static RenderClass renderOf() {
        return [] { return BaseSprite::create<Render>(); };
    }

    // A list at (x, y) in `p`, which is also its swipe area. Widths, heights and gaps are canvas
    // pixels. Centred horizontally and not vertically, it sits in a container of `p` that clips the
    // sliding cells to the list's width and 50 px more, centred on the canvas.
    static std::shared_ptr<MyList> getMyList(int x, int y, int rowCount, int columnCount, int renderWidth,
                                             int renderHeight, int hGap, int vGap, RenderClass renderClass,
                                             engine::Sprite* p, bool isPivotXCenter = true,
                                             bool isPivotYCenter = false, bool hCenter = false,
                                             bool vCenter = false);
    ~MyList() override;

    int rowCount = 0;
    int columnCount = 0;
    int renderWidth = 0;
    int renderHeight = 0;
    int hGap = 0;
    int vGap = 0;
    bool hRight = false;
    bool vBottom = false;
    bool hCenter = false;
    bool vCenter = false;

    // Makes rows times columns cells, all hidden.
    void setRenderClass(const RenderClass& renderClass);

    const std::vector<std::any>& dataProvider() const { return data_; }
    // A page longer than the grid is cut to it.
    void setDataProvider(std::vector<std::any> page);
    // The cell last tapped, among the cells.
    int selectedIndex() const { return selectedIndex_; }
    std::vector<std::shared_ptr<MyBaseListRender>> listRenders() const { return renders_; }

    // Draws again every cell that holds an item of the page.
    void reDrawRender();
    // Draws again the cells of the page that hold that item.
    template <class T> void reDrawRender(const std::shared_ptr<T>& item) {
        for (std::size_t i = 0; i < data_.size() && i < renders_.size(); ++i)
            if (auto* held = std::any_cast<std::shared_ptr<T>>(&renders_[i]->data()); held && *held == item)
                renders_[i]->draw();
    }

    // Slides the cells in from the sides (true) or out to them; the pager's arrows stay hidden
    // meanwhile.
    void showOutInEffect(bool isAdded, const std::shared_ptr<MyJump>& jump = nullptr);
    // Grows the list from a tenth of its size.
    void showZoomEffect();

private:
    friend class BaseSprite;
    explicit MyList(engine::DisplayObject& hitArea);

    void press(const engine::Touch& touch);
    void longPress(engine::Point at);
    void release(bool cancelled);
    void slideStep(bool isAdded, TimerUnit& unit);
    void showJump();
    int columnX(std::size_t index) const;

    std::vector<std::shared_ptr<MyBaseListRender>> renders_;
    std::vector<std::any> data_;
    int selectedIndex_ = 0;
    std::weak_ptr<MyJump> jump_;
    // The cell the current touch began on.
    std::weak_ptr<MyBaseListRender> touched_;
    std::unique_ptr<engine::Gesture> cellGesture_;
    TimerToken addStep_;
    TimerToken removeStep_;
    TimerToken zoomStep_;
};
