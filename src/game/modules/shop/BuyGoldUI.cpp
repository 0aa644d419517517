/*
 * Builds the list of gold packages once, in initialize(), then pages through it, with the back
 * button leading to the team screen.
 */
#include "game/modules/shop/BuyGoldUI.h"

#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
#include "game/common/display/BackToTeam.h"
#include "game/common/items/AppItem.h"
#include "game/common/items/Item.h"
#include "game/configs/AssetMng.h"
#include "game/manager/ItemMng.h"
#include "game/manager/SceneMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/modules/shop/BuyGoldUIRender.h"

namespace {

constexpr PagedListUI::Grid GRID{
    1, BuyGoldUI::PAGE_SIZE, BuyGoldUIRender::WIDTH, BuyGoldUIRender::HEIGHT, 16, 35, 120, 0.8, true};

} // namespace

void BuyGoldUI::initialize() {
    AssetMng::loadTmpTextureAtlas("services", true);
    // Null records are skipped, so packages_ holds no null entry and its size is the number of
    // packages to page through.
    for (const auto& record : ItemMng::takeAppItems())
        if (record) packages_.push_back(std::make_shared<AppItem>(*record));
    buildPaged("Buy.ui", GRID, MyList::renderOf<BuyGoldUIRender>(), true);
    tokens_.push_back(backOn(get<MyBtn>("backBtn")));
}

void BuyGoldUI::onStage() {
    PagedListUI::onStage();
    // The packages do not change after initialize(), so entering the stage only restores the
    // current page, or page 1 without a pager.
    resetPager(jump() ? jump()->curPage : 1);
}

bool BuyGoldUI::onReturn() {
    backToTeam(*this);
    return true;
}
