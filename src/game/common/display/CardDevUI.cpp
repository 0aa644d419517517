/*
 * Makes back lead to another screen before this one is left, and drops repeated closes.
 */
#include "game/common/display/CardDevUI.h"

#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"

bool CardDevUI::onReturn() {
    const auto& group = ScreenLinks::get().groupUI;
    if (auto screen = group ? group() : nullptr) SceneMng::addMidUI(screen);
    onLeave();
    return true;
}

void CardDevUI::onDelayClose(std::function<void()> recall) {
    // Passing a second close on would replace the pending recall and restart the zoom-out.
    if (isClosing()) return;
    BaseUI::onDelayClose(std::move(recall));
}
