#include "game/modules/swallow/SwallowChooseUIRender.h"

#include "engine/display/Image.h"
#include "game/common/components/IconLevelShow.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Prop.h"
#include "game/configs/AssetMng.h"
#include "game/manager/HeroMng.h"
#include "game/modules/swallow/SwallowChooseUI.h"
#include "game/net/DebugMng.h"

namespace {

constexpr int NAME_W = 180;
constexpr int NAME_H = 32;
constexpr int NAME_Y = 168;

} // namespace

SwallowChooseUIRender::SwallowChooseUIRender() : BaseChooseRender(IconLevelShow::EXP, true) {}

BaseChooseUI* SwallowChooseUIRender::chooser() const {
    return SwallowChooseUI::Myself().get();
}

void SwallowChooseUIRender::draw() {
    BaseChooseRender::draw();
    std::shared_ptr<Hero> owner;
    auto prop = std::dynamic_pointer_cast<Prop>(itemOf(data()));
    if (prop && prop->ownerId > 0) {
        owner = HeroMng::getHeroById(prop->ownerId);
        if (!owner)
            DebugMng::debug("no hero " + std::to_string(prop->ownerId) + " holds the soul",
                            "SwallowChooseUI");
    }
    if (!owner) {
        if (ownerName_) ownerName_->setVisible(false);
        return;
    }
    ownerName_ =
        AssetMng::getImg(owner->nameRole, (IconLevelShow::WIDTH * IconLevelShow::AUTO_SCALE - NAME_W) / 2,
                         NAME_Y, this, NAME_W, NAME_H, ownerName_);
    if (ownerName_) ownerName_->setVisible(true);
}
