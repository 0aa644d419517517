// The screens of this folder, as the rest of the client reaches them (SceneMng::show<T>).
#include "game/common/display/ScreenEntry.h"
#include "game/modules/smallGames/BesiegeCityUI.h"
#include "game/modules/smallGames/RobGraveUI.h"
#include "game/modules/smallGames/SmallGamesChooseUI.h"

namespace {

const ScreenEntry::Registered registered{
    ScreenEntry::of<SmallGamesChooseUI>("side-game chooser", {"game.ui"}),
    ScreenEntry::of<RobGraveUI>("grave robbing", {"game_dmcs.ui"}),
    ScreenEntry::of<BesiegeCityUI>("city map", {"game_wghc.ui"}),
};

} // namespace
