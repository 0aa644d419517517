#include "BattleFieldFixture.h"

#include "game/common/components/MyImage.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/items/Monster.h"
#include "game/manager/LangMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/battle/BattleCardShow.h"
#include "game/modules/battle/BattleCardShowRender.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/Person.h"
#include "game/modules/battle/RoleScene.h"

namespace {

class Slots : public BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        slot = BaseSprite::create<BattleCardShowRender>(false);
        root->addChild(slot);
    }
    std::shared_ptr<Person> unit(int hp, int bId = 60015) {
        auto record = this->record<Monster>(bId);
        record->HP = 300;
        auto made = std::make_shared<Person>(record, true, true);
        made->curHP(hp);
        return made;
    }
    std::shared_ptr<BattleCardShowRender> slot;
};

struct StateCase {
    const char* what;
    int unitHp; // -1: no unit
    bool locked;
    int state;
    int shownState;
    bool card, empty, revive, ghost, enabled;
};

// What a slot shows in each display state, with no unit, a living one and a dead one; the revive
// frame and its pulse only on a dead card between fields.
TEST_F(Slots, StateTable) {
    const StateCase cases[] = {
        {"empty edit", -1, false, 0, 0, false, true, false, false, false},
        {"empty locked edit", -1, true, 0, 0, false, false, false, false, false},
        {"living edit", 100, false, 0, 0, true, true, false, false, false},
        {"dead edit", 0, false, 0, 0, true, false, true, false, true},
        {"dead locked edit", 0, true, 0, 0, true, false, true, false, true},
        {"empty play", -1, false, 1, 1, false, false, false, false, false},
        {"living play", 100, false, 1, 1, true, false, false, false, false},
        {"dead play turns ghost", 0, false, 1, 2, false, false, false, true, true},
        {"living ghost", 100, false, 2, 2, false, false, false, true, false},
    };
    for (const auto& c : cases) {
        slot->setVisible(false);
        slot->setLocked(c.locked);
        auto held = c.unitHp >= 0 ? unit(c.unitHp) : nullptr;
        slot->data(held);
        slot->setShowState(c.state);
        EXPECT_EQ(slot->showState(), c.shownState) << c.what;
        if (held) {
            EXPECT_EQ(held->state, c.shownState) << c.what;
        }
        EXPECT_EQ(slot->cardShow()->visible(), c.card) << c.what;
        EXPECT_EQ(slot->emptyFrameShown(), c.empty) << c.what;
        EXPECT_EQ(slot->reviveShown(), c.revive) << c.what;
        EXPECT_EQ(slot->pulsing(), c.revive) << c.what;
        EXPECT_EQ(slot->ghostPlaying(), c.ghost) << c.what;
        // Only an empty position shows itself (emptying is state 0), to take a card.
        EXPECT_EQ(slot->visible(), !held && !c.locked) << c.what;
        EXPECT_EQ(slot->enable, c.enabled) << c.what;
        EXPECT_EQ(slot->draggable(), held != nullptr) << c.what;
        slot->data(nullptr);
        slot->setLocked(false);
    }
}

// A unit brings its own saved state; without one it plays, or is a ghost when dead. The slot's
// display state and the cell's touch state never mix.
TEST_F(Slots, UnitStateAndTouchStateStayApart) {
    auto living = unit(100);
    slot->data(living);
    EXPECT_EQ(slot->showState(), 1);
    auto dead = unit(0);
    slot->data(dead);
    EXPECT_EQ(slot->showState(), 2);
    living->state = 0;
    slot->data(living);
    EXPECT_EQ(slot->showState(), 0);
    slot->setState(1);
    EXPECT_EQ(slot->showState(), 0);
    EXPECT_EQ(living->state, 0);
    slot->setShowState(2);
    EXPECT_EQ(slot->state(), 1);
}

// The drop rectangle: the card while a unit is there, the empty frame otherwise; nothing while
// hidden or locked and empty.
TEST_F(Slots, RectIsEmptyWhileHiddenOrLocked) {
    slot->setPosition(100, 50);
    slot->setScale(0.5, 0.5);
    slot->setShowState(0);
    const auto frame = slot->rect();
    EXPECT_NEAR(frame.x, 100 - 1.5, 0.01);
    EXPECT_NEAR(frame.width, 239 * 0.5, 0.01);
    slot->setLocked(true);
    EXPECT_TRUE(slot->rect().isEmpty());
    slot->setLocked(false);
    slot->setVisible(false);
    EXPECT_TRUE(slot->rect().isEmpty());
    slot->setVisible(true);
    root->setVisible(false);
    EXPECT_TRUE(slot->rect().isEmpty());
    root->setVisible(true);
    slot->data(unit(100));
    EXPECT_FALSE(slot->rect().isEmpty());
    slot->setCollisioned(true);
    EXPECT_DOUBLE_EQ(slot->cardShow()->alpha(), 0.5);
    slot->setCollisioned(false);
    EXPECT_DOUBLE_EQ(slot->cardShow()->alpha(), 1);
}

