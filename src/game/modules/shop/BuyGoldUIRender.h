#pragma once

#include "game/common/display/MyBaseListRender.h"

#include <memory>

class AppItem;
class MyBtn;
class MyImage;
class MyNumTF;

// One gold package: its picture, the gold it gives and its price in yuan, and the buy button,
// which asks the game server for the package by its gold amount.
class BuyGoldUIRender : public MyBaseListRender {
public:
    static constexpr int WIDTH = 376;
    static constexpr int HEIGHT = 605;

    void draw() override;
    void onLongTouched(bool, double = 0, double = 0) override {}

    std::shared_ptr<AppItem> item() const;
    const std::shared_ptr<MyImage>& box() const { return box_; }
    const std::shared_ptr<MyNumTF>& goldTF() const { return gold_; }
    const std::shared_ptr<MyNumTF>& rmbTF() const { return rmb_; }
    const std::shared_ptr<MyBtn>& buyBtn() const { return buy_; }

protected:
    friend class BaseSprite;
    BuyGoldUIRender() = default;
    void initialize() override;

private:
    std::shared_ptr<MyImage> frame_, box_;
    std::shared_ptr<MyNumTF> gold_, rmb_;
    std::shared_ptr<MyBtn> buy_;
    engine::Token tap_;
};
