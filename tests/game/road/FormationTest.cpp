#include "RoadFixture.h"

#include "game/common/components/IconLevelShow.h"
#include "game/common/components/MyExChangeMng.h"
#include "game/common/components/MyList.h"
#include "game/common/vo/RenderHero.h"
#include "game/manager/LangMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/Alert/PocketFullAlert.h"
#include "game/modules/copy/CopyDropViewUI.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/copy/CopyIntoUIRender.h"
#include "game/modules/copy/CopyUI.h"
#include "game/net/NetSendCmd.h"

namespace {

// The formation ("FB2.ui") and its drops dialog ("Second3.ui").
class Formation : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        // Five places: slot 5 is locked.
        heroes({{10001, 1, 1, 0, 1}, {10002, 2, 1, 0, 2}, {10003, 3, 1, 0, 0}, {10004, 4, 1, 0, 0}});
        scenes({{50001, 11}, {50019, 12}});
    }
    void open(int sceneBId, int targetId = -1) {
        auto scene = ItemMng::getItemByBId<Scene>(sceneBId, false);
        if (!scene) {
            scene = std::make_shared<Scene>();
            scene->bId = sceneBId;
        }
        open(scene, targetId);
    }
    void open(const std::shared_ptr<Scene>& scene, int targetId = -1) {
        CopyIntoUI::Myself()->onShow();
        CopyIntoUI::Myself()->show(scene, targetId);
        settle();
    }
    CopyIntoUIRender& slot(int number) { return *CopyIntoUI::Myself()->getRenders(number - 1); }
    // Drags the card of slot `from` onto slot `to` in small steps.
    void drag(int from, int to) {
        const auto a = slot(from).getBounds(nullptr), b = slot(to).getBounds(nullptr);
        const double x0 = a.x + a.width / 2, y0 = a.y + a.height / 2;
        const double x1 = b.x + b.width / 2, y1 = b.y + b.height / 2;
        touches->pointerDown(x0, y0);
        for (int i = 1; i <= 10; ++i)
            touches->pointerMove(x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10);
        touches->pointerUp(x1, y1);
    }
    int heroIn(int number) {
        auto entry = slot(number).renderHero();
        return entry && entry->hero ? entry->hero->id : 0;
    }
    void start() { tapBtn(CopyIntoUI::Myself()->get<MyBtn>("startBtn")); }
    nlohmann::json body(std::size_t i) const { return transport.body(i); }
};

TEST_F(Formation, SlotsFollowTheLineUp) {
    open(50001);
    EXPECT_EQ((std::vector<int>{heroIn(1), heroIn(2), heroIn(3), heroIn(4), heroIn(5), heroIn(6)}),
              (std::vector<int>{1, 2, 0, 0, 0, 0}));
    EXPECT_TRUE(slot(5).locked());
    EXPECT_TRUE(slot(5).unlockBtn()->visible());
    EXPECT_TRUE(slot(5).rect().isEmpty());
    EXPECT_FALSE(slot(3).locked());
    // Six places: the hero of slot 5 stands there.
    user->numHeros = 6;
    HeroMng::getHeroById(4)->state = 5;
    open(50001);
    EXPECT_EQ(heroIn(5), 4);
    EXPECT_FALSE(slot(5).unlockBtn()->visible());
}

