#pragma once

#include "game/common/display/MyBaseListRender.h"

#include <memory>

class BaseChooseUI;
namespace engine {
class Image;
}
class IconLevelShow;

// A cell of an item chooser: the record's icon face with its selection frame shown while the
// record's working flag is above 0; a tap toggles the choice on the chooser.
class BaseChooseRender : public MyBaseListRender {
public:
    void draw() override;
    void onRenderClick() override;
    // The face takes no touches: the cell takes them wherever it shows something.
    engine::DisplayObject* hitTest(engine::Point local) override;
    const std::shared_ptr<IconLevelShow>& face() const { return face_; }

protected:
    // The icon in `iconType` (IconLevelShow::PLAIN, PRICE or EXP), at 0.85 when `autoScaled`.
    BaseChooseRender(int iconType, bool autoScaled) : iconType_(iconType), autoScaled_(autoScaled) {}
    void initialize() override;

    // The chooser that owns the cell.
    virtual BaseChooseUI* chooser() const = 0;
    // Under the face of a soul inlaid in a hero, that hero's name picture in `image`; hidden for
    // any other record (and, with a debug note, when no hero has the owner's id).
    void drawOwnerName(std::shared_ptr<engine::Image>& image);

private:
    int iconType_;
    bool autoScaled_;
    std::shared_ptr<IconLevelShow> face_;
};
