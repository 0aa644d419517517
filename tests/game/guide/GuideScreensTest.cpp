#include "GuideFixture.h"

#include "engine/display/Image.h"
#include "game/modules/copy/CopyChooseUI.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/copy/CopyIntoUIRender.h"
#include "game/modules/copy/CopyUI.h"
#include "game/modules/guide/GuideUI.h"
#include "game/modules/tips/HeroTips.h"
#include "game/modules/world/WorldUI.h"

#include <gtest/gtest.h>

namespace {

// The screens that ask for the tutorial, with the tutorial connected: where the overlay points.
class GuideScreens : public GuideTest {
protected:
    void SetUp() override {
        GuideTest::SetUp();
        WorldUI::connect();
        GuideMng::connect();
    }
    static bool points(const engine::DisplayObject* at, int word) {
        if (!GuideUI::isPopUp() || !at) return false;
        const auto ui = GuideUI::Myself();
        const auto& img = ui->word();
        return ui->hole() == at->getBounds(SceneMng::index().get()) && img &&
               img->texture() == AssetMng::getTexture("guide_word_" + std::to_string(word + 1));
    }
    void showHub() {
        WorldUI::Myself()->onShow();
        settle();
    }
    void lineUp(int count) {
        for (int i = 0; i < count; ++i)
            addHero(OTHER_HERO, i + 1);
    }
};

TEST_F(GuideScreens, TeamScreenPointsAtTheDueStep) {
    lineUp(5);
    level(4);
    ShareMng::setGeneral(GuideMng::GUIDE_KEY, 3);
    addAward(GuideMng::NEW_PLAYER_AWARD);
    showHub();
    ASSERT_TRUE(GroupUI::isPopUp()) << "the hub shows the team screen";
    EXPECT_TRUE(points(GroupUI::Myself()->get<MyBtn>("getBtn").get(), 12));
    EXPECT_FALSE(SceneMng::isLocked());
    // A hub button closes the overlay before it acts.
    ScreenLinks::tell(ScreenLinks::get().closeGuide);
    EXPECT_FALSE(GuideUI::isPopUp());
}

TEST_F(GuideScreens, GiftBoxStepPointsAtTheHubsBag) {
    lineUp(5);
    level(4);
    ShareMng::setGeneral(GuideMng::GUIDE_KEY, 4);
    addBoxes(GuideMng::NEW_PLAYER_BOX, 1);
    showHub();
    EXPECT_TRUE(points(WorldUI::Myself()->get<MyBtn>("pocketBtn").get(), 14));
    EXPECT_FALSE(SceneMng::isLocked());
}

TEST_F(GuideScreens, FirstFightPointsAtTheDungeonButtonAfterEverySwitch) {
    lineUp(1);
    level(1);
    showHub();
    ASSERT_TRUE(GroupUI::isPopUp());
    EXPECT_TRUE(points(WorldUI::Myself()->getBtnByType(0).get(), 0));
    // The dungeon chooser: no hub hint, the first dungeon instead.
    scenes({{50001, 11}});
    SceneMng::addMidUI(CopyUI::Myself());
    settle();
    ASSERT_TRUE(CopyUI::isPopUp());
    EXPECT_TRUE(points(CopyUI::Myself()->list()->listRenders().front().get(), 1));
    EXPECT_FALSE(SceneMng::isLocked());
}

TEST_F(GuideScreens, SecondFightPointsAtTheHubAgain) {
    lineUp(5);
    level(2);
    ShareMng::setGeneral(GuideMng::GUIDE_KEY, 2);
    showHub();
    EXPECT_TRUE(points(WorldUI::Myself()->getBtnByType(0).get(), 8));
}

TEST_F(GuideScreens, HeroTipsClosingSplitsTheHintOverTwoSlots) {
    lineUp(4);
    level(2);
    ShareMng::setGeneral(GuideMng::GUIDE_KEY, 2);
    scenes({{50001, 11}});
    auto scene = ItemMng::getItemByBId<Scene>(50001, false);
    CopyIntoUI::Myself()->onShow();
    CopyIntoUI::Myself()->show(scene);
    settle();
    const auto ui = CopyIntoUI::Myself();
    EXPECT_TRUE(points(ui->getRenders(2).get(), 44));
    HeroTips::Myself()->show(HeroMng::getOutHeros().front());
    settle();
    HeroTips::Myself()->onClose();
    ASSERT_TRUE(GuideUI::isPopUp());
    const auto hole = GuideUI::Myself()->hole();
    const auto& root = SceneMng::index();
    EXPECT_EQ(hole,
              ui->getRenders(2)->getBounds(root.get()).united(ui->getRenders(5)->getBounds(root.get())));
    EXPECT_FALSE(GuideUI::Myself()->ring()->visible());
    // Another level: the tips close without a hint.
    GuideUI::closeGuide();
    level(3);
    HeroTips::Myself()->show(HeroMng::getOutHeros().front());
    settle();
    HeroTips::Myself()->onClose();
    EXPECT_FALSE(GuideUI::isPopUp());
}

TEST_F(GuideScreens, ADueHintWithoutItsTargetLeavesNoLock) {
    // The scene chooser's second scene is due but the dungeon has only one.
    level(2);
    ShareMng::setGeneral(GuideMng::GUIDE_KEY, 2);
    scenes({{50001, 11}});
    CopyChooseUI::Myself()->show({ItemMng::getItemByBId<Scene>(50001, false)});
    settle();
    EXPECT_FALSE(GuideUI::isPopUp());
    EXPECT_FALSE(SceneMng::isLocked());
}

} // namespace
