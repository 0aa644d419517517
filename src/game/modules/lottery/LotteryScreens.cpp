// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/lottery/LotteryEffectUI.h"
#include "game/modules/lottery/LotteryUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<LotteryUI>("lottery", {"ChouJ.ui"}),
    ScreenEntry::of<LotteryEffectUI>("lottery result", {"Second3.ui"}),
};

} // namespace
