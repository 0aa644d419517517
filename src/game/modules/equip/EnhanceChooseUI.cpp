/*
 * Supplies the general chooser with the equipment pieces and keeps the choice in their isEnhanced
 * flag, which EnhanceUI reads to find its piece. With a limit of one, a tap on a second piece
 * reaches onLimit, which moves the choice instead of refusing it.
 */
#include "game/modules/equip/EnhanceChooseUI.h"

#include "game/common/items/Prop.h"
#include "game/manager/PropMng.h"
#include "game/modules/equip/EnhanceChooseUIRender.h"
#include "game/modules/equip/EnhanceUI.h"

void EnhanceChooseUI::initialize() {
    buildChooser(MyList::renderOf<EnhanceChooseUIRender>());
}

void EnhanceChooseUI::onStage() {
    BaseChooseUI::onStage();
    fill();
}

std::vector<std::shared_ptr<BaseItem>> EnhanceChooseUI::source() {
    const auto pieces = PropMng::getPropsByType(Prop::EQUIP, 0);
    return {pieces.begin(), pieces.end()};
}

int EnhanceChooseUI::persistentFlag(const BaseItem& item) const {
    auto* prop = dynamic_cast<const Prop*>(&item);
    return prop ? prop->isEnhanced : 0;
}

void EnhanceChooseUI::setPersistentFlag(BaseItem& item, int value) {
    if (auto* prop = dynamic_cast<Prop*>(&item)) prop->isEnhanced = value;
}

void EnhanceChooseUI::onLimit(const std::shared_ptr<BaseItem>& item) {
    // Every chosen entry gives way, also several flagged before; the count stays one.
    for (const auto& listed : items()) {
        // Pieces without the flag are skipped, so only those that lose it are redrawn.
        if (workingFlag(*listed) <= 0) continue;
        setWorkingFlag(*listed, 0);
        if (list()) list()->reDrawRender(listed);
    }
    // Set after the loop, which would otherwise clear it again.
    setWorkingFlag(*item, 1);
    curChooseNum_ = 1;
    setCurChooseNum(0);
    onToggled(item);
}

std::shared_ptr<BaseUI> EnhanceChooseUI::returnScreen() {
    return EnhanceUI::Myself();
}
