#pragma once

#include "game/common/display/MyBaseListRender.h"

#include <memory>

class MyImage;
class MyNumTF;

// One side game in the chooser: its card, name and state (the level it opens at in red, or open
// in green). A game the player is not high enough for is greyed and takes no tap.
class SmallGamesChooseUIRender : public MyBaseListRender {
public:
    static constexpr int WIDTH = 272;
    static constexpr int HEIGHT = 449;
    static constexpr int GRAVE_ROBBING = 4981;
    static constexpr int BESIEGE_CITY = 4982;

    void draw() override;
    void onRenderClick() override;
    void onLongTouched(bool, double = 0, double = 0) override {}

    const std::shared_ptr<MyNumTF>& stateTF() const { return state_; }

protected:
    friend class BaseSprite;
    SmallGamesChooseUIRender() = default;

private:
    std::shared_ptr<MyImage> art_;
    std::shared_ptr<MyImage> frame_;
    std::shared_ptr<MyImage> name_;
    std::shared_ptr<MyNumTF> state_;
};
