/*
 * Offers the side-game dungeons as paged cards and gives the formation screen its links for a
 * siege. The base class does the paging and reads the cards through itemCount and itemAt.
 */
#include "game/modules/smallGames/SmallGamesChooseUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/items/Copy.h"
#include "game/configs/AssetMng.h"
#include "game/manager/BesiegeCityMng.h"
#include "game/manager/CopyMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/smallGames/BesiegeCityUI.h"
#include "game/modules/smallGames/SmallGamesChooseUIRender.h"

namespace {

// The four columns have to agree with PAGE_SIZE, which the constructor hands to the base.
constexpr PagedListUI::Grid GRID{
    1, 4, SmallGamesChooseUIRender::WIDTH, SmallGamesChooseUIRender::HEIGHT, 24, 0, 150, 0.9, true};

} // namespace

void SmallGamesChooseUI::connect() {
    // The formation of a city's siege starts it here and goes back to the map.
    CopyIntoUI::Links& formation = CopyIntoUI::links();
    formation.besiegeChallenge = [](int city) { BesiegeCityMng::besiegeChallenge(city); };
    formation.besiegeScreen = [] { return std::static_pointer_cast<BaseUI>(BesiegeCityUI::Myself()); };
}

void SmallGamesChooseUI::initialize() {
    AssetMng::loadTmpTextureAtlas("smallGames", true);
    buildPaged("game.ui", GRID, MyList::renderOf<SmallGamesChooseUIRender>(), false);
    tokens_.push_back(backOn(get<MyBtn>("backBtn")));
}

void SmallGamesChooseUI::onStage() {
    // Filled before the base runs, since the pages are built from this list.
    copys_ = CopyMng::getMyCopysByType(Copy::SMALL_GAME);
    PagedListUI::onStage();
    // Without a pager the list opens at page 1.
    resetPager(jump() ? jump()->lastPage() : 1);
}

bool SmallGamesChooseUI::onReturn() {
    // An unset team screen link leaves nothing to go back to, so the screen just closes.
    if (const auto& group = ScreenLinks::get().groupUI)
        SceneMng::addMidUI(group());
    else
        onDelayClose();
    return true;
}
