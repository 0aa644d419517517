#pragma once

#include "game/common/display/MyBaseListRender.h"

#include <memory>

class IconLevelShow;

// One drawn item in the lottery's result grid: its face. The cell takes no tap.
class LotterEffectUIRender : public MyBaseListRender {
public:
    static constexpr int WIDTH = 188;
    static constexpr int HEIGHT = 190;

    void draw() override;
    const std::shared_ptr<IconLevelShow>& face() const { return face_; }

protected:
    friend class BaseSprite;
    LotterEffectUIRender() = default;
    void initialize() override;

private:
    std::shared_ptr<IconLevelShow> face_;
};
