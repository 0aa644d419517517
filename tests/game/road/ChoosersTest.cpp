#include "RoadFixture.h"

#include "engine/display/DrawnRoots.h"
#include "engine/display/Texture.h"
#include "game/common/components/MyJump.h"
#include "game/common/components/MyList.h"
#include "game/common/components/NumerAlertShow.h"
#include "game/common/components/text/MyNumTF.h"
#include "game/common/vo/RenderHero.h"
#include "game/manager/LangMng.h"
#include "game/modules/Alert/Alert.h"
#include "game/modules/copy/CopyChooseUI.h"
#include "game/modules/copy/CopyUI.h"
#include "game/modules/group/GroupChooseUI.h"
#include "game/modules/group/GroupUI.h"
#include "game/modules/group/GroupUIRender.h"
#include "game/modules/swallow/SwallowChooseUI.h"

namespace {

// `count` heroes outside the line-up, instance ids 1 to count, configuration ids cycling.
std::vector<std::array<int, 5>> bench(int count) {
    std::vector<std::array<int, 5>> list;
    for (int i = 0; i < count; ++i)
        list.push_back({10001 + i % 12, i + 1, 1, 0, 0});
    return list;
}

std::vector<int> othersOf(const std::vector<std::shared_ptr<BaseItem>>& items) {
    std::vector<int> out;
    for (const auto& item : items)
        out.push_back(BaseChooseUI::otherOf(*item));
    return out;
}

// A screen on show keeps ready the atlases it draws, and holds none of the others (the team screen
// draws nothing of the dungeon road's).
TEST_F(RoadTest, EachRoadScreenHoldsTheAtlasesItDrawsAndNoOther) {
    struct Case {
        const char* what;
        std::function<std::shared_ptr<BaseUI>()> screen;
        std::vector<std::string> held, notHeld;
    };
    const Case cases[] = {
        {"team",
         [] { return std::static_pointer_cast<BaseUI>(GroupUI::Myself()); },
         {"road", "team"},
         {"dungeon"}},
        {"dungeons",
         [] { return std::static_pointer_cast<BaseUI>(CopyUI::Myself()); },
         {"road", "dungeon"},
         {"team"}},
        {"scenes",
         [] { return std::static_pointer_cast<BaseUI>(CopyChooseUI::Myself()); },
         {"road", "dungeon"},
         {"team"}},
    };
    for (const Case& c : cases) {
        SceneMng::addMidUI(c.screen());
        settle();
        engine::DrawnRoots drawn;
        frames_->stage().render(drawn, engine::RenderState{});
        for (const auto& atlas : c.held) {
            EXPECT_GT(AssetMng::holders(atlas), 0) << c.what << " " << atlas;
            pugi::xml_node description = ItemMng::getXMLConfig(atlas + ".xml");
            const auto& texture =
                AssetMng::getTexture(description.child("SubTexture").attribute("name").value());
            ASSERT_NE(texture, nullptr) << atlas;
            EXPECT_TRUE(drawn.roots.count(&texture->root())) << c.what << " draws from " << atlas;
        }
        for (const auto& atlas : c.notHeld)
            EXPECT_EQ(AssetMng::holders(atlas), 0) << c.what << " " << atlas;
    }
}

// The team screen ("Group.ui") and the line-up picker on the item chooser ("Second2.ui").
class Picker : public RoadTest {
protected:
    GroupChooseUI& openPicker() {
        GroupUI::Myself()->adjustOutHeros();
        settle();
        EXPECT_TRUE(GroupChooseUI::isPopUp());
        return *GroupChooseUI::Myself();
    }
    std::vector<int> states() {
        std::vector<int> out;
        for (const auto& hero : HeroMng::getHerosByType(0))
            out.push_back(hero->state);
        return out;
    }
};

// Each new choice takes the lowest free slot; slot 5 counts as taken without a sixth place, and a
// choice beyond the places is refused.
TEST_F(Picker, SlotFillingWithFiveAndSixPlaces) {
    struct Case {
        int places;
        std::vector<int> slots;
        std::string counter;
    };
    const Case cases[] = {
        {5, {1, 2, 3, 4, 6, 0, 0}, "5/5"},
        {6, {1, 2, 3, 4, 5, 6, 0}, "6/6"},
    };
    for (const Case& c : cases) {
        user->numHeros = c.places;
        heroes(bench(7));
        auto& picker = openPicker();
        EXPECT_EQ(picker.sumLab()->text(), "0/" + std::to_string(c.places));
        for (const auto& item : picker.items())
            picker.toggle(item);
        EXPECT_EQ(othersOf(picker.items()), c.slots) << c.places;
        EXPECT_EQ(picker.sumLab()->text(), c.counter);
        EXPECT_EQ(noticeText(), LangMng::LIMIT_MAX);
        SceneMng::clearAll();
    }
}

TEST_F(Picker, AFreedSlotGoesToTheNextChoice) {
    heroes(bench(5));
    auto& picker = openPicker();
    const auto& items = picker.items();
    for (int i : {0, 1, 2})
        picker.toggle(items[static_cast<std::size_t>(i)]);
    picker.toggle(items[1]);
    EXPECT_EQ(picker.sumLab()->text(), "2/5");
    picker.toggle(items[3]);
    EXPECT_EQ(othersOf(items), (std::vector<int>{1, 0, 3, 2, 0}));
}

// Yes sends the pairs; success applies them (a line-up hero loses its fed mark) and shows the team
// screen, an illegal answer shows it without applying, a refusal keeps the picker.
TEST_F(Picker, YesSendsTheLineUp) {
    struct Case {
        const char* answer;
        bool applied;
        bool teamShown;
    };
    for (const Case& c :
         {Case{OK, true, true}, Case{R"([[22,5]])", false, true}, Case{FAILED, false, false}}) {
        heroes({{10001, 1, 1, 0, 1}, {10002, 2, 1, 0, 0}, {10003, 3, 1, 0, 0}});
        HeroMng::getHeroById(2)->swallow = 1;
        auto& picker = openPicker();
        picker.toggle(HeroMng::getHeroById(2));
        const std::size_t sent = transport.posts.size();
        tapBtn(picker.getYesBtn());
        ASSERT_EQ(transport.posts.size(), sent + 1);
        EXPECT_EQ(transport.body(sent), nlohmann::json::parse(R"([8,"p1",[1,1],[2,2]])"));
        answerLast(c.answer);
        settle();
        EXPECT_EQ(HeroMng::getHeroById(2)->state, c.applied ? 2 : 0) << c.answer;
        EXPECT_EQ(HeroMng::getHeroById(2)->swallow, c.applied ? 0 : 1) << c.answer;
        EXPECT_EQ(GroupUI::isPopUp(), c.teamShown) << c.answer;
        EXPECT_EQ(GroupChooseUI::isPopUp(), !c.teamShown) << c.answer;
        SceneMng::clearAll();
    }
}

TEST_F(Picker, AnEmptyLineUpIsRefusedAndBackChangesNothing) {
    heroes({{10001, 1, 1, 0, 1}, {10002, 2, 1, 0, 2}});
    auto& picker = openPicker();
    EXPECT_EQ(picker.sumLab()->text(), "2/5");
    for (const auto& item : picker.items())
        picker.toggle(item);
    tapBtn(picker.getYesBtn());
    EXPECT_TRUE(transport.posts.empty());
    EXPECT_EQ(noticeText(), LangMng::OUT_MIN);
    SystemAlert::Myself()->onClose();
    picker.toggle(picker.items()[0]);
    tapBtn(picker.backBtn());
    settle();
    EXPECT_TRUE(transport.posts.empty());
    EXPECT_EQ(states(), (std::vector<int>{1, 2}));
    EXPECT_TRUE(GroupUI::isPopUp());
}

// Opened without the formation first, the picker places the line-up as the formation does: a hero
// kept in the locked slot 5, or in a slot an earlier hero holds, is neither counted nor sent, and
// leaves the line-up once the new one is agreed.
TEST_F(Picker, AHeroWithoutAPlaceIsNeitherCountedNorSent) {
    struct Case {
        int places;
        std::vector<int> states; // heroes 1 to 4
        const char* counter;
        const char* sent;
        std::vector<int> after;
    };
    const Case cases[] = {
        {5, {1, 2, 0, 5}, "2/5", R"([8,"p1",[1,1],[2,2]])", {1, 2, 0, 0}},
        {5, {1, 2, 5, 5}, "2/5", R"([8,"p1",[1,1],[2,2]])", {1, 2, 0, 0}},
        // Two in slot 2: the first in hero order (the higher quality) keeps it.
        {5, {1, 2, 2, 0}, "2/5", R"([8,"p1",[1,1],[3,2]])", {1, 0, 2, 0}},
        {6, {1, 2, 0, 5}, "3/6", R"([8,"p1",[1,1],[2,2],[4,5]])", {1, 2, 0, 5}},
    };
    for (const Case& c : cases) {
        user->numHeros = c.places;
        heroes({{10001, 1, 1, 0, 0}, {10002, 2, 1, 0, 0}, {10003, 3, 1, 0, 0}, {10004, 4, 1, 0, 0}});
        for (int id = 1; id <= 4; ++id)
            HeroMng::getHeroById(id)->state = c.states[static_cast<std::size_t>(id - 1)];
        auto& picker = openPicker();
        EXPECT_EQ(picker.sumLab()->text(), c.counter) << c.sent;
        const std::size_t sent = transport.posts.size();
        tapBtn(picker.getYesBtn());
        ASSERT_EQ(transport.posts.size(), sent + 1);
        EXPECT_EQ(transport.body(sent), nlohmann::json::parse(c.sent));
        answerLast(OK);
        settle();
        std::vector<int> after;
        for (int id = 1; id <= 4; ++id)
            after.push_back(HeroMng::getHeroById(id)->state);
        EXPECT_EQ(after, c.after) << c.sent;
        SceneMng::clearAll();
    }
}

// Neither the team screen nor the picker takes the back key: it goes on to the quit confirmation.
TEST_F(Picker, TheBackKeyFallsThroughOnBothScreens) {
    heroes(bench(2));
    GroupUI::Myself()->onShow();
    settle();
    EXPECT_EQ(SceneMng::returnUI(), 2);
    openPicker();
    EXPECT_EQ(SceneMng::returnUI(), 2);
}

// The cards: the line-up in hero order whatever the slots, the rest empty, the sixth locked
// without a sixth place; badges only for counts above 0; taps open the picker or ask for VIP.
TEST_F(Picker, TeamCardsFollowTheHeroOrder) {
    heroes({{10001, 1, 1, 0, 6}, {10002, 2, 1, 0, 1}, {10003, 3, 1, 0, 0}});
    auto& team = *GroupUI::Myself();
    team.onShow();
    settle();
    std::vector<int> shown;
    for (const auto& card : team.cards())
        shown.push_back(card->hero ? card->hero->id : 0);
    std::vector<int> expected;
    for (const auto& hero : HeroMng::getOutHeros())
        expected.push_back(hero->id);
    expected.resize(GroupUI::CARDS, 0);
    EXPECT_EQ(shown, expected);
    EXPECT_FALSE(team.cards()[4]->isLock);
    EXPECT_TRUE(team.cards()[5]->isLock);
    ASSERT_TRUE(team.list());
    auto cells = team.list()->listRenders();
    ASSERT_EQ(cells.size(), 6u);
    auto locked = std::static_pointer_cast<GroupUIRender>(cells[5]);
    ASSERT_TRUE(locked->mark());
    EXPECT_TRUE(locked->mark()->visible());
    EXPECT_EQ(locked->mark()->texture(), AssetMng::getTexture("Main_39"));
    tapNode(*locked);
    EXPECT_TRUE(Alert::isPopUp());
    EXPECT_EQ(Alert::Myself()->text(), LangMng::VIP_MORE_HERO);
    Alert::Myself()->onClose();
    tapNode(*cells[3]);
    settle();
    EXPECT_TRUE(GroupChooseUI::isPopUp());
}

// A card with a hero answers like an empty open one: a tap opens the picker, a long press shows the
// hero's tips and opens nothing.
TEST_F(Picker, FilledCardsTapToThePickerAndHoldForTheirHeroesTips) {
    heroes({{10001, 1, 1, 0, 1}, {10002, 2, 1, 0, 2}});
    std::vector<int> tipped;
    MyBaseListRender::longPressTips().push_back(
        {[](const BaseItem&) { return true; },
         [&](const std::shared_ptr<BaseItem>& item, bool) { tipped.push_back(item ? item->id : 0); },
         [] { return false; }, [] {}});
    auto& team = *GroupUI::Myself();
    team.onShow();
    settle();
    const auto cells = team.list()->listRenders();
    ASSERT_EQ(cells.size(), 6u);
    const auto b = cells[1]->getBounds(nullptr);
    touches->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
    frames(20);
    touches->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
    settle();
    EXPECT_EQ(tipped, std::vector<int>{team.cards()[1]->hero->id});
    EXPECT_TRUE(GroupUI::isPopUp()) << "a long press is no tap";
    tapNode(*cells[0]);
    settle();
    EXPECT_TRUE(GroupChooseUI::isPopUp());
}

// The sixth card is locked only without a sixth place: its mark and its tap follow the lock.
TEST_F(Picker, TheSixthCardLocksWithFivePlacesOnly) {
    struct Case {
        int places;
        bool locked;
    };
    for (const Case& c : {Case{5, true}, Case{6, false}}) {
        user->numHeros = c.places;
        heroes(bench(2));
        auto& team = *GroupUI::Myself();
        team.onShow();
        settle();
        EXPECT_EQ(team.cards()[5]->isLock, c.locked) << c.places;
        EXPECT_FALSE(team.cards()[4]->isLock) << c.places;
        auto sixth = std::static_pointer_cast<GroupUIRender>(team.list()->listRenders()[5]);
        ASSERT_TRUE(sixth->mark());
        EXPECT_EQ(sixth->mark()->texture(), AssetMng::getTexture(c.locked ? "Main_39" : "Main_38"))
            << c.places;
        tapNode(*sixth);
        settle();
        EXPECT_EQ(Alert::isPopUp(), c.locked) << c.places;
        EXPECT_EQ(GroupChooseUI::isPopUp(), !c.locked) << c.places;
        if (Alert::isPopUp()) Alert::Myself()->onClose();
        SceneMng::clearAll();
    }
}

// The badges show the claimable awards and the free draws left as figures, and hide at 0.
TEST_F(Picker, TeamBadgesShowTheirCounts) {
    struct Case {
        std::vector<std::array<int, 3>> awards; // [configuration id, instance id, progress]
        int drawsUsed;
        std::vector<std::string> shown; // "" hidden
    };
    const Case cases[] = {
        // The player's VIP level gives two free draws a day.
        {{{90000, 1, 1}, {90001, 2, 0}, {90002, 3, 1}}, 0, {"2", "2"}},
        {{{90001, 2, 0}}, 2, {"", ""}},
        {{}, 1, {"", "1"}},
    };
    for (const Case& c : cases) {
        nlohmann::json rows = nlohmann::json::array();
        for (const auto& a : c.awards)
            rows.push_back({a[0], a[1], a[2]});
        AwardsMng::setMyAwards(nlohmann::json::array({rows}));
        user->freeLotteryNum = c.drawsUsed;
        auto& team = *GroupUI::Myself();
        team.onShow();
        settle();
        // Two backgrounds, then the two figures over them.
        ASSERT_EQ(team.badges()->numChildren(), 4u);
        std::vector<std::string> shown;
        for (int i = 0; i < 2; ++i) {
            auto figure = std::dynamic_pointer_cast<MyNumTF>(team.badges()->childAt(i + 2));
            ASSERT_TRUE(figure);
            EXPECT_EQ(team.badges()->childAt(i)->visible(), figure->visible()) << i;
            shown.push_back(figure->visible() ? figure->text() : "");
        }
        EXPECT_EQ(shown, c.shown) << c.drawsUsed;
        SceneMng::clearAll();
    }
}

// The feeding screen, which the chooser returns to.
class FeedingScreen : public BaseUI {
    friend class BaseUI;
    FeedingScreen() : BaseUI(MID_LAYER) {}
};

class SwallowChooser : public RoadTest {
protected:
    void SetUp() override {
        RoadTest::SetUp();
        feeding = BaseUI::create<FeedingScreen>();
        ScreenLinks::get().showSwallow = [this] {
            ++feedingShown;
            SceneMng::addMidUI(feeding);
        };
    }
    SwallowChooseUI& open(bool mainCard) {
        SceneMng::clearAll();
        SwallowChooseUI::Myself()->show(SwallowChooseUI::HEROES_TAB, mainCard);
        settle();
        return *SwallowChooseUI::Myself();
    }
    void leave(SwallowChooseUI& chooser, bool yes) {
        tapBtn(yes ? chooser.getYesBtn() : chooser.backBtn());
        settle();
    }
    int feedingShown = 0;
    std::shared_ptr<FeedingScreen> feeding;
};

TEST_F(SwallowChooser, Paging) {
    struct Case {
        int items;
        int page;
        std::string text;
        std::size_t cells;
        bool left;
        bool right;
    };
    const Case cases[] = {
        {0, 1, "1/1", 0, false, false},
        {8, 1, "1/1", 8, false, false},
        {9, 1, "1/2", 8, false, true},
        {9, 2, "2/2", 1, true, false},
        // A remembered page beyond the new count opens on the last page.
        {9, 3, "2/2", 1, true, false},
    };
    for (const Case& c : cases) {
        heroes(bench(20));
        auto& wide = open(false);
        wide.jump()->reset(c.page, wide.maxPage());
        leave(wide, false);
        heroes(bench(c.items));
        auto& chooser = open(false);
        EXPECT_EQ(chooser.pageLab()->text(), c.text) << c.items << " " << c.page;
        EXPECT_EQ(chooser.list()->dataProvider().size(), c.cells) << c.items << " " << c.page;
        EXPECT_EQ(chooser.get<MyBtn>("leftBtn")->visible(), c.left) << c.items << " " << c.page;
        EXPECT_EQ(chooser.get<MyBtn>("rightBtn")->visible(), c.right) << c.items << " " << c.page;
    }
}

// Taps on the main-card chooser (one choice that moves) and on the fed chooser (six, then the notice).
TEST_F(SwallowChooser, Toggles) {
    struct Step {
        int tap;
        std::vector<int> others;
        std::string counter;
        bool notice;
    };
    struct Case {
        bool mainCard;
        int items;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {true, 3, {{0, {2, 0, 0}, "1/1", false}, {1, {0, 2, 0}, "1/1", false}, {1, {0, 0, 0}, "0/1", false}}},
        {false,
         7,
         {{0, {1, 0, 0, 0, 0, 0, 0}, "1/6", false},
          {1, {1, 1, 0, 0, 0, 0, 0}, "2/6", false},
          {2, {1, 1, 1, 0, 0, 0, 0}, "3/6", false},
          {3, {1, 1, 1, 1, 0, 0, 0}, "4/6", false},
          {4, {1, 1, 1, 1, 1, 0, 0}, "5/6", false},
          {5, {1, 1, 1, 1, 1, 1, 0}, "6/6", false},
          {6, {1, 1, 1, 1, 1, 1, 0}, "6/6", true},
          {0, {0, 1, 1, 1, 1, 1, 0}, "5/6", false}}},
    };
    for (const Case& c : cases) {
        heroes(bench(c.items));
        auto& chooser = open(c.mainCard);
        for (const Step& s : c.steps) {
            chooser.toggle(chooser.items()[static_cast<std::size_t>(s.tap)]);
            EXPECT_EQ(othersOf(chooser.items()), s.others) << c.mainCard << " tap " << s.tap;
            EXPECT_EQ(chooser.sumLab()->text(), s.counter) << c.mainCard << " tap " << s.tap;
            EXPECT_EQ(noticeText() == LangMng::LIMIT_MAX, s.notice) << c.mainCard << " tap " << s.tap;
            if (SystemAlert::isPopUp()) SystemAlert::Myself()->onClose();
        }
    }
}

// Yes copies the working flags into `swallow` of the listed items only; back copies nothing. The
// main card is never listed among the fed items, and a marked hero that is not listed keeps its mark.
TEST_F(SwallowChooser, YesCommitsBackDoesNot) {
    heroes({{10001, 1, 1, 0, 0}, {10002, 2, 1, 0, 0}, {10003, 3, 1, 0, 0}, {10004, 4, 1, 0, 1}});
    HeroMng::getHeroById(1)->swallow = 2;
    HeroMng::getHeroById(4)->swallow = 1;
    auto& fed = open(false);
    EXPECT_EQ(fed.items().size(), 2u);
    EXPECT_EQ(fed.sumLab()->text(), "0/6");
    fed.toggle(fed.items()[0]);
    leave(fed, false);
    EXPECT_EQ(feedingShown, 1);
    for (int id : {2, 3})
        EXPECT_EQ(HeroMng::getHeroById(id)->swallow, 0);
    auto& again = open(false);
    again.toggle(again.items()[0]);
    leave(again, true);
    EXPECT_EQ(feedingShown, 2);
    int fedCount = 0;
    for (int id : {2, 3})
        fedCount += HeroMng::getHeroById(id)->swallow;
    EXPECT_EQ(fedCount, 1);
    EXPECT_EQ(HeroMng::getHeroById(1)->swallow, 2);
    EXPECT_EQ(HeroMng::getHeroById(4)->swallow, 1);
    // The main chooser lists no fed item.
    auto& main = open(true);
    for (const auto& item : main.items())
        EXPECT_NE(BaseChooseUI::otherOf(*item), 1);
    EXPECT_EQ(main.sumLab()->text(), "1/1");
}

// Each role keeps its own page.
TEST_F(SwallowChooser, EachRoleRemembersItsPage) {
    heroes(bench(30));
    auto& fed = open(false);
    fed.jump()->reset(3, fed.maxPage());
    leave(fed, false);
    auto& main = open(true);
    EXPECT_EQ(main.curPage(), 1);
    leave(main, false);
    EXPECT_EQ(open(false).curPage(), 3);
    EXPECT_EQ(SwallowChooseUI::Myself()->lastPages(), (std::array<int, 2>{1, 3}));
}

// A finger on a cell chooses its card, as a tap in the client does.
TEST_F(Picker, ATapOnACellChoosesItsCard) {
    heroes(bench(3));
    auto& picker = openPicker();
    const auto cells = picker.list()->listRenders();
    ASSERT_FALSE(cells.empty());
    tapNode(*cells[0]);
    frames(2);
    EXPECT_EQ(picker.sumLab()->text(), "1/" + std::to_string(user->numHeros));
}

} // namespace
