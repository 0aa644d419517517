/*
 * Draws one team card from its RenderHero entry and turns a tap into the line-up picker or the VIP
 * prompt. draw() hides the nodes of the state it leaves, so the same card can pass between hero,
 * open and locked as new data arrives.
 */
#include "game/modules/group/GroupUIRender.h"

#include "engine/display/Image.h"
#include "engine/display/Rect.h"
#include "game/common/components/CardShow.h"
#include "game/common/items/Monster.h"
#include "game/common/vo/RenderHero.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ConfigMng.h"
#include "game/manager/LangMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/group/GroupUI.h"

class GuideUI;

std::shared_ptr<RenderHero> GroupUIRender::renderHero() const {
    // The pointer form of any_cast gives null on empty or foreign data where the reference form
    // would throw; such a card draws as an open place.
    auto* held = std::any_cast<std::shared_ptr<RenderHero>>(&data());
    return held ? *held : nullptr;
}

void GroupUIRender::draw() {
    auto entry = renderHero();
    if (entry && entry->hero) {
        // The face is made by the base; the entry wraps the hero it shows.
        TouchedBaseSprite::draw();
        card->setData(std::static_pointer_cast<BaseItem>(entry->hero));
        card->setVisible(true);
        if (emptyFrame_) emptyFrame_->setVisible(false);
        if (mark_) mark_->setVisible(false);
        return;
    }
    MyBaseListRender::draw();
    if (card) card->setVisible(false);
    emptyFrame_ = AssetMng::getImg("Main_37", 0, 0, this, 271, 448, emptyFrame_);
    const bool locked = entry && entry->isLock;
    mark_ = locked ? AssetMng::getImg("Main_39", 130, 385, this, 118, 45, mark_)
                   : AssetMng::getImg("Main_38", 205, 385, this, 42, 42, mark_);
    if (emptyFrame_) emptyFrame_->setVisible(true);
    if (mark_) mark_->setVisible(true);
}

engine::DisplayObject* GroupUIRender::hitTest(engine::Point local) {
    if (!visible() || !touchable()) return nullptr;
    if (auto* hit = TouchedBaseSprite::hitTest(local)) return hit;
    // Tested in the card's own units, 272 by 449, before the 0.65 scale the screen sets.
    return engine::Rect{0, 0, WIDTH, HEIGHT}.contains(local) ? this : nullptr;
}

void GroupUIRender::onRenderClick() {
    // The line-up hint may be pointing at this very card, so it goes before the tap's own result
    // appears.
    SceneMng::close<GuideUI>();
    auto entry = renderHero();
    if (entry && entry->isLock) {
        ConfigMng::guideGoldBuy(0, LangMng::VIP_MORE_HERO);
        return;
    }
    GroupUI::Myself()->adjustOutHeros();
}
