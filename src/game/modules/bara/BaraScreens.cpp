// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/bara/BaraEffectUI.h"
#include "game/modules/bara/BaraUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<BaraUI>("soul splitting", {"Liehun.ui"}),
    ScreenEntry::of<BaraEffectUI>("soul splitting result", {"Second3.ui"}),
};

} // namespace
