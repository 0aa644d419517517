#pragma once

#include "game/common/display/BaseUI.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"

// The back road of the team screen's feature screens: the team screen on the mid layer, or, while
// it is not built, the screen just closes.
inline void backToTeam(BaseUI& screen) {
    if (const auto& group = ScreenLinks::get().groupUI)
        SceneMng::addMidUI(group());
    else
        screen.onDelayClose();
}
