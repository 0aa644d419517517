/*
 * Draws a dungeon card from the Copy in its data and passes a tap on to CopyUI::tapped. The
 * dungeon last opened is shared by the cards through GameContext, not held by one of them.
 */
#include "game/modules/copy/CopyUIRender.h"

#include "game/GameContext.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Copy.h"
#include "game/common/items/Scene.h"
#include "game/modules/copy/CopyUI.h"

std::shared_ptr<Copy>& CopyUIRender::last() {
    return GameContext::state<State>().last;
}

std::shared_ptr<Copy> CopyUIRender::copy() const {
    auto* held = std::any_cast<std::shared_ptr<Copy>>(&data());
    return held ? *held : nullptr;
}

void CopyUIRender::draw() {
    MyBaseListRender::draw();
    auto shown = copy();
    if (!shown) return;
    shown->reset();
    const auto scenes = shown->scenes();
    const auto first = scenes.empty() ? nullptr : scenes.front();
    drawCard(shown->renderRole(), first ? first->boss() : nullptr, shown->nameRole);
    // The cost is worked out even when it stays hidden, so a dungeon without scenes needs the 0
    // instead of reading through a null first.
    showVigour(shown->type == Copy::ACTIVITY && shown->activeType == 0 && first,
               first ? first->requiredVigour : 0);
    if (!stateLab_) stateLab_ = MyNumTF::getMyNumTF(136, 470, this, MyNumTF::GREEN, true);
    stateLab_->setType(shown->stateLabColor());
    stateLab_->setText(shown->state());
    setCardEnabled(shown->enable());
}

void CopyUIRender::onRenderClick() {
    if (auto shown = copy()) CopyUI::Myself()->tapped(shown, *this);
}
