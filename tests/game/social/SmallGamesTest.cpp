/*
 * Drives the side-game chooser through the scene manager and checks what it lists, which cards a
 * player may open, how it leads to a game and back, and how it pages. Each test adds the shared
 * chooser instance as a middle screen and runs frames until the slide-in is over before it works
 * with the cards. The base fixture signs in a level 30 player, and a derived fixture adds item
 * records so that the list needs a second page.
 */
#include "SocialFixture.h"

#include "engine/display/TouchProcessor.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyJump.h"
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
    // The card at place i of the page now shown. at() throws when the page has no such place, and
    // the cast gives null for a renderer of another type.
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
    // 40 frames of 17 ms make 680 ms, enough for the slide to finish; the other waits in these
    // tests use the same span.
    frames(40, 17);
    EXPECT_TRUE(ui.touchable());
    ASSERT_EQ(ui.list()->dataProvider().size(), 2u);
    // any_cast needs the exact stored type, so the entry must hold a shared_ptr<Copy>; a pointer
    // to a derived or base class would throw.
    EXPECT_EQ(std::any_cast<std::shared_ptr<Copy>>(ui.list()->dataProvider()[0])->bId, 4981);
    EXPECT_EQ(ui.maxPage(), 1);
    EXPECT_EQ(ui.pageLab()->text(), "1/1");
    // Level 30 opens both.
    EXPECT_EQ(cell(0)->stateTF()->text(), "K");
    EXPECT_TRUE(cell(1)->enable);
}

TEST_F(SmallGames, AGameAboveThePlayersLevelIsGreyedAndTakesNoTap) {
    auto user = signIn();
    // Lowered before the chooser is shown. Level 20 is under the 25 that the second card shows,
    // while the first game stays open.
    user->setLevel(20);
    SceneMng::addMidUI(SmallGamesChooseUI::Myself());
    frames(40, 17);
    EXPECT_EQ(cell(1)->stateTF()->text(), "25I");
    EXPECT_EQ(cell(1)->stateTF()->type(), MyNumTF::RED);
    EXPECT_FALSE(cell(1)->enable);
    // Calls the click handler directly, past the touch handling, so the card itself has to refuse.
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
    // The reopened chooser slides in again, so its cards get the same time as before.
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
    // Any screen can play the team screen here, since the test only checks that the link was asked
    // and that the chooser went away.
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

// Six side games: two pages, turned by a swipe and the arrows as in the other lists, and the chooser
// opens again at the page last shown.
class ManySmallGames : public SmallGames {
protected:
    // Called from the base SetUp while the item config is loaded. The loop adds the ids 4983 to
    // 4986 to the two sample games; six games at four a page make two pages.
    std::string extraItems() const override {
        std::string more;
        for (int i = 3; i <= 6; ++i)
            more += "\n498" + std::to_string(i) + "_4:#名称:游戏" + std::to_string(i) +
                    "##等级:1##场景:50025##类型:4##排序:" + std::to_string(i) +
                    "##开放时间:0##形象:copy9##名字形象:copy9#\n";
        return more;
    }
};

TEST_F(ManySmallGames, TheChooserPagesAndSwipes) {
    // The pointer is hit-tested by coordinates, so the screens must hang on the real stage. The
    // other tests call the handlers directly and do without it.
    frames_->stage().addChild(root);
    engine::TouchProcessor touches(frames_->stage());
    auto& ui = *SmallGamesChooseUI::Myself();
    SceneMng::addMidUI(SmallGamesChooseUI::Myself());
    frames(40, 17);
    ASSERT_EQ(ui.pageLab()->text(), "1/2");
    EXPECT_EQ(ui.list()->dataProvider().size(), 4u);
    EXPECT_TRUE(ui.find<MyBtn>("rightBtn")->visible());
    EXPECT_FALSE(ui.find<MyBtn>("leftBtn")->visible());
    // A swipe to the left across a card turns to the next page.
    const auto card = cell(1)->getBounds(nullptr);
    const double x = card.x + card.width / 2, y = card.y + card.height / 2;
    touches.pointerDown(x, y);
    // Ten steps of 30 take the pointer 300 to the left, and the release comes at that same point,
    // so it adds no jump of its own.
    for (int i = 1; i <= 10; ++i)
        touches.pointerMove(x - 30 * i, y);
    touches.pointerUp(x - 300, y);
    frames(1);
    EXPECT_EQ(ui.pageLab()->text(), "2/2");
    ASSERT_EQ(ui.list()->dataProvider().size(), 2u);
    // Page 2 holds the fifth and sixth game, so its place 1 is the last one, 4986.
    EXPECT_EQ(std::any_cast<std::shared_ptr<Copy>>(ui.list()->dataProvider()[1])->bId, 4986);
    EXPECT_FALSE(RobGraveUI::isPopUp()); // the swipe was no tap
    EXPECT_TRUE(ui.find<MyBtn>("leftBtn")->visible());
    // Closed and opened again: the page last shown.
    EXPECT_TRUE(ui.onReturn());
    frames(40, 17);
    ASSERT_FALSE(SmallGamesChooseUI::isPopUp());
    SceneMng::addMidUI(SmallGamesChooseUI::Myself());
    frames(40, 17);
    EXPECT_EQ(ui.curPage(), 2);
    ui.jump()->turnLeft(false);
    EXPECT_EQ(std::any_cast<std::shared_ptr<Copy>>(ui.list()->dataProvider()[0])->bId, 4981);
}

} // namespace
