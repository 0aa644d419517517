// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/sell/SellUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<SellUI>("selling", {"Sell.ui"}),
};

} // namespace
