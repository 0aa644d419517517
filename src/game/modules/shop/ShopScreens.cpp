// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/shop/BuyGoldUI.h"
#include "game/modules/shop/BuySilverUI.h"
#include "game/modules/shop/VipShowUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<BuyGoldUI>("gold packages", {"Buy.ui"}),
    ScreenEntry::of<BuySilverUI>("silver purchase", {"Buy2.ui"}),
    ScreenEntry::of<VipShowUI>("VIP screen", {"VIP.ui"}),
};

} // namespace
