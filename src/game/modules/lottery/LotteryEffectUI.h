#pragma once

#include "game/com/timer/IntervalTimer.h"
#include "game/common/display/BaseUI.h"

#include <memory>
#include <vector>

class BaseItem;
class TouchedBaseSprite;
class MyBtn;
class MyFrameClip;
class MyList;

// The lottery's result overlay: the opening and closing clips at the chosen draw, a shake of the
// whole scene, then the one drawn card growing into place or the grid of up to ten faces. The
// screen is locked while the animation runs; every way the overlay goes stops the animation,
// puts the scene back and unlocks.
class LotteryEffectUI : public SingleUI<LotteryEffectUI> {
public:
    static constexpr double STEP_MS = 8;
    static constexpr int OPENING_FRAMES = 66;
    static constexpr int LAST_TICK = 95;
    static constexpr int GRID_SIZE = 10;

    // Shows the overlay for these items, the animation at (x, y).
    void show(std::vector<std::shared_ptr<BaseItem>> items, double x, double y);
    // The yes button and the back key: nothing while the animation runs; then drops the items and
    // closes with the zoom-out.
    bool onReturn() override;

    bool animating() const { return static_cast<bool>(timer_); }
    int tick() const { return tick_; }
    // The frame the running clip shows (from 1).
    int clipFrame() const { return clipFrame_; }
    const std::vector<std::shared_ptr<BaseItem>>& items() const { return items_; }
    const std::shared_ptr<MyFrameClip>& opening() const { return opening_; }
    const std::shared_ptr<MyFrameClip>& closing() const { return closing_; }
    // The one drawn card, which taps and long presses as any card.
    const std::shared_ptr<TouchedBaseSprite>& card() const { return card_; }
    const std::shared_ptr<engine::Sprite>& gridHolder() const { return gridHolder_; }
    const std::shared_ptr<MyList>& grid() const { return grid_; }
    const std::shared_ptr<MyBtn>& yesBtn() const { return yes_; }
    const std::shared_ptr<engine::Sprite>& background() const { return background_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    LotteryEffectUI() : SingleUI(TIP_LAYER) {}

    void step();
    // Stops the animation, puts the root back and unlocks.
    void finish();

    std::vector<std::shared_ptr<BaseItem>> items_;
    double x_ = 0;
    double y_ = 0;
    int tick_ = 0;
    int clipFrame_ = 0;
    double rootX_ = 0;
    bool shaking_ = false;
    bool locked_ = false;
    std::shared_ptr<engine::Sprite> background_;
    std::shared_ptr<MyFrameClip> opening_, closing_;
    std::shared_ptr<TouchedBaseSprite> card_;
    // The single card's own plate: the shared dialog plate is sized for the grid.
    std::shared_ptr<engine::DisplayObject> cardPlate_;
    std::shared_ptr<engine::Sprite> gridHolder_;
    std::shared_ptr<MyList> grid_;
    std::shared_ptr<MyBtn> yes_;
    TimerToken timer_;
    std::vector<engine::Token> tokens_;
};
