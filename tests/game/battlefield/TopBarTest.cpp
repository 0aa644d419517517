#include "BattleFieldFixture.h"

#include "engine/display/TextField.h"
#include "engine/display/Touch.h"
#include "game/common/components/MyBtn.h"
#include "game/common/components/MyExChangeMng.h"
#include "game/common/components/MyList.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Buff.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Vip.h"
#include "game/manager/HeroMng.h"
#include "game/manager/LangMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/battle/BattleTopUI.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/BuffRender.h"
#include "game/modules/battle/BuffTip.h"
#include "game/modules/battle/RoleScene.h"

namespace {

class TopBar : public BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        scene = BattleScene::Myself();
        bar = scene->topUI();
    }
    void withVip(int level) {
        auto vip = std::make_shared<Vip>();
        vip->level = level;
        user->vip = level > 0 ? vip : nullptr;
    }
    // The pictures shown of speed1..3 and tip1..2.
    std::vector<int> speedPictures() const {
        std::vector<int> shown;
        for (int i = 1; i <= 3; ++i)
            if (bar->speedPicture(i)->visible()) shown.push_back(i);
        for (int i = 1; i <= 2; ++i)
            if (bar->tipPicture(i)->visible()) shown.push_back(10 + i);
        return shown;
    }
    std::shared_ptr<BattleScene> scene;
    std::shared_ptr<BattleTopUI> bar;
};

struct PressCase {
    int speed, userLevel, vipLevel;
    std::optional<int> next;
};

// The speed button's table: speed 2 opens at level 35, speed 3 with any VIP level, 3 goes back to 1.
TEST(SpeedTable, PressesAndCaps) {
    const PressCase presses[] = {{1, 20, 0, std::nullopt},
                                 {1, 34, 9, std::nullopt},
                                 {1, 35, 0, 2},
                                 {2, 40, 0, 1},
                                 {2, 40, 1, 3},
                                 {3, 40, 1, 1},
                                 {3, 40, 9, 1}};
    for (const auto& c : presses)
        EXPECT_EQ(BattleTopUI::nextSpeed(c.speed, c.userLevel, c.vipLevel), c.next)
            << c.speed << " at level " << c.userLevel << " vip " << c.vipLevel;
    const std::pair<int, int> caps[] = {{0, 1}, {1, 2}, {4, 2}, {5, 3}, {12, 3}};
    for (auto [vip, cap] : caps)
        EXPECT_EQ(BattleTopUI::speedCap(vip), cap) << vip;
}

// The BattleTop layout's parts: speed pictures and hints take no touches; the next-field image waits
// hidden; the counters read 0, 0 and 1/30.
TEST_F(TopBar, BattleTopLayoutBuildsTheBar) {
    ASSERT_TRUE(bar->mulBtn());
    ASSERT_TRUE(bar->nextImg());
    EXPECT_FALSE(bar->nextImg()->visible());
    for (int i = 1; i <= 3; ++i)
        EXPECT_FALSE(bar->speedPicture(i)->touchable());
    EXPECT_FALSE(bar->tipPicture(1)->touchable());
    EXPECT_EQ(bar->cardField()->text(), "0");
    EXPECT_EQ(bar->equipField()->text(), "0");
    EXPECT_EQ(bar->boutField()->text(), "1/30");
    EXPECT_EQ(speedPictures(), (std::vector<int>{1, 11}));
    bar->setDrops(0, 2, 3);
    bar->setDrops(1);
    bar->setDrops(2);
    EXPECT_EQ(bar->cardField()->text(), "3");
    EXPECT_EQ(bar->equipField()->text(), "4");
    bar->setCurBoutNum(7);
    EXPECT_EQ(bar->boutField()->text(), "7/30");
    bar->setGameState(true);
    EXPECT_EQ(bar->boutField()->text(), "1/30");
    EXPECT_TRUE(bar->buffList(true)->visible());
    bar->setGameState(false);
    EXPECT_FALSE(bar->buffList(false)->visible());
}

