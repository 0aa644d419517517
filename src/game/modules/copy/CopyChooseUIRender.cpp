/*
 * Draws one scene card on top of the shared dungeon card and sends its tap to the chooser. Whether
 * the scene is locked decides between the vigour badge and the lock, and whether the card takes
 * taps.
 */
#include "game/modules/copy/CopyChooseUIRender.h"

#include "engine/display/Image.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Scene.h"
#include "game/configs/AssetMng.h"
#include "game/modules/copy/CopyChooseUI.h"

std::shared_ptr<Scene> CopyChooseUIRender::scene() const {
    auto* held = std::any_cast<std::shared_ptr<Scene>>(&data());
    // The pointer form of `any_cast` gives null for an empty or different value, so a cell without
    // a scene draws no card.
    return held ? *held : nullptr;
}

void CopyChooseUIRender::draw() {
    MyBaseListRender::draw();
    auto shown = scene();
    if (!shown) return;
    auto copy = shown->copy();
    drawCard(copy ? copy->renderRole() : std::string(), shown->boss(), copy ? copy->nameRole : std::string());
    const bool elite = copy && copy->type == Copy::SPECIAL_STORY;
    if (elite) eliteFlag_ = AssetMng::getImg("specialFlag", 26, 50, this, 64, 64, eliteFlag_);
    // A reused card may still hold the flag of an elite scene, so it is hidden here for others.
    if (eliteFlag_) eliteFlag_->setVisible(elite);
    levelFrame_ = AssetMng::getImg("CardLevel_Frame", 14, 362, this, 246, 47, levelFrame_);
    word_ = AssetMng::getImg("Main_Fuben_Word_01", 50, 185, this, 173, 47, word_);
    if (!sortLab_) sortLab_ = MyNumTF::getMyNumTF(135, 172, this, MyNumTF::SPECIAL, true);
    sortLab_->setText(std::to_string(shown->sort));
    // Added again to lie over the word picture, whose area it overlaps.
    addChild(sortLab_);
    sceneName_ = AssetMng::getImg("cj_" + shown->nameRole, 17, 365, this, 216, 40, sceneName_);
    const bool open = !shown->locked();
    showVigour(open, shown->requiredVigour);
    if (!open) lock_ = AssetMng::getImg("Main_Fuben_Suo", 80, 170, this, 98, 106, lock_);
    if (lock_) lock_->setVisible(!open);
    setCardEnabled(open);
}

void CopyChooseUIRender::onRenderClick() {
    if (auto shown = scene()) CopyChooseUI::Myself()->tapped(shown);
}
