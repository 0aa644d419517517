/*
 * Draws one cell of a chooser and passes taps on to it. The cell keeps no choice of its own:
 * draw() asks the chooser whether the record is chosen, and a click calls the chooser's toggle(),
 * which has the cell redrawn.
 */
#include "game/common/display/BaseChooseRender.h"

#include "engine/display/Image.h"
#include "game/common/components/IconLevelShow.h"
#include "game/common/display/BaseChooseUI.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/configs/AssetMng.h"
#include "game/manager/HeroMng.h"
#include "game/net/DebugMng.h"

namespace {

constexpr int NAME_W = 180;
constexpr int NAME_H = 32;
constexpr int NAME_Y = 168;

} // namespace

void BaseChooseRender::initialize() {
    face_ = IconLevelShow::getIconLevelShow(0, 0, this, iconType_, autoScaled_);
}

void BaseChooseRender::draw() {
    MyBaseListRender::draw();
    auto item = itemOf(data());
    if (!item) return;
    face_->setData(item);
    const BaseChooseUI* owner = chooser();
    // Without a chooser the face shows as not selected.
    face_->setSelected(owner && owner->isChosen(*item));
}

engine::DisplayObject* BaseChooseRender::hitTest(engine::Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (auto* hit = MyBaseListRender::hitTest(local)) return hit;
    // An empty cell keeps no place to touch.
    if (!itemOf(data())) return nullptr;
    // A touch that meets no child still counts anywhere inside the cell's bounds, so gaps between
    // the pictures react too.
    return getBounds(this).contains(local) ? this : nullptr;
}

void BaseChooseRender::onRenderClick() {
    if (auto* owner = chooser()) owner->toggle(itemOf(data()));
}

void BaseChooseRender::drawOwnerName(std::shared_ptr<engine::Image>& image) {
    std::shared_ptr<Hero> owner;
    auto prop = std::dynamic_pointer_cast<Prop>(itemOf(data()));
    if (prop && prop->ownerId > 0) {
        owner = HeroMng::getHeroById(prop->ownerId);
        if (!owner)
            DebugMng::debug("no hero " + std::to_string(prop->ownerId) + " holds the soul",
                            "BaseChooseRender");
    }
    if (!owner) {
        if (image) image->setVisible(false);
        return;
    }
    // Centres the name under the scaled face; a face narrower than NAME_W gives a negative x, so
    // the name sticks out evenly on both sides. The previous image is handed in and the result
    // stored back for the next draw.
    image = AssetMng::getImg(owner->nameRole, (IconLevelShow::WIDTH * IconLevelShow::AUTO_SCALE - NAME_W) / 2,
                             NAME_Y, this, NAME_W, NAME_H, image);
    if (image) image->setVisible(true);
}
