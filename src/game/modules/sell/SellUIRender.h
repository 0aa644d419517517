#pragma once

#include "game/common/display/MyBaseListRender.h"

#include <memory>

class IconLevelShow;

// A cell of the sell screen: the record's icon face with its sell price, framed while selected;
// a tap toggles the record on the sell screen.
class SellUIRender : public MyBaseListRender {
public:
    void draw() override;
    void onRenderClick() override;
    engine::DisplayObject* hitTest(engine::Point local) override;
    const std::shared_ptr<IconLevelShow>& face() const { return face_; }

protected:
    SellUIRender() = default;
    void initialize() override;

private:
    friend class BaseSprite;
    std::shared_ptr<IconLevelShow> face_;
};