// The revive frame pulses the card between 0.25 and 0.5 on a 50 ms timer, and gives the card
// back at full alpha when it goes.
TEST_F(Slots, RevivePulse) {
    slot->data(unit(0));
    slot->setShowState(0);
    EXPECT_DOUBLE_EQ(slot->cardShow()->alpha(), 0.25);
    double high = 0;
    for (int i = 0; i < 40; ++i) {
        frames.run(1, 50);
        high = std::max(high, slot->cardShow()->alpha());
    }
    EXPECT_NEAR(high, 0.5, 0.021);
    slot->setShowState(1);
    EXPECT_FALSE(slot->pulsing());
    EXPECT_DOUBLE_EQ(slot->cardShow()->alpha(), 1);
}

// Revival between fields: the price is level x 10 x (revivals + 1); success revives the card with
// 1 of 1 HP, takes the silver and raises every other dead card's price.
class Revival : public BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        scene = BattleScene::Myself();
        BattleMng::myCamp() = 0;
        UserMng::update({13, "50001_2_1"});
        transport().answer(0, "[]");
        // Own: a dead level-20 and a dead level-19 monster card and a living hero.
        ASSERT_TRUE(play(nlohmann::json::array(
            {addPerson(1, {unit(1, 60015, 0, 0, 601), unit(2, 60014, 0, 0, 602), unit(3, 10001, 300, 0, 603)},
                       {unit(11, 60001, 300)})})));
        for (int n = 0; n < 4000 && scene->boutCtrl()->isPlaying(); ++n)
            battleFrames(1);
        transport().posts.clear();
        first = scene->roleLayer()->slotAt(1, true);
        second = scene->roleLayer()->slotAt(2, true);
    }
    std::shared_ptr<BattleScene> scene;
    std::shared_ptr<BattleCardShowRender> first, second;
};

TEST_F(Revival, PriceAndSuccess) {
    ASSERT_EQ(scene->curField(), 3);
    EXPECT_EQ(BattleCardShowRender::revivePrice(20, 1), 400);
    EXPECT_EQ(first->price(), 400);
    EXPECT_EQ(first->priceField()->text(), "400");
    EXPECT_TRUE(first->reviveShown());
    EXPECT_EQ(second->price(), 380);
    EXPECT_FALSE(scene->roleLayer()->slotAt(3, true)->enable);

    first->onRenderClick();
    ASSERT_EQ(commands(), std::vector<int>{11});
    EXPECT_EQ(args(0), nlohmann::json::array({601}));
    transport().answer(0, "[[22,1]]");
    EXPECT_EQ(scene->retrieveNum(), 2);
    auto revived = first->target();
    EXPECT_FALSE(revived->isDead);
    EXPECT_EQ(revived->curHP(), 1);
    EXPECT_EQ(revived->target->HP, 1);
    EXPECT_EQ(first->showState(), 0);
    EXPECT_FALSE(first->reviveShown());
    EXPECT_TRUE(first->emptyFrameShown());
    EXPECT_FALSE(first->enable);
    EXPECT_EQ(user->silver, 600);
    EXPECT_EQ(second->price(), 570);
    EXPECT_EQ(second->priceField()->text(), "570");
}

TEST_F(Revival, NotEnoughSilverOrRefusalChangesNothing) {
    user->silver = 399;
    first->onRenderClick();
    EXPECT_TRUE(commands().empty());
    ASSERT_TRUE(Alert::isPopUp());
    EXPECT_EQ(Alert::Myself()->text(), LangMng::Battle_SILVER_NOT_ENOUGH);
    Alert::Myself()->onClose();

    user->silver = 1000;
    first->onRenderClick();
    ASSERT_EQ(commands(), std::vector<int>{11});
    transport().answer(0, "[[22,0]]");
    EXPECT_TRUE(Alert::isPopUp());
    EXPECT_EQ(scene->retrieveNum(), 1);
    EXPECT_TRUE(first->target()->isDead);
    EXPECT_TRUE(first->reviveShown());
    EXPECT_EQ(user->silver, 1000);
    EXPECT_TRUE(first->touchable());
}

} // namespace
