#pragma once

#include "engine/core/Token.h"
#include "game/common/display/MyBaseListRender.h"

#include <memory>

namespace engine {
class Image;
}
class IconLevelShow;
class MyBtn;

// A bag cell at 0.8: an empty slot, the unlock button that buys slots, or a record's plain icon
// face (its lock marks included) with the selection frame while the record is selected. Only a
// record's cell takes the cell's own taps.
class PocketUIRender : public MyBaseListRender {
public:
    static constexpr double SCALE = 0.8;

    void draw() override;
    void onRenderClick() override;
    engine::DisplayObject* hitTest(engine::Point local) override;
    const std::shared_ptr<IconLevelShow>& face() const { return face_; }
    const std::shared_ptr<MyBtn>& unlockBtn() const { return unlockBtn_; }
    const std::shared_ptr<engine::Image>& emptyImg() const { return empty_; }

protected:
    PocketUIRender() = default;
    void initialize() override;

private:
    friend class BaseSprite;
    // The placeholder this cell shows, or 0 for a record.
    int placeholder() const;

    std::shared_ptr<IconLevelShow> face_;
    std::shared_ptr<engine::Image> empty_;
    std::shared_ptr<MyBtn> unlockBtn_;
    engine::Token unlockToken_;
};
