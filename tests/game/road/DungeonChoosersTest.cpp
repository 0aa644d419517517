#include "RoadFixture.h"

#include "game/Session.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyList.h"
#include "game/common/components/MyTab.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/manager/LangMng.h"
#include "game/modules/copy/CopyChooseUI.h"
#include "game/modules/copy/CopyChooseUIRender.h"
#include "game/modules/copy/CopyIntoUI.h"
#include "game/modules/copy/CopyUI.h"
#include "game/modules/copy/CopyUIRender.h"

namespace {

std::vector<int> bidsOf(const std::vector<std::shared_ptr<Scene>>& list) {
    std::vector<int> out;
    for (const auto& s : list)
        out.push_back(s->bId);
    return out;
}

// The dungeon chooser ("FB.ui") and the scene chooser ("FB1.ui").
class DungeonChooser : public RoadTest {
protected:
    // Every normal dungeon open (40001..40004, 40011..40013), the elite ones and their scenes.
    void openAll() {
        std::vector<std::pair<int, int>> list;
        int id = 1;
        for (int bid : {50001, 50004, 50007, 50010, 50031, 50032, 50033, 50013, 50016})
            list.push_back({bid, id++});
        scenes(list);
    }
    std::shared_ptr<CopyUIRender> cell(int index) {
        return std::static_pointer_cast<CopyUIRender>(
            CopyUI::Myself()->list()->listRenders().at(static_cast<std::size_t>(index)));
    }
};

// The dungeon after the last tapped one is offered only when it is the newest of its list and
// open; its index comes from the tab and page where the tap was.
TEST_F(DungeonChooser, NextDungeonIsTheOneAfterTheLastTapped) {
    struct Case {
        int level;
        int tab;
        int page;
        int cell;
        int askedType;
        std::vector<int> expected;
    };
    const Case cases[] = {
        // The sixth of seven tapped: the seventh (level 40) comes once the player may enter it.
        {45, 0, 2, 1, 1, {50033}},
        {30, 0, 2, 1, 1, {}},
        // The second of seven: the third is not the newest.
        {45, 0, 1, 1, 1, {}},
        // The first elite dungeon: the second elite one, whatever page the normal tab remembers.
        {45, 1, 1, 0, 2, {50016, 50017, 50018}},
        {45, 1, 1, 0, 1, {}},
    };
    for (const Case& c : cases) {
        user = std::make_shared<User>(userArray(50, c.level));
        UserMng::bindUser(user);
        openAll();
        auto& ui = *CopyUI::Myself();
        ui.onShow();
        settle();
        ui.tab()->setSelectedIndex(0);
        ui.jump()->reset(2, ui.maxPage());
        ui.tab()->setSelectedIndex(c.tab);
        ui.jump()->reset(c.page, ui.maxPage());
        ASSERT_EQ(ui.curPage(), c.page);
        cell(c.cell)->onRenderClick();
        EXPECT_EQ(bidsOf(ui.getNextCopyScenes(c.askedType)), c.expected)
            << c.level << " " << c.tab << " " << c.cell;
        settle();
        SceneMng::midLayer()->removeChildren();
    }
}

TEST_F(DungeonChooser, PagesAndAnEmptyTab) {
    openAll();
    auto& ui = *CopyUI::Myself();
    ui.onShow();
    EXPECT_FALSE(ui.touchable());
    settle();
    EXPECT_TRUE(ui.touchable());
    EXPECT_EQ(ui.pageLab()->text(), "1/2");
    EXPECT_EQ(ui.list()->dataProvider().size(), 4u);
    ASSERT_TRUE(ui.find("emptyTip"));
    EXPECT_FALSE(ui.find("emptyTip")->visible());
    EXPECT_TRUE(ui.get<MyBtn>("rightBtn")->visible());
    EXPECT_FALSE(ui.get<MyBtn>("leftBtn")->visible());
    ui.jump()->turnRight(false);
    EXPECT_EQ(ui.pageLab()->text(), "2/2");
    EXPECT_EQ(ui.list()->dataProvider().size(), 3u);
    EXPECT_FALSE(cell(3)->visible());
    // No activity dungeon is open: no cards, "1/1", no arrows, a caption that says so.
    ui.tab()->setSelectedIndex(2);
    EXPECT_EQ(ui.pageLab()->text(), "1/1");
    EXPECT_TRUE(ui.list()->dataProvider().empty());
    EXPECT_TRUE(ui.find("emptyTip")->visible());
    EXPECT_FALSE(ui.get<MyBtn>("rightBtn")->visible());
    EXPECT_FALSE(ui.get<MyBtn>("leftBtn")->visible());
    // The remembered page comes back, clamped, on the normal tab.
    ui.tab()->setSelectedIndex(0);
    EXPECT_EQ(ui.pageLab()->text(), "1/2");
    EXPECT_FALSE(ui.find("emptyTip")->visible());
}

// A dungeon card: a boss shows its icon and flag; a dungeon above the player's level is grey and
// does not take taps.
TEST_F(DungeonChooser, CardsShowBossAndLockedDungeons) {
    user = std::make_shared<User>(userArray(50, 8));
    UserMng::bindUser(user);
    openAll();
    auto& ui = *CopyUI::Myself();
    ui.onShow();
    settle();
    auto first = cell(0);
    EXPECT_TRUE(first->bossIcon()->visible());
    EXPECT_TRUE(first->bossFlag()->visible());
    EXPECT_FALSE(first->greyed());
    EXPECT_TRUE(first->enable);
    EXPECT_FALSE(first->vigourBadge() && first->vigourBadge()->visible());
    // Enabled dungeons first: the first that needs level 10 opens page 2.
    ui.jump()->turnRight(false);
    auto third = cell(0);
    EXPECT_TRUE(third->greyed());
    EXPECT_FALSE(third->enable);
    EXPECT_EQ(third->stateLab()->text(), "10I");
}

// An activity dungeon's checks, in order: closed, not open today, no entries left; otherwise the
// formation of its first scene.
TEST_F(DungeonChooser, ActivityRefusalsInOrder) {
    constexpr std::int64_t DAY = 86400000;
    struct Case {
        const char* what;
        bool open;
        std::int64_t offset;
        int entries;
        std::string notice;
    };
    const Case cases[] = {
        {"closed, also out of time and entries", false, 0, 3, LangMng::ACTIVE_CLOSED},
        {"not open today, also out of entries", true, 0, 3, LangMng::ACTIVE_FORBBIDEN_IN_NOTICE},
        {"entries used up", true, DAY, 3, LangMng::ACTIVE_SHUT_UP},
        {"entered", true, DAY, 2, ""},
    };
    for (const Case& c : cases) {
        SceneMng::clearAll();
        Copy::localOffset() = [offset = c.offset](double) { return offset; };
        CopyMng::setMyActives(
            nlohmann::json::array({nlohmann::json::array({{40007, NOW - 1000, NOW + DAY}})}));
        auto fire = ItemMng::getItemByBId<Copy>(40007, false);
        ASSERT_TRUE(fire);
        fire->scenes().front()->num = c.entries;
        auto& ui = *CopyUI::Myself();
        ui.onShow();
        settle();
        ui.tab()->setSelectedIndex(2);
        ASSERT_EQ(ui.currentList().size(), 1u) << c.what;
        if (!c.open) fire->endTime = NOW - 1;
        cell(0)->onRenderClick();
        EXPECT_EQ(noticeText(), c.notice) << c.what;
        settle();
        EXPECT_EQ(CopyIntoUI::isPopUp(), c.notice.empty()) << c.what;
        if (c.notice.empty()) {
            EXPECT_EQ(CopyIntoUI::Myself()->scene()->bId, 50019);
        }
        if (SystemAlert::isPopUp()) SystemAlert::Myself()->onClose();
    }
}

class SceneChooser : public DungeonChooser {
protected:
    // Taps cell `index` of the dungeon chooser and lets the scene chooser arrive.
    void enterDungeon(int index) {
        tapNode(*cell(index));
        settle();
        ASSERT_TRUE(CopyChooseUI::isPopUp());
    }
    // Taps scene cell `index`, lets the formation come, then goes back by its back button.
    void fightAndReturn(int index) {
        auto& chooser = *CopyChooseUI::Myself();
        tapNode(*chooser.list()->listRenders().at(static_cast<std::size_t>(index)));
        settle();
        ASSERT_TRUE(CopyIntoUI::isPopUp());
        CopyIntoUI::Myself()->onReturn();
        settle();
        ASSERT_TRUE(CopyChooseUI::isPopUp());
    }
};

// After the last scene of the newest dungeon, returning moves on once to the next dungeon while
// its second scene is still locked; with it open, only the mark is set.
class LastScene : public SceneChooser, public ::testing::WithParamInterface<bool> {};

TEST_P(LastScene, AdvancesToTheNextDungeonOnce) {
    const bool secondOpen = GetParam();
    std::vector<std::pair<int, int>> open = {{50001, 1}, {50002, 2}, {50003, 3}, {50004, 4}};
    if (secondOpen) open.push_back({50005, 5});
    scenes(open);
    CopyUI::Myself()->onShow();
    settle();
    enterDungeon(0);
    EXPECT_EQ(bidsOf(CopyChooseUI::Myself()->scenes()), (std::vector<int>{50001, 50002, 50003}));
    fightAndReturn(2);
    EXPECT_TRUE(CopyChooseUI::isMarked(*ItemMng::getItemByBId<Scene>(50003, false)));
    const auto expected =
        secondOpen ? std::vector<int>{50001, 50002, 50003} : std::vector<int>{50004, 50005, 50006};
    EXPECT_EQ(bidsOf(CopyChooseUI::Myself()->scenes()), expected);
    EXPECT_EQ(CopyChooseUI::Myself()->curPage(), 1);
    // The next return keeps the list.
    fightAndReturn(0);
    EXPECT_EQ(bidsOf(CopyChooseUI::Myself()->scenes()), expected);
}

INSTANTIATE_TEST_SUITE_P(SecondSceneOfTheNext, LastScene, ::testing::Values(false, true));

// A long dungeon: the first scene of the next page just opened moves the chooser there once.
TEST_F(SceneChooser, OpenedSceneOnTheNextPageTurnsThePageOnce) {
    std::vector<std::shared_ptr<Scene>> nine;
    for (int i = 0; i < 9; ++i) {
        auto s = std::make_shared<Scene>();
        s->bId = 59001 + i;
        s->sort = i + 1;
        s->id = i <= 4 ? 100 + i : 0;
        nine.push_back(s);
    }
    auto& chooser = *CopyChooseUI::Myself();
    chooser.show(nine);
    settle();
    EXPECT_EQ(chooser.pageLab()->text(), "1/3");
    fightAndReturn(0);
    EXPECT_EQ(chooser.curPage(), 2);
    EXPECT_TRUE(CopyChooseUI::isMarked(*nine[4]));
    // The player looks at page 1 again: later returns stay there.
    chooser.jump()->turnLeft(false);
    fightAndReturn(0);
    EXPECT_EQ(chooser.curPage(), 1);
    // An elite scene shows its flag; a locked one its lock, no vigour, no taps.
    auto locked = std::static_pointer_cast<CopyChooseUIRender>(chooser.list()->listRenders().at(0));
    EXPECT_FALSE(locked->eliteFlag() && locked->eliteFlag()->visible());
    chooser.jump()->turnRight(false);
    auto fifth = std::static_pointer_cast<CopyChooseUIRender>(chooser.list()->listRenders().at(0));
    auto sixth = std::static_pointer_cast<CopyChooseUIRender>(chooser.list()->listRenders().at(1));
    EXPECT_FALSE(fifth->greyed());
    EXPECT_TRUE(fifth->vigourBadge()->visible());
    EXPECT_TRUE(sixth->greyed());
    EXPECT_TRUE(sixth->lock()->visible());
    EXPECT_FALSE(sixth->vigourBadge()->visible());
    EXPECT_FALSE(sixth->enable);
}

// The scene that opens the last page has no scene after it: just opened, it still turns the page
// once (5 scenes seen from page 1, 9 from page 2), and a list that ends with the page shown has no
// page to turn to. Neither reads past the list.
TEST_F(SceneChooser, TheSceneThatOpensTheLastPage) {
    struct Case {
        int count;
        int open; // scenes open from the first
        int page;
        int after;
    };
    const Case cases[] = {
        {5, 5, 1, 2}, {9, 9, 2, 3}, {8, 8, 2, 2}, {4, 4, 1, 1}, {5, 4, 1, 1}, {9, 6, 1, 1},
    };
    int bId = 59101;
    for (const Case& c : cases) {
        std::vector<std::shared_ptr<Scene>> list;
        for (int i = 0; i < c.count; ++i) {
            auto scene = std::make_shared<Scene>();
            scene->bId = bId++;
            scene->sort = i + 1;
            scene->id = i < c.open ? 100 + i : 0;
            list.push_back(scene);
        }
        auto& chooser = *CopyChooseUI::Myself();
        CopyChooseUI::reset();
        chooser.show(list);
        settle();
        for (int p = 1; p < c.page; ++p)
            chooser.jump()->turnRight(false);
        ASSERT_EQ(chooser.curPage(), c.page);
        fightAndReturn(0);
        EXPECT_EQ(chooser.curPage(), c.after) << c.count << " scenes, " << c.open << " open";
        SceneMng::clearAll();
        settle();
    }
}

// A new session takes the dungeon chooser back to its first tab and the scene chooser to its first
// page; event dungeons read again redraw the dungeon chooser while it is up.
TEST_F(SceneChooser, ChoosersFollowTheDungeonManager) {
    openAll();
    auto& ui = *CopyUI::Myself();
    ui.onShow();
    settle();
    ui.tab()->setSelectedIndex(CopyUI::ELITE_TAB);
    std::vector<std::shared_ptr<Scene>> nine;
    for (int i = 0; i < 9; ++i) {
        auto scene = std::make_shared<Scene>();
        scene->bId = 59101 + i;
        scene->sort = i + 1;
        nine.push_back(scene);
    }
    auto& chooser = *CopyChooseUI::Myself();
    chooser.show(nine);
    settle();
    chooser.jump()->turnRight(false);
    ASSERT_EQ(chooser.jump()->lastPage(), 2);
    Session::begin();
    EXPECT_EQ(ui.tab()->selectedIndex(), CopyUI::NORMAL_TAB);
    EXPECT_EQ(chooser.jump()->lastPage(), 1);
    // The next player, with no event dungeon open until one opens.
    UserMng::bindUser(user);
    openAll();
    SceneMng::addMidUI(CopyUI::Myself());
    settle();
    ui.tab()->setSelectedIndex(CopyUI::ACTIVITY_TAB);
    ASSERT_TRUE(ui.currentList().empty());
    CopyMng::setMyActives(
        nlohmann::json::array({nlohmann::json::array({{40007, NOW - 1000, NOW + 3600000}})}));
    EXPECT_EQ(ui.currentList().size(), 1u);
}

// Shown by the mid-layer switch before any list was given: an empty page.
TEST_F(SceneChooser, WithoutAnyListShowsAnEmptyPage) {
    SceneMng::addMidUI(CopyChooseUI::Myself());
    settle();
    EXPECT_TRUE(CopyChooseUI::isPopUp());
    EXPECT_TRUE(CopyChooseUI::Myself()->list()->dataProvider().empty());
    EXPECT_EQ(CopyChooseUI::Myself()->pageLab()->text(), "1/1");
}

} // namespace
