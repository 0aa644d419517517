#pragma once

#include "game/common/display/BaseUI.h"

#include <array>
#include <memory>
#include <vector>

class MyImage;
class MyNumTF;
class MyTab;
class StarShow;

// The VIP screen: the player's VIP level in stars, the VIP experience towards the next level, and
// the privileges of the current and the next level on two tabs; it leads to payment and to the
// silver purchase.
class VipShowUI : public SingleUI<VipShowUI> {
public:
    // Fills the hub's VIP button and the team screen's charge button.
    static void connect();

    bool onReturn() override;

    // The levels the two tabs show, and the level whose privileges are shown.
    const std::array<int, 2>& tabLevels() const { return levels_; }
    int shownLevel() const { return shownLevel_; }
    const std::shared_ptr<MyTab>& tab() const { return tab_; }
    const std::shared_ptr<StarShow>& stars() const { return stars_; }
    const std::shared_ptr<MyNumTF>& expTF() const { return exp_; }
    const std::shared_ptr<MyImage>& explain() const { return explain_; }

protected:
    void initialize() override;
    void onStage() override;

private:
    friend class BaseUI;
    VipShowUI() : SingleUI(MID_LAYER) {}

    void showExplain(int tabIndex);

    std::array<int, 2> levels_{0, 1};
    int shownLevel_ = 0;
    std::shared_ptr<MyTab> tab_;
    std::shared_ptr<StarShow> stars_;
    std::shared_ptr<MyNumTF> exp_;
    std::shared_ptr<MyImage> explain_;
    std::vector<engine::Token> tokens_;
};
