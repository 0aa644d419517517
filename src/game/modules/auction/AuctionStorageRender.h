#pragma once

#include "engine/core/Token.h"
#include "game/common/display/MyBaseListRender.h"

#include <array>
#include <memory>

namespace engine {
class Image;
class Sprite;
} // namespace engine
class IconLevelShow;
class MyBtn;
class MyNumTF;

// One own record in the storage tab: what it is, its prices or proceeds, the hours left, and the
// button that collects, withdraws or cancels it. The cell takes no taps itself; a long press shows
// the item's tip.
class AuctionStorageRender : public MyBaseListRender {
public:
    static constexpr double SCALE = 0.8;
    static constexpr int NATURAL_WIDTH = 376;
    static constexpr int NATURAL_HEIGHT = 600;
    static constexpr int WIDTH = 301; // 376 at 0.8
    static constexpr int HEIGHT = 480;

    void draw() override;
    // The button: an item into a full bag is refused with the bag-full dialog.
    void press();
    const std::shared_ptr<MyBtn>& button() const { return button_; }
    const std::array<std::shared_ptr<MyNumTF>, 2>& priceTFs() const { return prices_; }
    const std::array<std::shared_ptr<engine::Image>, 2>& lineLabels() const { return labels_; }
    const std::shared_ptr<MyNumTF>& hoursTF() const { return hours_; }
    const std::shared_ptr<engine::Image>& title() const { return title_; }

protected:
    friend class BaseSprite;
    AuctionStorageRender() = default;
    void initialize() override;

private:
    std::shared_ptr<engine::Sprite> content_;
    std::shared_ptr<engine::Image> title_, timeLabel_;
    std::array<std::shared_ptr<engine::Image>, 2> labels_;
    std::array<std::shared_ptr<engine::Image>, 3> plates_;
    std::array<std::shared_ptr<MyNumTF>, 2> prices_;
    std::shared_ptr<IconLevelShow> face_;
    std::shared_ptr<MyNumTF> hours_;
    std::shared_ptr<MyBtn> button_;
    engine::Token pressToken_;
};
