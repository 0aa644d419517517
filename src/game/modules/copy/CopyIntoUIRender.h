#pragma once

#include "engine/core/Token.h"
#include "game/common/components/MyExChangeBaseRender.h"

#include <memory>

namespace engine {
class Image;
}
class IconLevelShow;
class MyBtn;
class RenderHero;

// A formation slot: its number (1 to 6), the empty frame, the hero's icon, or for the locked slot
// the unlock button. Giving it a hero puts the hero in this slot (its `state`). It ignores plain
// taps; the drag exchange of the formation moves heroes between slots.
class CopyIntoUIRender : public MyExChangeBaseRender {
public:
    static constexpr int WIDTH = 188;
    static constexpr int HEIGHT = 190;

    int slot() const { return slot_; }
    void setSlot(int slot) { slot_ = slot; }

    void setData(std::any value) override;
    std::shared_ptr<RenderHero> renderHero() const;
    bool hasHero() const;
    bool locked() const;

    void draw() override;
    bool draggable() const override { return hasHero(); }
    std::shared_ptr<engine::DisplayObject> moveContent() const override;
    engine::Rect rect() const override;
    void setCollisioned(bool on) override;

    const std::shared_ptr<IconLevelShow>& icon() const { return icon_; }
    const std::shared_ptr<MyBtn>& unlockBtn() const { return unlockBtn_; }
    const std::shared_ptr<engine::Image>& frame() const { return frame_; }

protected:
    CopyIntoUIRender() = default;
    void initialize() override;

private:
    friend class BaseSprite;
    int slot_ = 0;
    std::shared_ptr<engine::Image> frame_;
    std::shared_ptr<IconLevelShow> icon_;
    std::shared_ptr<MyBtn> unlockBtn_;
    engine::Token unlockToken_;
};
