#include "BattleFieldFixture.h"

#include "engine/display/Quad.h"
#include "game/common/components/MyExChangeMng.h"
#include "game/common/components/MyImage.h"
#include "game/common/items/Hero.h"
#include "game/common/items/Scene.h"
#include "game/configs/FileMng.h"
#include "game/manager/HeroMng.h"
#include "game/manager/ScreenLinks.h"
#include "game/modules/battle/BattleCardShow.h"
#include "game/modules/battle/BattleCardShowRender.h"
#include "game/modules/battle/BattleTopUI.h"
#include "game/modules/battle/BoutCtrl.h"
#include "game/modules/battle/GroundScene.h"
#include "game/modules/battle/InterludeAnimationScene.h"
#include "game/modules/battle/Person.h"
#include "game/modules/battle/RoleScene.h"
#include "game/modules/battle/ScreenEffectScene.h"

namespace {

class Field : public BattleField {
protected:
    void SetUp() override {
        BattleField::SetUp();
        scene = BattleScene::Myself();
        ScreenLinks::get().showHub = [this] { ++hubs; };
    }
    // What a caller does to enter a battle: the camp, then the place.
    void enter(const std::string& place, int camp = 0) {
        BattleMng::myCamp() = camp;
        UserMng::update({13, place});
    }
    // Battle frames until nothing plays.
    void playOut() {
        for (int n = 0; n < 4000 && scene->boutCtrl()->isPlaying(); ++n)
            battleFrames(1);
    }
    std::shared_ptr<BattleCardShowRender> slot(int position, bool isLeft = true) {
        return scene->roleLayer()->slotAt(position, isLeft);
    }

