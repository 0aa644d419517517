/*
 * Draws the card of one side game and opens its screen on a tap. The dungeon comes from the
 * render's data; draw compares its required level with the player's and leaves the result in
 * enable, which onRenderClick tests. Two dungeon ids lead to a screen, and a tap on any other does
 * nothing.
 */
#include "game/modules/smallGames/SmallGamesChooseUIRender.h"

#include "game/common/components/MyImage.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Copy.h"
#include "game/common/items/User.h"
#include "game/configs/ConfigConst.h"
#include "game/manager/SceneMng.h"
#include "game/manager/UserMng.h"
#include "game/modules/smallGames/BesiegeCityUI.h"
#include "game/modules/smallGames/RobGraveUI.h"

namespace {

constexpr const char* COPY_FRAME = "CardFrame_6";
constexpr int ART_INSET = 12;
constexpr int NAME_Y = 316;
constexpr int STATE_Y = 384;

// The pointer form of any_cast yields null for empty or foreign data instead of throwing, so
// callers need one null test.
std::shared_ptr<Copy> copyOf(const std::any& data) {
    auto* held = std::any_cast<std::shared_ptr<Copy>>(&data);
    return held ? *held : nullptr;
}

} // namespace

void SmallGamesChooseUIRender::draw() {
    MyBaseListRender::draw();
    auto copy = copyOf(data());
    if (!copy) return;
    if (!art_) {
        art_ = MyImage::getMyImage(ART_INSET, ART_INSET, this, copy->renderRole(), WIDTH - 2 * ART_INSET,
                                   HEIGHT - 2 * ART_INSET);
        frame_ = MyImage::getMyImage(0, 0, this, COPY_FRAME);
        name_ = MyImage::getMyImage(0, NAME_Y, this, ConfigConst::PRE_COPY_NAME + copy->nameRole);
        state_ = MyNumTF::getMyNumTF(WIDTH / 2.0, STATE_Y, this, MyNumTF::GREEN);
    } else {
        // A reused card may now hold another dungeon; the frame is the same for all of them and
        // stays.
        art_->setData(copy->renderRole());
        name_->setData(ConfigConst::PRE_COPY_NAME + copy->nameRole);
    }
    auto user = UserMng::bindUser();
    // With a required level of 20, a level 20 player gets in, while level 19 or no user sees "20I"
    // in red.
    const bool open = user && user->level() >= copy->requiredLevel;
    if (open) {
        state_->setType(MyNumTF::GREEN);
        state_->setText("K");
    } else {
        state_->setType(MyNumTF::RED);
        state_->setText(std::to_string(copy->requiredLevel) + "I");
    }
    enable = open;
    for (const auto& image : {art_, frame_, name_})
        image->setEnable(open);
}

void SmallGamesChooseUIRender::onRenderClick() {
    auto copy = copyOf(data());
    if (!copy || !enable) return;
    if (copy->bId == GRAVE_ROBBING)
        SceneMng::addMidUI(RobGraveUI::Myself());
    else if (copy->bId == BESIEGE_CITY)
        SceneMng::addMidUI(BesiegeCityUI::Myself());
}
