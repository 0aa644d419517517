#pragma once

#include "game/manager/GuideLinks.h"
#include "game/manager/SceneMng.h"

namespace engine {
class DisplayObject;
}

// The equip step of the function tutorial, as the equipment screen and its chooser drive it.
namespace EquipGuide {

inline constexpr int FUNCTION_EQUIP = 5;
inline constexpr int STEP_DONE = 8;
inline constexpr int WORD_CELL = 19;
inline constexpr int WORD_YES = 20;
inline constexpr int WORD_SLOT = 30;
inline constexpr int WORD_CONFIRM = 32;
inline constexpr int WORD_BACK = 33;

inline bool due() {
    return GuideLinks::check(GuideLinks::get().checkFunctionGuide) == FUNCTION_EQUIP;
}

// Points at `target`; without one (nothing on the page) no word can release the lock the screen
// took for it, so the lock goes at once.
inline void showOrUnlock(engine::DisplayObject* target, int word) {
    if (target && GuideLinks::get().showGuide)
        GuideLinks::show(target, word);
    else
        SceneMng::lockScreen(false);
}

} // namespace EquipGuide
