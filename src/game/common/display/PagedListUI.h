#pragma once

#include "engine/core/Token.h"
#include "game/common/components/MyList.h"
#include "game/common/display/BaseUI.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class MyBtn;
class MyJump;
class MyNumTF;

// A feature screen of the mid layer that shows one page of a list at a time: its layout, a paged
// `MyList`, the pager over the layout's `leftBtn` and `rightBtn` with its page label, swipes that
// turn pages with the page sound, the slide-in on every adding (untouchable meanwhile, the pager
// hidden) and the slide-out before it goes. Subclasses say what the list holds.
class PagedListUI : public BaseUI {
public:
    struct Grid {
        int rows = 1;
        int columns = 4;
        int cellWidth = 0;
        int cellHeight = 0;
        int hGap = 0;
        int vGap = 0;
        int top = 0;
        double cellScale = 1;
        // A page of fewer cards is centred too, not packed to the left.
        bool centreFilled = false;
    };

    // Slides the list out, then removes the screen and runs `recall`.
    void onDelayClose(std::function<void()> recall = {}) override;

    const std::shared_ptr<MyList>& list() const { return list_; }
    const std::shared_ptr<MyJump>& jump() const { return jump_; }
    const std::shared_ptr<MyNumTF>& pageLab() const { return pageLab_; }
    int pageSize() const { return pageSize_; }
    // The page shown (from 1) and the page count.
    int curPage() const;
    int maxPage() const;
    // The list indices [first, last) of the page shown.
    std::pair<std::size_t, std::size_t> pageSpan() const;
    // True from the adding until the slide-in completes.
    bool arriving() const { return arriving_; }

protected:
    explicit PagedListUI(int pageSize) : BaseUI(MID_LAYER), pageSize_(pageSize) {}

    // From `initialize`: a backing quad over the canvas (when `backing`), the layout, then the list
    // of `render` cells centred on the canvas and the pager with its label at (600, 616).
    void buildPaged(const std::string& layout, const Grid& grid, MyList::RenderClass render, bool backing);

    // What the list holds now.
    virtual std::size_t itemCount() const = 0;
    virtual std::any itemAt(std::size_t index) const = 0;
    // A page was shown (by the pager, an arrow or a swipe).
    virtual void onPageShown(int /*page*/) {}
    // The slide-in completed and the screen takes touches again.
    virtual void onArrived() {}

    // Sets the pager to `page` of ceil(items / page size) (at least one page; clamped) and shows it.
    void resetPager(int page);
    // Fills the grid with the items of `page`; unused cells are hidden.
    void showPage(int page);

    void onStage() override;

private:
    int pageSize_;
    bool arriving_ = false;
    std::shared_ptr<MyList> list_;
    std::shared_ptr<MyJump> jump_;
    std::shared_ptr<MyNumTF> pageLab_;
    std::vector<engine::Token> listTokens_;
};