// A hero kept in a slot it cannot stand in (the locked slot 5, or one another hero holds) leaves the
// line-up, so nothing counts it as deployed; the start sends the line-up without it first.
TEST_F(Formation, AHeroWithoutAPlaceLeavesTheLineUp) {
    struct Case {
        int places;
        std::vector<int> states; // heroes 1 to 4
        std::vector<int> after;
        const char* sent;
    };
    const Case cases[] = {
        {5, {1, 2, 0, 5}, {1, 2, 0, 0}, R"([8,"p1",[1,1],[2,2]])"},
        {5, {1, 2, 5, 5}, {1, 2, 0, 0}, R"([8,"p1",[1,1],[2,2]])"},
        // Two in slot 2: the first in hero order (the higher quality) keeps it.
        {5, {1, 2, 2, 0}, {1, 0, 2, 0}, R"([8,"p1",[1,1],[3,2]])"},
        {6, {1, 2, 0, 5}, {1, 2, 0, 5}, nullptr},
    };
    for (const Case& c : cases) {
        const std::size_t first = transport.posts.size();
        user->numHeros = c.places;
        for (int id = 1; id <= 4; ++id)
            HeroMng::getHeroById(id)->state = c.states[static_cast<std::size_t>(id - 1)];
        open(50001);
        std::vector<int> after;
        for (int id = 1; id <= 4; ++id)
            after.push_back(HeroMng::getHeroById(id)->state);
        EXPECT_EQ(after, c.after) << c.places;
        EXPECT_EQ(HeroMng::getOutHeros().size(), CopyIntoUI::Myself()->lineUp().size()) << c.places;
        start();
        ASSERT_EQ(transport.posts.size(), first + 1);
        if (c.sent) {
            EXPECT_EQ(body(first), nlohmann::json::parse(c.sent)) << c.places;
            answerLast(OK);
        } else {
            EXPECT_EQ(body(first).at(0), 10) << c.places;
        }
        answerLast(FAILED);
        SceneMng::clearAll();
    }
}

// A card dragged onto an empty slot moves there (its slot follows); onto the locked slot nothing
// happens. The start then sends the line-up of the slots first, as its pairs, then the entry.
TEST_F(Formation, DragToAnEmptySlotThenStartSendsTheLineUpFirst) {
    open(50001);
    drag(1, 3);
    EXPECT_EQ(heroIn(1), 0);
    EXPECT_EQ(heroIn(3), 1);
    EXPECT_EQ(HeroMng::getHeroById(1)->state, 3);
    EXPECT_TRUE(CopyIntoUI::Myself()->exchange().changed);
    EXPECT_EQ(played("44"), 1);
    drag(3, 5);
    EXPECT_EQ(heroIn(3), 1);
    EXPECT_EQ(heroIn(5), 0);
    start();
    EXPECT_EQ(played("31"), 1);
    ASSERT_EQ(commands(), std::vector<int>{8});
    EXPECT_EQ(body(0), nlohmann::json::parse(R"([8,"p1",[2,2],[1,3]])"));
    answerLast(OK);
    ASSERT_EQ(commands(), (std::vector<int>{8, 10}));
    EXPECT_EQ(body(1), nlohmann::json::parse(R"([10,"p1",50001])"));
    EXPECT_TRUE(CopyIntoUI::cancleSilver());
    EXPECT_TRUE(ScreenLinks::ask(ScreenLinks::get().cancleSilver));
    answerLast(OK);
    EXPECT_FALSE(CopyIntoUI::cancleSilver());
    EXPECT_EQ(user->inPlace, "50001_1");
    EXPECT_FALSE(CopyIntoUI::Myself()->exchange().changed);
}

TEST_F(Formation, AFailedLineUpStopsTheStartAndIsSentAgain) {
    open(50001);
    drag(1, 3);
    start();
    answerLast(FAILED);
    EXPECT_EQ(commands(), std::vector<int>{8});
    EXPECT_TRUE(CopyIntoUI::Myself()->exchange().changed);
    EXPECT_EQ(user->inPlace, "");
    start();
    EXPECT_EQ(commands(), (std::vector<int>{8, 8}));
}

TEST_F(Formation, AStartWithoutChangesSendsOnlyTheEntry) {
    open(50001);
    start();
    EXPECT_EQ(commands(), std::vector<int>{10});
    // A refused entry: the notice, and the player stays.
    answerLast(FAILED);
    EXPECT_EQ(noticeText(), LangMng::NET_DIFFER);
    EXPECT_TRUE(CopyIntoUI::isPopUp());
    EXPECT_EQ(user->inPlace, "");
}