    std::shared_ptr<BattleScene> scene;
    int hubs = 0;
};

struct PlaceCase {
    const char* place;
    std::optional<BattleScene::Place> parsed;
};

// The place string: scene id, field and an optional revival count, each a whole number.
TEST(PlaceTable, ParsesWholeNumbersOnly) {
    using P = BattleScene::Place;
    const PlaceCase cases[] = {
        {"5999_1", P{5999, 1, 0}},    {"50001_2_1", P{50001, 2, 1}}, {"5998_3_0", P{5998, 3, 0}},
        {"", std::nullopt},           {"5999", std::nullopt},        {"5999_", std::nullopt},
        {"_1", std::nullopt},         {"5999_0", std::nullopt},      {"5999_1_-1", std::nullopt},
        {"5999_1_2_3", std::nullopt}, {"5999_x", std::nullopt},      {"5999_1.5", std::nullopt},
        {" 5999_1", std::nullopt},    {"-5_1", std::nullopt},        {"5999_1_", std::nullopt},
        {"5999__1", std::nullopt},    {"5999_1e9999", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto got = BattleScene::parsePlace(c.place);
        ASSERT_EQ(got.has_value(), c.parsed.has_value()) << '"' << c.place << '"';
        if (got) {
            EXPECT_EQ(got->sceneId, c.parsed->sceneId) << c.place;
            EXPECT_EQ(got->field, c.parsed->field) << c.place;
            EXPECT_EQ(got->retrieveNum, c.parsed->retrieveNum) << c.place;
        }
    }
}

// A place opens its scene at its field with its revivals, and asks for that field.
TEST_F(Field, PlaceOpensTheSceneAtItsField) {
    enter("50001_2_1");
    ASSERT_TRUE(scene->isPopUp());
    ASSERT_TRUE(scene->scene());
    EXPECT_EQ(scene->scene()->bId, 50001);
    EXPECT_EQ(scene->curField(), 2);
    EXPECT_EQ(scene->startField(), 2);
    EXPECT_EQ(scene->retrieveNum(), 1);
    EXPECT_EQ(commands(), std::vector<int>{12});
    EXPECT_EQ(args(0), nlohmann::json::array({2}));
    EXPECT_TRUE(scene->waitsForCmds());

    transport().answer(0, "[]");
    enter("5999_1");
    EXPECT_EQ(scene->retrieveNum(), 0);
    EXPECT_TRUE(scene->scene()->isJJC());
}

// A place naming no scene, or malformed, is logged and the player goes back to the hub.
TEST_F(Field, BadPlaceReturnsToTheHub) {
    for (const char* place : {"4242_1", "abc", "5999_0"}) {
        hubs = 0;
        enter(place);
        frames.run(2, 17);
        EXPECT_EQ(user->inPlace, "") << place;
        EXPECT_EQ(hubs, 1) << place;
        EXPECT_TRUE(commands().empty()) << place;
    }
    EXPECT_TRUE(noted("返回主城"));
}

// Two maps on one atlas read it once; the same map twice builds its ground once; another atlas
// lets the first go.
TEST_F(Field, MapsShareTheirAtlas) {
    std::map<std::string, int> reads;
    AssetMng::readFile() = [&reads](const std::string& path) {
        ++reads[path];
        return FileMng::getATFBytes(path);
    };
    const auto& ground = scene->groundMidLayer();
    // Each load asks for its field; the request is answered before the next load.
    const auto load = [this](const std::string& place) {
        enter(place);
        transport().answer(transport().posts.size() - 1, "[]");
    };
    load("50001_1"); // map1 on warmap1
    EXPECT_EQ(reads["assets/atf/pc/warmap1.atf"], 1);
    EXPECT_EQ(ground->builds(), 1);
    EXPECT_TRUE(AssetMng::getTexture("warmap1_pass"));
    EXPECT_EQ(ground->numChildren(), 4);
    load("50004_1"); // map2 on warmap1
    EXPECT_EQ(reads["assets/atf/pc/warmap1.atf"], 1);
    EXPECT_EQ(ground->builds(), 2);
    load("50005_1"); // map2 again
    EXPECT_EQ(ground->builds(), 2);
    load("50007_1"); // map3 on warmap2
    EXPECT_EQ(reads["assets/atf/pc/warmap2.atf"], 1);
    EXPECT_FALSE(AssetMng::getTexture("warmap1_pass"));
    EXPECT_EQ(scene->lastAtlas(), "warmap2");
    EXPECT_EQ(commands(), (std::vector<int>{12, 12, 12, 12}));
}

// A scene whose map has no entry is still fought: on a plain ground, with its field asked for.
TEST_F(Field, MissingMapGivesPlainGround) {
    ItemMng::getItemByBId<Scene>(50002, false)->map = "nomap";
    enter("50002_1");
    EXPECT_EQ(scene->groundMidLayer()->shownMap(), "");
    EXPECT_EQ(scene->groundMidLayer()->numChildren(), 1);
    EXPECT_EQ(commands(), std::vector<int>{12});
}

// A replay asks for nothing: its list plays at once, and a list without an end command ends the
// playback instead of asking for a next field.
TEST_F(Field, ReplaySendsNoCommand12) {
    enter("5999_1", -1);
    ASSERT_TRUE(play(nlohmann::json::array({field()})));
    EXPECT_TRUE(scene->boutCtrl()->isPlaying());
    battleFrames(1);
    EXPECT_EQ(BattleMng::myCamp(), -1);
    EXPECT_EQ(scene->roleLayer()->myExchangeMng(), nullptr);
    playOut();
    frames.run(2, 17);
    EXPECT_TRUE(commands().empty());
    EXPECT_FALSE(scene->topUI()->nextImg()->visible());
    EXPECT_EQ(user->inPlace, "");
    EXPECT_EQ(hubs, 1);
}

// A live field's list that is missing or not playable is logged and takes the player back to
// the hub: no other list is coming for that field.
TEST_F(Field, RefusedListReturnsToTheHub) {
    const struct {
        const char* what;
        nlohmann::json data;
    } cases[] = {
        {"no list", nlohmann::json::array()},
        {"an empty list", nlohmann::json::array({nlohmann::json::array()})},
        {"a list not opened by its units",
         nlohmann::json::array({nlohmann::json::array({{2, 1, -1, {11}, {5}}, field()})})},
        {"a list that is not an array", nlohmann::json::array({"x"})},
    };
    for (const auto& c : cases) {
        hubs = 0;
        notes.clear();
        enter("50001_1");
        transport().answer(transport().posts.size() - 1, "[]");
        ASSERT_TRUE(scene->waitsForCmds()) << c.what;
        EXPECT_FALSE(BattleMng::updateBattleCmds(c.data)) << c.what;
        EXPECT_FALSE(scene->waitsForCmds()) << c.what;
        frames.run(2, 17);
        EXPECT_EQ(user->inPlace, "") << c.what;
        EXPECT_EQ(hubs, 1) << c.what;
        EXPECT_TRUE(noted(BattleMng::ILLEGAL_CMDS)) << c.what;
        EXPECT_TRUE(noted("返回主城")) << c.what;
    }
}

// A field's units: the player's side from the camp, slots filled, enemies entering; after the
// field: bars hidden, only the player's side editable, the next-field image flashing.
TEST_F(Field, FieldCompleteOpensTheLineUpEdit) {
    enter("50001_1");
    transport().answer(0, "[]");
    ASSERT_TRUE(play(nlohmann::json::array({field()})));
    battleFrames(1);
    EXPECT_EQ(BattleMng::myCamp(), 1);
    EXPECT_FALSE(scene->waitsForCmds());
    ASSERT_TRUE(slot(1)->target());
    EXPECT_TRUE(slot(1)->target()->isMine);
    EXPECT_FALSE(slot(4)->target());
    EXPECT_EQ(scene->roleLayer()->myExchangeMng(), scene->roleLayer()->exchangeMng(true));
    playOut();
    EXPECT_EQ(scene->curField(), 2);
    EXPECT_TRUE(scene->topUI()->nextImg()->visible());
    EXPECT_FALSE(slot(1)->cardShow()->bloodBar()->visible());
    for (int p = 1; p <= 6; ++p) {
        EXPECT_TRUE(slot(p, true)->touchable()) << p;
        EXPECT_FALSE(slot(p, false)->touchable()) << p;
        EXPECT_EQ(slot(p, true)->showState(), BattleCardShowRender::EDIT) << p;
    }
    EXPECT_TRUE(slot(4)->emptyFrameShown());
    EXPECT_FALSE(scene->roleLayer()->myExchangeMng()->changed);
}

class NextField : public Field {
protected:
    void SetUp() override {
        Field::SetUp();
        enter("50001_1");
        transport().answer(0, "[]");
        ASSERT_TRUE(play(nlohmann::json::array({field()})));
        playOut();
        transport().posts.clear();
    }
    MyExChangeMng& exchange() { return *scene->roleLayer()->myExchangeMng(); }
};

// Unchanged line-up: only command 12 with the new field; state 1 hides the image and ends the
// edit.
TEST_F(NextField, UnchangedLineUpSendsOnly12) {
    scene->topUI()->requestNextField();
    EXPECT_EQ(commands(), std::vector<int>{12});
    EXPECT_EQ(args(0), nlohmann::json::array({2}));
    EXPECT_EQ(played("44"), 1);
    transport().answer(0, "[]");
    EXPECT_FALSE(scene->topUI()->nextImg()->visible());
    EXPECT_FALSE(slot(1)->touchable());
    EXPECT_EQ(slot(1)->showState(), BattleCardShowRender::PLAY);
}

// Changed line-up: command 8 first; a refusal stops there with the image left; success moves the
// deployed heroes and then asks for the field.
TEST_F(NextField, ChangedLineUpSends8Then12) {
    auto hero = record<Hero>(10001);
    hero->id = 501;
    hero->state = 1;
    HeroMng::setAllHeros(nlohmann::json::array({nlohmann::json::array()}));
    HeroMng::update(std::vector<std::shared_ptr<Hero>>{hero});
    ASSERT_TRUE(HeroMng::getHeroById(501));
    auto a = slot(1)->data();
    slot(1)->setData(slot(2)->data());
    slot(2)->setData(a);
    exchange().changed = true;

    scene->topUI()->requestNextField();
    EXPECT_EQ(commands(), std::vector<int>{8});
    transport().answer(0, "[[22,0]]");
    EXPECT_EQ(commands(), std::vector<int>{8});
    EXPECT_TRUE(scene->topUI()->nextImg()->visible());
    EXPECT_TRUE(slot(1)->touchable());

    scene->topUI()->requestNextField();
    ASSERT_EQ(commands(), (std::vector<int>{8, 8}));
    EXPECT_EQ(args(1)[0], nlohmann::json::array({502, 1}));
    transport().answer(1, "[[22,1]]");
    EXPECT_EQ(commands(), (std::vector<int>{8, 8, 12}));
    ASSERT_TRUE(HeroMng::getHeroById(501));
    EXPECT_EQ(HeroMng::getHeroById(501)->state, 2);
    EXPECT_FALSE(exchange().changed);
}

// Whatever command 12 completed with, the next list's units close the prompt.
TEST_F(NextField, NextListHidesTheImage) {
    scene->topUI()->requestNextField();
    transport().answer(0, "[[22,3]]");
    EXPECT_TRUE(scene->topUI()->nextImg()->visible());
    ASSERT_TRUE(play(nlohmann::json::array({field()})));
    battleFrames(1);
    EXPECT_FALSE(scene->topUI()->nextImg()->visible());
    EXPECT_FALSE(scene->topUI()->flashing());
}

// Between fields no list is awaited: a malformed one is logged and the player stays to go on.
TEST_F(NextField, StrayRefusedListKeepsTheLineUpEdit) {
    EXPECT_FALSE(BattleMng::updateBattleCmds(nlohmann::json::array({nlohmann::json::array()})));
    frames.run(2, 17);
    EXPECT_EQ(hubs, 0);
    EXPECT_FALSE(user->inPlace.empty());
    EXPECT_TRUE(scene->topUI()->nextImg()->visible());
    EXPECT_TRUE(noted(BattleMng::ILLEGAL_CMDS));
}

// The line-up of command 8 after a swap: each own unit at the position of the slot now holding it.
TEST_F(NextField, OutStateHerosAfterASwap) {
    EXPECT_EQ(scene->roleLayer()->getOutStateHeros(),
              nlohmann::json::parse("[[501,1],[502,2],[503,3],[504,5],[505,6]]"));
    auto first = slot(1)->target();
    auto a = slot(1)->data();
    slot(1)->setData(slot(6)->data());
    slot(6)->setData(a);
    EXPECT_EQ(scene->roleLayer()->getOutStateHeros(),
              nlohmann::json::parse("[[505,1],[502,2],[503,3],[504,5],[501,6]]"));
    // The unit follows its new slot: its numbers fly to it, its state came along.
    EXPECT_EQ(first->content().get(), slot(6).get());
    EXPECT_EQ(first->flyPoint.x, 60 + Person::FLY_OFFSET.x);
    EXPECT_EQ(slot(6)->showState(), BattleCardShowRender::EDIT);
    // An empty position swapped with a card.
    a = slot(4)->data();
    slot(4)->setData(slot(2)->data());
    slot(2)->setData(a);
    EXPECT_EQ(scene->roleLayer()->getOutStateHeros(),
              nlohmann::json::parse("[[505,1],[503,3],[502,4],[504,5],[501,6]]"));
    EXPECT_TRUE(slot(2)->emptyFrameShown());
}

// A load clears what dropped actions left: the shake offset, the tint, the curtain and white
// cover, the banner, the effects and the queue.
TEST_F(Field, LoadUndoesWhatActionsLeft) {
    enter("50001_1");
    scene->setPosition(12, -7);
    scene->roleLayer()->setBgQuad(4);
    scene->screenEffectLayer()->setBlack(6);
    scene->screenEffectLayer()->setWhite(30);
    scene->topEffectLayer()->init(2);
    scene->effectLayer()->addChild(engine::Sprite::create());
    slot(1)->setX(999);
    enter("50004_1");
    EXPECT_EQ(scene->x(), 0);
    EXPECT_EQ(scene->y(), 0);
    EXPECT_EQ(scene->roleLayer()->bgLevel(), 0);
    EXPECT_FALSE(scene->roleLayer()->bgQuad()->visible());
    EXPECT_FALSE(scene->screenEffectLayer()->visible());
    EXPECT_FALSE(scene->topEffectLayer()->visible());
    EXPECT_EQ(scene->effectLayer()->numChildren(), 0);
    EXPECT_EQ(slot(1)->x(), 340);
    EXPECT_FALSE(scene->boutCtrl()->isPlaying());
}

// Position 5 follows the player's hero count at every scene load.
TEST_F(Field, FifthPositionLockFollowsNumHeros) {
    user->numHeros = 5;
    enter("50001_1");
    EXPECT_TRUE(slot(5, true)->locked());
    EXPECT_TRUE(slot(5, false)->locked());
    user->numHeros = 6;
    enter("50001_1");
    EXPECT_FALSE(slot(5, true)->locked());
    EXPECT_FALSE(slot(5, false)->locked());
}

} // namespace
