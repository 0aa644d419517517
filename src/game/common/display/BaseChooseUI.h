#pragma once

#include "engine/core/Token.h"
#include "game/common/display/PagedListUI.h"

#include <memory>
#include <optional>
#include <vector>

class BaseItem;
class MyBaseListRender;
class MyBtn;
class MyNumTF;

// The item chooser: a paged two-by-four grid of the player's records ("Second2.ui") on which the
// player toggles a choice up to a limit, then confirms (yes) or goes back. The choice lives in flags
// on the records, never in the chooser: opening copies each listed record's persistent flag into its
// working flag, taps toggle the working flag, yes commits. Every chooser derives from this one and
// fills its configuration points:
//   source and order   `source()`: the snapshot listed at each opening, already filtered and sorted
//   flags              `persistentFlag`/`setPersistentFlag`, `workingFlag`/`setWorkingFlag` (default
//                      the records' `other`)
//   limit              `maxNum()`; `chosenValue()` the working value a choice gets (none refuses it);
//                      `onLimit()` what a tap past the limit does (a notice, or one choice replacing
//                      another when the limit is 1)
//   commit             `commit()`: yes (default: working into persistent, then the return road)
//   return road        `returnScreen()`: shown through the mid-layer switch by yes, back and the back key
//   page memory        `rememberedPage()`: where the next opening starts (by default one for the chooser)
//   tutorial           `lockOnArrival()`, `onArrivedGuide()`, `onChosenGuide()`
class BaseChooseUI : public PagedListUI {
public:
    static constexpr int PAGE_SIZE = 8;
    static constexpr const char* LAYOUT = "Second2.ui";

    // Snapshots the source, copies the flags, resets the counter and the pager (`fill`), and shows
    // the chooser on the mid layer.
    void open();
    void fill();
    // The tap on a listed record: takes or gives back its choice.
    void toggle(const std::shared_ptr<BaseItem>& item);
    // Clears every working flag of the choice value 2 (the single choice) and redraws its cell.
    void reset();
    // Adds `num` (1, 0 or -1) to the count and rewrites the counter.
    void setCurChooseNum(int num);
    // Yes: the chooser's commit. Back: nothing is copied; the return road.
    void onYes();
    void onBack();
    // The back key: the same as back.
    bool onReturn() override;
    // Remembers the page before the slide-out.
    void onDelayClose(std::function<void()> recall = {}) override;

    const std::vector<std::shared_ptr<BaseItem>>& items() const { return items_; }
    int curChooseNum() const { return curChooseNum_; }
    const std::shared_ptr<MyNumTF>& sumLab() const { return sumLab_; }
    const std::shared_ptr<MyBtn>& getYesBtn() const { return yesBtn_; }
    const std::shared_ptr<MyBtn>& backBtn() const { return backBtn_; }
    bool isChosen(const BaseItem& item) const { return workingFlag(item) > 0; }

    // The default flags: `other` of a hero, prop or box (0 for any other record).
    static int otherOf(const BaseItem& item);
    static void setOtherOf(BaseItem& item, int value);

protected:
    explicit BaseChooseUI() : PagedListUI(PAGE_SIZE) {}

    // Builds the layout, the grid of `render` cells, the counter and the buttons.
    void buildChooser(MyList::RenderClass render);

    virtual std::vector<std::shared_ptr<BaseItem>> source() = 0;
    virtual int persistentFlag(const BaseItem& item) const = 0;
    virtual void setPersistentFlag(BaseItem& item, int value) = 0;
    virtual int workingFlag(const BaseItem& item) const { return otherOf(item); }
    virtual void setWorkingFlag(BaseItem& item, int value) { setOtherOf(item, value); }
    virtual int maxNum() const = 0;
    // The working value a new choice takes; none refuses the choice as at the limit.
    virtual std::optional<int> chosenValue(const BaseItem&) const { return maxNum() == 1 ? 2 : 1; }
    virtual void onLimit(const std::shared_ptr<BaseItem>& item);
    virtual void commit();
    virtual std::shared_ptr<BaseUI> returnScreen() = 0;
    // Shows the return screen; by default `returnScreen()` through the mid-layer switch.
    virtual void showReturnScreen();
    virtual int& rememberedPage() { return lastPage_; }
    virtual bool lockOnArrival() const { return false; }
    virtual void onArrivedGuide() {}
    virtual void onChosenGuide() {}
    // A record's cell was toggled; cells redraw their mark from the working flag.
    virtual void onToggled(const std::shared_ptr<BaseItem>& item);
    virtual std::string counterText() const;

    // The first cell while anything is listed, else none: where a tutorial points first.
    MyBaseListRender* firstCell() const;
    // Working into persistent for every listed record, then the return road.
    void copyBack();
    // The return road, then the tutorial overlay closes.
    void goBack();

    void onStage() override;
    void onArrived() override;
    std::size_t itemCount() const override { return items_.size(); }
    std::any itemAt(std::size_t index) const override { return items_[index]; }

    int curChooseNum_ = 0;

private:
    std::vector<std::shared_ptr<BaseItem>> items_;
    std::shared_ptr<MyNumTF> sumLab_;
    std::shared_ptr<MyBtn> yesBtn_;
    std::shared_ptr<MyBtn> backBtn_;
    std::vector<engine::Token> buttonTokens_;
    int lastPage_ = 1;
};
