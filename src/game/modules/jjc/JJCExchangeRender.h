#pragma once

#include "engine/core/Token.h"
#include "game/common/display/MyBaseListRender.h"

#include <memory>

namespace engine {
class Sprite;
}
class CardShow;
class MyBtn;
class MyNumTF;

// One honour exchange: the item's card face, its cost and the exchange button. The row itself
// takes no tap.
class JJCExchangeRender : public MyBaseListRender {
public:
    static constexpr double SCALE = 0.7;
    static constexpr int WIDTH = 210; // 300 at 0.7
    static constexpr int HEIGHT = 434;

    void draw() override;
    // The button: too little honour is refused with a notice, else the exchange is sent.
    void press();
    const std::shared_ptr<MyNumTF>& costTF() const { return cost_; }
    const std::shared_ptr<MyBtn>& button() const { return button_; }

protected:
    friend class BaseSprite;
    JJCExchangeRender() = default;
    void initialize() override;

private:
    std::shared_ptr<engine::Sprite> content_;
    std::shared_ptr<CardShow> face_;
    std::shared_ptr<MyNumTF> cost_;
    std::shared_ptr<MyBtn> button_;
    engine::Token pressToken_;
};
