#pragma once

#include "game/common/display/TouchedBaseSprite.h"

#include <memory>

namespace engine {
class TextField;
}
class MyImage;

// One city on the map: its picture, and the word "unoccupied" or its holder's name. A tap asks
// to take it.
class BesiegeCityRender : public TouchedBaseSprite {
public:
    static constexpr int WIDTH = 188;
    static constexpr int HEIGHT = 190;
    static constexpr int BIG_WIDTH = 263;
    static constexpr int BIG_HEIGHT = 266;
    static constexpr int PALACE = 6;

    static std::shared_ptr<BesiegeCityRender> getRender(int index, double x, double y,
                                                        engine::Sprite* parent);

    int index() const { return index_; }
    void draw() override;
    // The tap: refuses the player's own city, warns before giving up a held one, then goes on.
    void onRenderClick() override;
    void onLongTouched(bool, double = 0, double = 0) override {}
    const std::shared_ptr<engine::TextField>& nameTF() const { return name_; }
    const std::shared_ptr<MyImage>& outImage() const { return out_; }

protected:
    friend class BaseSprite;
    explicit BesiegeCityRender(int index) : index_(index) {}

private:
    void goOn();

    int index_;
    std::shared_ptr<MyImage> icon_;
    std::shared_ptr<MyImage> out_;
    std::shared_ptr<engine::TextField> name_;
};
