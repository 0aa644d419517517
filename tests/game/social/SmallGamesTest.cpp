#include "SocialFixture.h"

#include "game/common/components/MyList.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Copy.h"
#include "game/modules/smallGames/BesiegeCityUI.h"
#include "game/modules/smallGames/RobGraveUI.h"
#include "game/modules/smallGames/SmallGamesChooseUI.h"
#include "game/modules/smallGames/SmallGamesChooseUIRender.h"

namespace {

class SmallGames : public SocialTest {
protected:
    std::shared_ptr<SmallGamesChooseUIRender> cell(std::size_t i) {
        return std::dynamic_pointer_cast<SmallGamesChooseUIRender>(
            SmallGamesChooseUI::Myself()->list()->listRenders().at(i));
    }
};

// The chooser built from "game.ui".
TEST_F(SmallGames, TheChooserListsTheSideGamesAndTakesTouchesOnceTheyHaveSlidIn) {
    auto& ui = *SmallGamesChooseUI::Myself();
    SceneMng::addMidUI(SmallGamesChooseUI::Myself());
    EXPECT_FALSE(ui.touchable());
    frames(40, 17);
    EXPECT_TRUE(ui.touchable());
    ASSERT_EQ(ui.list()->dataProvider().size(), 2u);
    EXPECT_EQ(std::any_cast<std::shared_ptr<Copy>>(ui.list()->dataProvider()[0])->bId, 4981);
    EXPECT_EQ(ui.pageCount(), 1);
    ui.showPage(5);
    EXPECT_EQ(ui.page(), 0);
    // Level 30 opens both.
    EXPECT_EQ(cell(0)->stateTF()->text(), "K");
    EXPECT_TRUE(cell(1)->enable);
}

TEST_F(SmallGames, AGameAboveThePlayersLevelIsGreyedAndTakesNoTap) {
    auto user = signIn();
    user->setLevel(20);
    SceneMng::addMidUI(SmallGamesChooseUI::Myself());
    frames(40, 17);
    EXPECT_EQ(cell(1)->stateTF()->text(), "25I");
    EXPECT_EQ(cell(1)->stateTF()->type(), MyNumTF::RED);
    EXPECT_FALSE(cell(1)->enable);
    cell(1)->onRenderClick();
    EXPECT_FALSE(BesiegeCityUI::isPopUp());
    EXPECT_TRUE(cell(0)->enable);
}

TEST_F(SmallGames, EachGameOpensItsScreenAndBackReturnsToTheChooser) {
    SceneMng::addMidUI(SmallGamesChooseUI::Myself());
    frames(40, 17);
    // The chooser slides its cards out before the game shows.
    cell(0)->onRenderClick();
    EXPECT_TRUE(SmallGamesChooseUI::isPopUp());
    frames(40, 17);
    EXPECT_FALSE(SmallGamesChooseUI::isPopUp());
    EXPECT_TRUE(RobGraveUI::isPopUp());
    EXPECT_TRUE(RobGraveUI::Myself()->onReturn());
    frames(40, 17);
    EXPECT_FALSE(RobGraveUI::isPopUp());
    EXPECT_TRUE(SmallGamesChooseUI::isPopUp());
    frames(40, 17);
    cell(1)->onRenderClick();
    frames(40, 17);
    EXPECT_TRUE(BesiegeCityUI::isPopUp());
    BesiegeCityUI::Myself()->onReturn();
    frames(40, 17);
    EXPECT_TRUE(SmallGamesChooseUI::isPopUp());
    // Without a team screen the chooser's own back slides the cards out, then closes.
    EXPECT_TRUE(SmallGamesChooseUI::Myself()->onReturn());
    EXPECT_TRUE(SmallGamesChooseUI::isPopUp());
    frames(40, 17);
    EXPECT_FALSE(SmallGamesChooseUI::isPopUp());
}

TEST_F(SmallGames, BackGoesToTheTeamScreenWhenThereIsOne) {
    auto team = SmallGamesChooseUI::Myself();
    bool asked = false;
    ScreenLinks::get().groupUI = [&]() -> std::shared_ptr<BaseUI> {
        asked = true;
        return RobGraveUI::Myself();
    };
    SceneMng::addMidUI(team);
    frames(40, 17);
    team->onReturn();
    frames(40, 17);
    EXPECT_TRUE(asked);
    EXPECT_FALSE(SmallGamesChooseUI::isPopUp());
}

} // namespace
