// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/auction/AuctionChooseUI.h"
#include "game/modules/auction/AuctionHeroTip.h"
#include "game/modules/auction/AuctionNameSearchUI.h"
#include "game/modules/auction/AuctionPropTip.h"
#include "game/modules/auction/AuctionScrollSearchUI.h"
#include "game/modules/auction/AuctionSellUI.h"
#include "game/modules/auction/AuctionUI.h"

namespace {

// Built with the program's static objects, so only screen types are named here and no instance is
// touched. PaiMH1.ui, PaiMH3.ui and PaiMH4.ui repeat what those screens pass to generateUI(), and
// the two tips name theirs in their constructors; renaming a layout means changing both places.
const ScreenEntry::Registered registered{
    ScreenEntry::of<AuctionUI>("auction house", {"PaiMH.ui"}),
    ScreenEntry::of<AuctionSellUI>("auction sale", {"PaiMH1.ui"}),
    ScreenEntry::of<AuctionHeroTip>("auction hero tip", {"PaiMH2.ui"}),
    ScreenEntry::of<AuctionPropTip>("auction item tip", {"PaiMH2a.ui"}),
    ScreenEntry::of<AuctionScrollSearchUI>("auction search", {"PaiMH3.ui"}),
    ScreenEntry::of<AuctionNameSearchUI>("auction name search", {"PaiMH4.ui"}),
    ScreenEntry::of<AuctionChooseUI>("auction sale chooser", {"Second2.ui"}),
};

} // namespace