// The arena and the city go to their own challenge; only dungeon scenes check vigour and the bag.
TEST_F(Formation, ArenaAndCitySkipTheVigourAndBagChecks) {
    struct Case {
        int scene;
        int vigour;
        bool bagFull;
        std::string called;
        bool vigourAlert;
        bool bagAlert;
    };
    const Case cases[] = {
        {5999, 0, true, "jjc 7", false, false},
        {5998, 0, true, "city 7", false, false},
        {50001, 0, false, "", true, false},
        {50001, 50, true, "", false, true},
    };
    for (const Case& c : cases) {
        std::string called;
        CopyIntoUI::links().jjcChallenge = [&](int target) { called = "jjc " + std::to_string(target); };
        CopyIntoUI::links().besiegeChallenge = [&](int target) { called = "city " + std::to_string(target); };
        user->curVigour = c.vigour;
        std::vector<std::array<int, 5>> many = {{10001, 1, 1, 0, 1}};
        for (int i = 0; c.bagFull && i < 80; ++i)
            many.push_back({10002, 100 + i, 1, 0, 0});
        heroes(many);
        const std::size_t sent = transport.posts.size();
        open(c.scene, 7);
        start();
        EXPECT_EQ(called, c.called) << c.scene;
        EXPECT_EQ(transport.posts.size(), sent) << c.scene;
        EXPECT_EQ(Alert::isPopUp() && Alert::Myself()->text() == LangMng::BUY_VIGOUR_TIP, c.vigourAlert)
            << c.scene;
        EXPECT_EQ(PocketFullAlert::isPopUp(), c.bagAlert) << c.scene;
        SceneMng::clearAll();
    }
}

// Exactly the vigour a scene costs enters it; one less asks to buy vigour and sends nothing.
TEST_F(Formation, ExactlyTheVigourASceneCostsEntersIt) {
    const int cost = ItemMng::getItemByBId<Scene>(50001, false)->requiredVigour;
    ASSERT_GT(cost, 0);
    struct Case {
        int spare;
        bool enters;
    };
    for (Case c : {Case{-1, false}, {0, true}, {1, true}}) {
        user->curVigour = cost + c.spare;
        const std::size_t sent = transport.posts.size();
        open(50001);
        start();
        EXPECT_EQ(Alert::isPopUp() && Alert::Myself()->text() == LangMng::BUY_VIGOUR_TIP, !c.enters)
            << c.spare;
        if (c.enters) {
            ASSERT_EQ(transport.posts.size(), sent + 1) << c.spare;
            EXPECT_EQ(commands().back(), NetSendCmd::INTO_BATTLE) << c.spare;
            answerLast(FAILED);
        } else {
            EXPECT_EQ(transport.posts.size(), sent) << c.spare;
        }
        SceneMng::clearAll();
    }
}

TEST_F(Formation, AnActivitySceneCountsTheEntryAtOnce) {
    auto fire = ItemMng::getItemByBId<Scene>(50019, false);
    fire->num = 1;
    open(fire);
    start();
    answerLast(OK);
    EXPECT_EQ(fire->num, 2);
    EXPECT_EQ(user->inPlace, "50019_1");
}

TEST_F(Formation, TheDropsDialogShowsAtMostTen) {
    std::vector<std::shared_ptr<BaseItem>> drops;
    for (int i = 0; i < 15; ++i)
        drops.push_back(ItemMng::getItemByBId<Hero>(10001 + i % 12, false));
    CopyDropViewUI::Myself()->showDrop(drops);
    settle();
    EXPECT_EQ(CopyDropViewUI::Myself()->parent(), SceneMng::tipLayer().get());
    EXPECT_EQ(CopyDropViewUI::Myself()->list()->dataProvider().size(), 10u);
    EXPECT_EQ(SceneMng::returnUI(), 1);
    settle();
    EXPECT_FALSE(CopyDropViewUI::isPopUp());
}

// Backing out: a dungeon scene to the scene chooser, an activity scene to the dungeon chooser.
TEST_F(Formation, BackLeadsToWhereTheSceneCameFrom) {
    open(50019);
    tapBtn(CopyIntoUI::Myself()->get<MyBtn>("backBtn"));
    settle();
    EXPECT_EQ(SceneMng::midLayer()->childAt(0).get(),
              static_cast<engine::DisplayObject*>(CopyUI::Myself().get()));
}

} // namespace