// Level 40 without VIP cycles 1, 2, 1; with VIP 1: 1, 2, 3, 1; each press sets the controller's rate.
TEST_F(TopBar, SpeedButtonCyclesWithinTheGates) {
    withVip(0);
    scene->onShow();
    bar->pressSpeed();
    EXPECT_EQ(bar->speedLevel(), 2);
    EXPECT_EQ(scene->boutCtrl()->rate(), 2);
    EXPECT_EQ(speedPictures(), (std::vector<int>{2, 12}));
    bar->pressSpeed();
    EXPECT_EQ(bar->speedLevel(), 1);
    withVip(1);
    bar->setAccelerateBtnsVisible(user->vip);
    bar->pressSpeed();
    bar->pressSpeed();
    EXPECT_EQ(bar->speedLevel(), 3);
    EXPECT_EQ(scene->boutCtrl()->rate(), 3);
    EXPECT_EQ(speedPictures(), (std::vector<int>{3}));
    bar->pressSpeed();
    EXPECT_EQ(bar->speedLevel(), 1);

    // Level 20: the alert, and speed 1 stays.
    user->setLevel(20);
    bar->pressSpeed();
    EXPECT_EQ(bar->speedLevel(), 1);
    ASSERT_TRUE(Alert::isPopUp());
    EXPECT_EQ(Alert::Myself()->text(), LangMng::ACCELERATE_2);
}

// A speed left at 3 comes back within the cap of the next show: 2 for VIP 1 to 4, 3 from VIP 5, 1
// without VIP.
TEST_F(TopBar, SpeedOnShowIsCappedByVip) {
    const std::pair<int, int> cases[] = {{3, 2}, {5, 3}, {0, 1}};
    for (auto [vip, expected] : cases) {
        withVip(9);
        scene->onShow();
        while (bar->speedLevel() != 3)
            bar->pressSpeed();
        scene->removeFromParent();
        withVip(vip);
        scene->onShow();
        EXPECT_EQ(bar->speedLevel(), expected) << vip;
        EXPECT_EQ(scene->boutCtrl()->rate(), expected) << vip;
        scene->removeFromParent();
    }
}

// The next-field image flashes between 0.2 and 1 on a 50 ms timer while shown.
TEST_F(TopBar, NextFieldImageFlashes) {
    bar->showGoonBtn();
    EXPECT_TRUE(bar->nextImg()->visible());
    EXPECT_TRUE(bar->flashing());
    double low = 1;
    for (int i = 0; i < 80; ++i) {
        frames.run(1, 50);
        low = std::min(low, bar->nextImg()->alpha());
    }
    EXPECT_NEAR(low, 0.2, 0.041);
    bar->setGameState(false);
    EXPECT_FALSE(bar->nextImg()->visible());
    EXPECT_FALSE(bar->flashing());
}

// A long press on a buff icon opens its tip beside the finger (480 to the left in the right half),
// placed from the touch less the root's offset; the end of the press closes it.
TEST_F(TopBar, BuffTipBesideTheFinger) {
    root->setPosition(40, 20);
    SceneMng::SCALEX() = 2;
    SceneMng::SCALEY() = 2;
    EXPECT_EQ(BuffRender::tipPlace(40 + 2 * 900, 20 + 2 * 100), (engine::Point{420, 130}));
    EXPECT_EQ(BuffRender::tipPlace(40 + 2 * 300, 20 + 2 * 100), (engine::Point{330, 130}));
    SceneMng::SCALEX() = 1;
    SceneMng::SCALEY() = 1;
    root->setPosition(0, 0);

    auto burn = record<Buff>(80001);
    scene->onShow();
    bar->setGameState(true);
    bar->setBuffs({burn, record<Buff>(80002)}, false);
    auto cell = std::dynamic_pointer_cast<BuffRender>(bar->buffList(false)->listRenders()[0]);
    ASSERT_TRUE(cell);
    cell->onLongTouched(true, 900, 100);
    ASSERT_TRUE(BuffTip::shown());
    EXPECT_EQ(BuffTip::Myself()->x(), 420);
    EXPECT_EQ(BuffTip::Myself()->nameField()->text(), burn->name);
    EXPECT_EQ(BuffTip::Myself()->levelField()->text(), "lv2");
    cell->onLongTouched(false);
    EXPECT_FALSE(BuffTip::shown());
    // The right row ends at x 990 and is not cut by a centred clip box.
    double right = 0;
    for (const auto& icon : bar->buffList(false)->listRenders())
        if (icon->visible()) right = std::max(right, icon->getBounds(bar.get()).x + BuffRender::SIZE);
    EXPECT_NEAR(right, 990, 1);
    for (const engine::Sprite* node = bar->buffList(false).get(); node; node = node->parent())
        EXPECT_FALSE(node->clipRect()) << node->name();
}

} // namespace
