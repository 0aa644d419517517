/*
 * Feeds the base chooser with the equipment pieces and maps its two flags to a piece's `other`
 * (the pending set) and `other2` (the choice being edited). Because the two are separate, toggling
 * cells leaves the pending set alone until the choice is agreed. Leaving leads back to the
 * equipment screen, and while the tutorial's equip step is due, hints point first at a cell and
 * then at the yes button.
 */
#include "game/modules/equip/EquipChooseUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/display/TutorialHook.h"
#include "game/common/items/Prop.h"
#include "game/manager/PropMng.h"
#include "game/manager/SceneMng.h"
#include "game/modules/equip/EquipChooseUIRender.h"
#include "game/modules/equip/EquipGuide.h"
#include "game/modules/equip/EquipUI.h"

class GuideUI;

void EquipChooseUI::initialize() {
    buildChooser(MyList::renderOf<EquipChooseUIRender>());
}

void EquipChooseUI::onStage() {
    BaseChooseUI::onStage();
    fill();
}

std::vector<std::shared_ptr<BaseItem>> EquipChooseUI::source() {
    const auto pieces = PropMng::getPropsByType(Prop::EQUIP, 0);
    return {pieces.begin(), pieces.end()};
}

int EquipChooseUI::persistentFlag(const BaseItem& item) const {
    auto* prop = dynamic_cast<const Prop*>(&item);
    return prop ? prop->other : 0;
}

void EquipChooseUI::setPersistentFlag(BaseItem& item, int value) {
    if (auto* prop = dynamic_cast<Prop*>(&item)) prop->other = value;
}

int EquipChooseUI::workingFlag(const BaseItem& item) const {
    auto* prop = dynamic_cast<const Prop*>(&item);
    return prop ? prop->other2 : 0;
}

void EquipChooseUI::setWorkingFlag(BaseItem& item, int value) {
    if (auto* prop = dynamic_cast<Prop*>(&item)) prop->other2 = value;
}

void EquipChooseUI::showReturnScreen() {
    // Set before the screen is added: its show() would otherwise refill `other` from ownership and
    // lose the pending set.
    EquipUI::Myself()->hasChoosed = true;
    SceneMng::addMidUI(EquipUI::Myself());
}

bool EquipChooseUI::lockOnArrival() const {
    return EquipGuide::due();
}

void EquipChooseUI::onArrivedGuide() {
    if (!EquipGuide::due()) return;
    TutorialHook::show(firstCell(), EquipGuide::WORD_CELL);
}

void EquipChooseUI::onChosenGuide() {
    if (EquipGuide::due()) SceneMng::show<GuideUI>(getYesBtn().get(), EquipGuide::WORD_YES);
}
