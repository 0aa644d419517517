#pragma once

#include "game/modules/guide/GuideMng.h"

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
    return GuideMng::checkFunctionGuide() == FUNCTION_EQUIP;
}

} // namespace EquipGuide
